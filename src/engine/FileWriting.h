#pragma once
// Writing a whole file so that nothing but a regular file of our own is ever written: the
// bytes go to a new file beside the target (never through a link, never into a device, nor
// into a folder such as /proc that takes no new files), which then replaces the target.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` to `temp` (made new with `mode`; a file left there is removed first), syncs
// it when `durable`, and renames it over `target`. Nothing when done, otherwise why not.
std::optional<std::string> replaceFile(const std::filesystem::path& target, const std::filesystem::path& temp,
                                       std::string_view bytes, unsigned mode, bool durable);

// Writes `bytes` as the regular file `target`, created or replaced: refused when something
// else (a link, a device, a folder) stands there. Nothing when done, otherwise why not.
std::optional<std::string> writeRegularFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace engine
