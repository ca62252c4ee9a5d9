#include "FileWriting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {
bool writeAll(int fd, std::string_view s) {
    while (!s.empty()) {
        ssize_t n = ::write(fd, s.data(), s.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        s.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}
std::string lastError() { return std::strerror(errno); }
}  // namespace

std::optional<std::string> replaceFile(const std::filesystem::path& target, const std::filesystem::path& temp,
                                       std::string_view bytes, unsigned mode, bool durable) {
    ::unlink(temp.c_str());  // a link is removed, not followed
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) return "cannot create " + temp.string() + ": " + lastError();
    std::optional<std::string> error;
    if (!writeAll(fd, bytes) || (durable && ::fsync(fd) != 0))
        error = "cannot write " + temp.string() + ": " + lastError();
    if (::close(fd) != 0 && !error) error = "cannot write " + temp.string() + ": " + lastError();
    if (!error && std::rename(temp.c_str(), target.c_str()) != 0)
        error = "cannot replace " + target.string() + ": " + lastError();
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    if (durable) {  // the rename itself
        int dir = ::open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return std::nullopt;
}

std::optional<std::string> writeRegularFile(const std::filesystem::path& target, std::string_view bytes) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return target.string() + " is not a regular file";
    std::filesystem::path temp = target;
    temp += ".tmp-" + std::to_string(::getpid());
    return replaceFile(target, temp, bytes, 0644, false);
}

}  // namespace engine
