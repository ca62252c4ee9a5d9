#include "Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
std::filesystem::path& folderRef() {
    static std::filesystem::path f = std::filesystem::temp_directory_path();
    return f;
}
std::map<std::string, std::shared_ptr<void>>& openStores() {
    static std::map<std::string, std::shared_ptr<void>> stores;
    return stores;
}

constexpr const char* kHeader = "pilko-store 1";
constexpr const char* kFooter = "end";

// Values are written one per line as key=value with \\, \n and = escaped.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '=') out += "\\e";
        else out += c;
    }
    return out;
}
std::optional<std::string> unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size()) return std::nullopt;
        if (s[i] == '\\') out += '\\';
        else if (s[i] == 'n') out += '\n';
        else if (s[i] == 'e') out += '=';
        else return std::nullopt;
    }
    return out;
}

// Empty on any problem: a store that cannot be read starts again from nothing.
std::map<std::string, std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return {};
    std::map<std::string, std::string> values;
    bool ended = false;
    while (std::getline(in, line)) {
        if (ended) return {};  // anything after the end mark
        if (line == kFooter) {
            ended = true;
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos) return {};
        auto key = unescape(line.substr(0, eq));
        auto value = unescape(line.substr(eq + 1));
        if (!key || !value || key->empty()) return {};
        values[*key] = *value;
    }
    return ended ? values : std::map<std::string, std::string>{};
}

bool writeAll(int fd, const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

void KeyValueStore::setFolder(std::filesystem::path folder) { folderRef() = std::move(folder); }
const std::filesystem::path& KeyValueStore::folder() { return folderRef(); }
void KeyValueStore::forgetAll() { openStores().clear(); }

KeyValueStore::KeyValueStore(const std::string& name) : name_(name) {
    auto& stores = openStores();
    auto it = stores.find(name);
    if (it != stores.end()) {
        data_ = std::static_pointer_cast<Data>(it->second);
        return;
    }
    data_ = std::make_shared<Data>();
    data_->values = readFile(path());
    stores[name] = data_;
}

std::filesystem::path KeyValueStore::path() const { return folder() / (name_ + ".store"); }

std::optional<std::string> KeyValueStore::get(const std::string& key) const {
    auto it = data_->values.find(key);
    if (it == data_->values.end()) return std::nullopt;
    return it->second;
}

void KeyValueStore::set(const std::string& key, std::string value) { data_->values[key] = std::move(value); }

bool KeyValueStore::flush() {
    std::ostringstream out;
    out << kHeader << '\n';
    for (const auto& [k, v] : data_->values) out << escape(k) << '=' << escape(v) << '\n';
    out << kFooter << '\n';
    std::error_code ec;
    std::filesystem::create_directories(folder(), ec);
    std::filesystem::path target = path();
    std::filesystem::path temp = target;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, out.str()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine
