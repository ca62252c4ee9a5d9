#include "Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace engine {

namespace {
constexpr const char* kHeader = "pilko-store 1";
constexpr const char* kFooter = "end";
constexpr const char* kLockName = "stores.lock";
// Another copy of the game holds the lock only while it writes a few bytes; one that holds it
// longer is stuck, and the save is tried again next time instead of freezing the game.
constexpr int kLockTries = 200;
constexpr useconds_t kLockRetryMicros = 10000;

std::string lastError() { return std::strerror(errno); }

// Makes the folder (0700) when it is missing and checks that it is a directory of this user.
// Nothing when it can be used, otherwise why not.
std::optional<std::string> prepareFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return "there is no user data folder";
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        if (errno != ENOENT) return "cannot use " + folder.string() + ": " + lastError();
        std::error_code ec;
        if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), ec);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return "cannot make " + folder.string() + ": " + lastError();
        if (::stat(folder.c_str(), &st) != 0) return folder.string() + ": " + lastError();
    }
    if (!S_ISDIR(st.st_mode)) return folder.string() + " is not a folder";
    if (st.st_uid != ::geteuid()) return folder.string() + " belongs to another user";
    return std::nullopt;
}

// Values are written one per line as key=value with \\, \n and = escaped.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '=')
            out += "\\e";
        else
            out += c;
    }
    return out;
}
std::optional<std::string> unescape(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size()) return std::nullopt;
        if (s[i] == '\\')
            out += '\\';
        else if (s[i] == 'n')
            out += '\n';
        else if (s[i] == 'e')
            out += '=';
        else
            return std::nullopt;
    }
    return out;
}

// The store on the device; empty when it is missing, not a regular file, too big or damaged.
// A link is not followed and a FIFO or device is not read.
KeyValueStore::Values readDevice(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        text.resize(KeyValueStore::kMaxBytes + 1);  // one byte more tells a store that is too big
        size_t got = 0;
        while (got < text.size()) {
            ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        text.resize(got);
    }
    ::close(fd);
    if (text.size() > KeyValueStore::kMaxBytes) return {};
    return parseStore(text);
}

bool writeAll(int fd, const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes `values` to `target` by way of a temporary file of our own beside it. Nothing when
// done, otherwise why not. The caller holds the folder's lock.
std::optional<std::string> writeFile(const std::filesystem::path& target, const KeyValueStore::Values& values) {
    std::string text = std::string(kHeader) + '\n';
    for (const auto& [k, v] : values) text += escape(k) + '=' + escape(v) + '\n';
    text += std::string(kFooter) + '\n';
    std::filesystem::path temp = target;
    temp += ".tmp";
    // Left behind by a copy killed while writing: under the lock nobody else writes it. A link
    // is removed, not followed.
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot create " + temp.string() + ": " + lastError();
    std::optional<std::string> error;
    if (!writeAll(fd, text) || ::fsync(fd) != 0) error = "cannot write " + temp.string() + ": " + lastError();
    if (::close(fd) != 0 && !error) error = "cannot write " + temp.string() + ": " + lastError();
    if (!error && std::rename(temp.c_str(), target.c_str()) != 0)
        error = "cannot replace " + target.string() + ": " + lastError();
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    // Make the rename itself durable.
    int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

// An advisory lock on the data folder, held while it lives (closing the file releases it).
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) {
        fd_ = ::open((folder / kLockName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            error_ = "cannot open " + (folder / kLockName).string() + ": " + lastError();
            return;
        }
        for (int i = 0; i < kLockTries; ++i) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            ::usleep(kLockRetryMicros);
        }
        error_ = "cannot lock " + (folder / kLockName).string() + ": " + lastError();
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    const std::optional<std::string>& error() const { return error_; }

private:
    int fd_ = -1;
    std::optional<std::string> error_;
};
}  // namespace

KeyValueStore::Values parseStore(std::string_view text) {
    KeyValueStore::Values values;
    bool header = false, ended = false;
    while (!text.empty()) {
        size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!header) {
            if (line != kHeader) return {};
            header = true;
            continue;
        }
        if (ended) return {};  // anything after the end mark
        if (line == kFooter) {
            ended = true;
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) return {};
        auto key = unescape(line.substr(0, eq));
        auto value = unescape(line.substr(eq + 1));
        if (!key || !value || key->empty()) return {};
        values[*key] = *value;
    }
    return ended ? values : KeyValueStore::Values{};
}

StoreFolder::StoreFolder(std::filesystem::path folder) : path_(std::move(folder)) {}

StoreFolder& StoreFolder::current() {
    StoreFolder* folder = last();
    if (!folder) throw std::logic_error("no store folder is open");
    return *folder;
}

bool StoreFolder::usable() {
    if (!checked_) {
        checked_ = true;
        unusable_ = prepareFolder(path_);
        if (unusable_)
            std::cerr << "pilko: cannot save the best score: " << *unusable_
                      << "; it is kept only while the game runs\n";
    }
    return !unusable_;
}

KeyValueStore::KeyValueStore(const std::string& name) : folder_(StoreFolder::current()), name_(name) {
    auto it = folder_.open_.find(name);
    if (it != folder_.open_.end()) {
        data_ = std::static_pointer_cast<Data>(it->second);
    } else {
        data_ = std::make_shared<Data>();
        folder_.open_[name] = data_;
    }
    if (!folder_.usable()) return;  // memory is all there is
    Values next = readDevice(path());
    for (const std::string& key : data_->pending) next[key] = data_->values[key];
    data_->values = std::move(next);
}

std::filesystem::path KeyValueStore::path() const { return folder_.path() / (name_ + ".store"); }

std::optional<std::string> KeyValueStore::get(const std::string& key) const {
    if (auto it = data_->values.find(key); it != data_->values.end()) return it->second;
    if (auto it = data_->held.find(key); it != data_->held.end()) return it->second;
    return std::nullopt;
}

void KeyValueStore::set(const std::string& key, std::string value) {
    data_->values[key] = std::move(value);
    data_->pending.insert(key);
}

void KeyValueStore::setInMemory(const std::string& key, std::string value) { data_->held[key] = std::move(value); }

bool KeyValueStore::flush() {
    return save([](const Values&, Values&) {});
}

std::string KeyValueStore::update(const std::string& key, const Chooser& choose) {
    std::string chosen;
    save([&](const Values& device, Values& next) {
        auto it = device.find(key);
        chosen = choose(it == device.end() ? std::nullopt : std::optional<std::string>(it->second));
        next[key] = chosen;
        data_->pending.insert(key);
    });
    return chosen;
}

bool KeyValueStore::save(const std::function<void(const Values& device, Values& next)>& adjust) {
    if (!folder_.usable()) {
        // Said once already; the values live in memory.
        Values memory = data_->values;
        adjust(memory, data_->values);
        return false;
    }
    FolderLock lock(folder_.path());
    Values device = readDevice(path());
    Values next = device;
    for (const std::string& key : data_->pending) next[key] = data_->values[key];
    adjust(device, next);
    data_->values = std::move(next);
    std::optional<std::string> error = lock.error();
    if (!error) error = writeFile(path(), data_->values);
    if (error) {
        std::cerr << "pilko: could not save " << name_ << " (" << *error << "); tried again at the next save\n";
        return false;
    }
    data_->pending.clear();
#ifdef __EMSCRIPTEN__
    // In a web page the folder lives in memory: the page copies it to the browser's storage.
    EM_ASM(Module.pilkoStorageWritten(););
#endif
    return true;
}

}  // namespace engine
