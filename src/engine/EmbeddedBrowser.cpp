// The game's files in the browser build: they are files of the site, which the page puts
// into the virtual file system under /assets (the pictures and sounds the front page needs
// before the game starts, the voice lines just after). Each is read once and kept for the run,
// followed by a zero byte that its size does not count, like an embedded file.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Embedded.h"

namespace engine {

namespace {
const std::filesystem::path kFolder = "/assets";

struct Held {
    std::vector<std::byte> bytes;
    EmbeddedFile file;
};
std::map<std::string, Held, std::less<>>& held() {
    static std::map<std::string, Held, std::less<>> files;
    return files;
}

const EmbeddedFile* load(std::string_view key) {
    auto& files = held();
    if (auto it = files.find(key); it != files.end()) return &it->second.file;
    std::ifstream in(kFolder / key, std::ios::binary);
    if (!in) return nullptr;
    std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto [it, added] = files.try_emplace(std::string(key));
    Held& h = it->second;
    h.bytes.resize(chars.size() + 1);
    std::transform(chars.begin(), chars.end(), h.bytes.begin(), [](char c) { return std::byte(c); });
    h.file = {it->first, std::span<const std::byte>(h.bytes.data(), chars.size())};
    return &h.file;
}
}  // namespace

std::span<const EmbeddedFile> embeddedFiles() {
    static std::vector<EmbeddedFile> all;
    all.clear();
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(kFolder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        if (const EmbeddedFile* f = load(it->path().lexically_relative(kFolder).generic_string())) all.push_back(*f);
    }
    std::sort(all.begin(), all.end(), [](const EmbeddedFile& a, const EmbeddedFile& b) { return a.key < b.key; });
    return all;
}

const EmbeddedFile* findEmbedded(std::string_view key) { return load(key); }

}  // namespace engine
