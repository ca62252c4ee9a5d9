#include "Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <stdexcept>

#include "FileWriting.h"
#include "Host.h"

namespace engine {

// One store's values in this run, shared by its openings and the folder's writing thread
// (under the folder's mutex).
struct StoreData {
    std::string name;
    std::filesystem::path file;
    KeyValueStore::Check check;
    KeyValueStore::Values values;  // as last read, with this run's pending values over them
    // Set in this run and not yet written, with how each is merged (empty: written as it is).
    std::map<std::string, KeyValueStore::Merge> pending;
    KeyValueStore::Values held;  // setInMemory values
    unsigned long writes = 0;    // writes done, so that an opening can tell it read an older file
};

namespace {
constexpr const char* kHeader = "pilko-store 1";
constexpr const char* kFooter = "end";
constexpr const char* kLockName = "stores.lock";
// Another copy of the game holds the lock only while it writes a few bytes. A write before
// flush() returns waits this long for it; the writing thread waits less each time and tries
// again a little later, for as long as the lock is held.
constexpr std::chrono::milliseconds kFlushLockWait{2000};
constexpr std::chrono::milliseconds kThreadLockWait{200};
constexpr std::chrono::milliseconds kRetryPause{100};
constexpr std::chrono::milliseconds kLockPoll{10};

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

// What the device holds for a store.
struct Reading {
    enum class Kind { Empty, Whole, Unreadable, Damaged } kind = Kind::Empty;
    KeyValueStore::Values values;
    std::string why;  // for Unreadable and Damaged
};

// Reads a store file. A link is not followed and a FIFO or device is not read: neither holds
// anything of ours, and both read as empty.
Reading readDevice(const std::filesystem::path& path, const KeyValueStore::Check& check) {
    using Kind = Reading::Kind;
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ELOOP) return {};
        return {Kind::Unreadable, {}, lastError()};
    }
    std::string text(KeyValueStore::kMaxBytes + 1, '\0');  // one byte more tells a store that is too big
    size_t got = 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        Reading failed{Kind::Unreadable, {}, lastError()};
        ::close(fd);
        return failed;
    }
    while (S_ISREG(st.st_mode) && got < text.size()) {
        ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Reading failed{Kind::Unreadable, {}, lastError()};
            ::close(fd);
            return failed;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got == 0) return {};
    if (got > KeyValueStore::kMaxBytes) return {Kind::Damaged, {}, "larger than 64 KiB"};
    text.resize(got);
    std::optional<KeyValueStore::Values> values = parseStore(text);
    if (!values) return {Kind::Damaged, {}, "not a whole store"};
    if (check) {
        if (std::optional<std::string> why = check(*values)) return {Kind::Damaged, {}, *why};
    }
    return {Kind::Whole, std::move(*values), {}};
}

// Renames a damaged store to NAME.damaged-TIME (UTC), beside it, without replacing anything.
// The new name, or nothing (errno says why). The caller holds the folder's lock.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", ::gmtime_r(&now, &utc));
    for (int n = 1; n < 100; ++n) {
        std::filesystem::path aside = file;
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "-" + std::to_string(n).
        aside += ".damaged-";
        aside += stamp;
        if (n > 1) aside += '-' + std::to_string(n);
        struct stat st {};
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (errno != ENOENT) return std::nullopt;
        if (std::rename(file.c_str(), aside.c_str()) != 0) return std::nullopt;
        return aside;
    }
    errno = EEXIST;
    return std::nullopt;
}

// Writes `values` to `target` by way of a temporary file of our own beside it. Nothing when
// done, otherwise why not. The caller holds the folder's lock.
std::optional<std::string> writeFile(const std::filesystem::path& target, const KeyValueStore::Values& values) {
    std::string text = std::string(kHeader) + '\n';
    for (const auto& [k, v] : values) text += escape(k) + '=' + escape(v) + '\n';
    text += std::string(kFooter) + '\n';
    std::filesystem::path temp = target;
    temp += ".tmp";
    // One left by a copy killed while writing goes first: under the lock nobody else writes it.
    return replaceFile(target, temp, text, 0600, true);
}

// An advisory lock on the data folder, held while it lives (closing the file releases it).
class FolderLock {
public:
    // Waits at most `wait` for the lock; busy() when another program holds it all that time.
    FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
        fd_ = ::open((folder / kLockName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            error_ = "cannot open " + (folder / kLockName).string() + ": " + lastError();
            return;
        }
        for (auto waited = std::chrono::milliseconds(0);; waited += kLockPoll) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno == EWOULDBLOCK && waited >= wait) {
                busy_ = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            std::this_thread::sleep_for(kLockPoll);
        }
        error_ = "cannot lock " + (folder / kLockName).string() + ": " + lastError();
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    const std::optional<std::string>& error() const { return error_; }
    bool busy() const { return busy_; }

private:
    int fd_ = -1;
    bool busy_ = false;
    std::optional<std::string> error_;
};
}  // namespace

std::optional<KeyValueStore::Values> parseStore(std::string_view text) {
    KeyValueStore::Values values;
    bool header = false, ended = false;
    while (!text.empty()) {
        size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!header) {
            if (line != kHeader) return std::nullopt;
            header = true;
            continue;
        }
        if (ended) return std::nullopt;  // anything after the end mark
        if (line == kFooter) {
            ended = true;
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        auto key = unescape(line.substr(0, eq));
        auto value = unescape(line.substr(eq + 1));
        if (!key || !value || key->empty()) return std::nullopt;
        values[*key] = *value;
    }
    if (!ended) return std::nullopt;
    return values;
}

StoreFolder::StoreFolder(std::filesystem::path folder) : path_(std::move(folder)) {}

StoreFolder::~StoreFolder() {
    if (!worker_.joinable()) return;
    finishSaves(kQuitWait);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

StoreFolder& StoreFolder::current() {
    StoreFolder* folder = last();
    if (!folder) throw std::logic_error("no store folder is open");
    return *folder;
}

void StoreFolder::tell(const std::string& message) {
    if (told_.insert(message).second) std::cerr << "pilko: " << message << '\n';
}

bool StoreFolder::usable() {
    if (!checked_) {
        checked_ = true;
        unusable_ = prepareFolder(path_);
        if (unusable_) tell("cannot save the best score: " + *unusable_ + "; it is kept only while the game runs");
    }
    return !unusable_;
}

StoreFolder::Saved StoreFolder::save(StoreData& data, std::chrono::milliseconds lockWait) {
    std::unique_lock lock(mutex_);
    if (!usable()) return Saved::Failed;  // said once already; the values live in memory
    KeyValueStore::Values mine;
    for (const auto& entry : data.pending) mine[entry.first] = data.values[entry.first];
    const auto merges = data.pending;
    const KeyValueStore::Check check = data.check;
    lock.unlock();

    // The device's work, without the mutex: the frame reads and sets values meanwhile.
    FolderLock folderLock(path_, lockWait);
    if (folderLock.busy()) return Saved::LockBusy;
    std::optional<std::string> error = folderLock.error();
    std::optional<std::string> news;
    Reading device;
    if (!error) device = readDevice(data.file, check);
    if (!error && device.kind == Reading::Kind::Unreadable)
        error = "cannot read " + data.file.string() + ": " + device.why + "; it is left as it is";
    if (!error && device.kind == Reading::Kind::Damaged) {
        if (auto aside = setAside(data.file))
            news = data.file.string() + " was damaged (" + device.why + "); it is kept as " + aside->string() +
                   " and a new one is written";
        else
            error = "cannot set aside the damaged " + data.file.string() + ": " + lastError();
    }
    KeyValueStore::Values next = device.values;
    for (const auto& [key, value] : mine) {
        auto onDevice = next.find(key);
        const auto& merge = merges.at(key);
        next[key] =
            merge ? merge(onDevice == next.end() ? std::nullopt : std::optional(onDevice->second), value) : value;
    }
    if (!error) error = writeFile(data.file, next);

    lock.lock();
    if (news) tell(*news);
    // What was set again while the device was written stays pending, with its new value.
    for (auto it = data.pending.begin(); it != data.pending.end();) {
        const bool unchanged = data.values[it->first] == mine.at(it->first);
        if (!unchanged) next[it->first] = data.values[it->first];
        it = unchanged && !error ? data.pending.erase(it) : std::next(it);
    }
    data.values = std::move(next);
    ++data.writes;
    if (error) {
        std::cerr << "pilko: could not save " << data.name << " (" << *error << "); tried again at the next save\n";
        return Saved::Failed;
    }
    host::storeWritten();
    return Saved::Done;
}

void StoreFolder::saveLater(StoreData& data) {
    if (!host::hasThreads()) {
        // A web page has one thread, and its folder lives in memory: written at once.
        save(data, kFlushLockWait);
        return;
    }
    std::lock_guard lock(mutex_);
    if (data.pending.empty() || !usable()) return;
    queue_.insert(&data);
    if (!worker_.joinable()) worker_ = std::thread(&StoreFolder::work, this);
    wake_.notify_all();
}

void StoreFolder::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        StoreData* data = *queue_.begin();
        queue_.erase(queue_.begin());
        busy_ = data;
        lock.unlock();
        const Saved saved = save(*data, kThreadLockWait);
        lock.lock();
        busy_ = nullptr;
        if (saved == Saved::LockBusy) {
            queue_.insert(data);
            tell((path_ / kLockName).string() + " is held by another program; saving waits for it");
            idle_.notify_all();
            wake_.wait_for(lock, kRetryPause, [this] { return stopping_; });
            continue;
        }
        idle_.notify_all();
    }
}

bool StoreFolder::finishSaves(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    if (idle_.wait_for(lock, limit, [this] { return queue_.empty() && !busy_; })) return true;
    std::set<StoreData*> left = queue_;
    if (busy_) left.insert(busy_);
    for (const StoreData* data : left)
        std::cerr << "pilko: could not save " << data->name << " before the end (" << (path_ / kLockName).string()
                  << " is held by another program)\n";
    return false;
}

KeyValueStore::KeyValueStore(const std::string& name, Check check) : folder_(StoreFolder::current()) {
    std::unique_lock lock(folder_.mutex_);
    std::unique_ptr<StoreData>& slot = folder_.open_[name];
    if (!slot) {
        slot = std::make_unique<StoreData>();
        slot->name = name;
        slot->file = folder_.path() / (name + ".store");
    }
    data_ = slot.get();
    if (check) data_->check = std::move(check);
    if (!folder_.usable()) return;  // memory is all there is
    Reading device;
    // A write finished while the file was read may have replaced what was read: read again.
    for (unsigned long writes = data_->writes + 1; writes != data_->writes;) {
        writes = data_->writes;
        const Check checkNow = data_->check;
        lock.unlock();
        device = readDevice(data_->file, checkNow);
        lock.lock();
    }
    if (device.kind == Reading::Kind::Unreadable)
        folder_.tell("cannot read " + data_->file.string() + " (" + device.why +
                     "); it is left as it is, and what is saved is kept only while the game runs");
    if (device.kind == Reading::Kind::Damaged)
        folder_.tell(data_->file.string() + " is damaged (" + device.why + "); it is set aside at the next save");
    for (const auto& entry : data_->pending) device.values[entry.first] = data_->values[entry.first];
    data_->values = std::move(device.values);
}

std::filesystem::path KeyValueStore::path() const { return data_->file; }

std::optional<std::string> KeyValueStore::get(const std::string& key) const {
    std::lock_guard lock(folder_.mutex_);
    if (auto it = data_->values.find(key); it != data_->values.end()) return it->second;
    if (auto it = data_->held.find(key); it != data_->held.end()) return it->second;
    return std::nullopt;
}

void KeyValueStore::set(const std::string& key, std::string value) { set(key, std::move(value), {}); }

void KeyValueStore::set(const std::string& key, std::string value, Merge merge) {
    std::lock_guard lock(folder_.mutex_);
    data_->values[key] = std::move(value);
    data_->pending[key] = std::move(merge);
}

void KeyValueStore::setInMemory(const std::string& key, std::string value) {
    std::lock_guard lock(folder_.mutex_);
    data_->held[key] = std::move(value);
}

bool KeyValueStore::flush() {
    const StoreFolder::Saved saved = folder_.save(*data_, kFlushLockWait);
    if (saved == StoreFolder::Saved::LockBusy)
        std::cerr << "pilko: could not save " << data_->name << " (" << (folder_.path() / kLockName).string()
                  << " is held by another program); tried again at the next save\n";
    return saved == StoreFolder::Saved::Done;
}

void KeyValueStore::flushLater() { folder_.saveLater(*data_); }

}  // namespace engine
