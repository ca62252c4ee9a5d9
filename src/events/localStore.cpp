#include "events/localStore.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
std::optional<std::string> checkStore(const engine::KeyValueStore::Values& values) {
    for (const char* key : {localStore::kKey, localStore::kEasyKey}) {
        auto it = values.find(key);
        if (it != values.end() && !localStore::toScore(it->second))
            return std::string(key) + " is not a score from 0 to " + std::to_string(INT_MAX);
    }
    return std::nullopt;
}

std::string greater(const std::optional<std::string>& device, const std::string& mine) {
    const int onDevice = device ? localStore::toScore(*device).value_or(0) : 0;
    return std::to_string(std::max(onDevice, localStore::toScore(mine).value_or(0)));
}
}  // namespace

localStore::localStore(bool easy) : sos(kStoreName, checkStore), key(easy ? kEasyKey : kKey) {}

std::optional<int> localStore::toScore(const std::string& text) {
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    const double cut = std::trunc(v);
    if (cut < 0 || cut > INT_MAX) return std::nullopt;
    return static_cast<int>(cut);
}

std::optional<int> localStore::stored(bool easy) {
    localStore store(easy);
    auto value = store.sos.get(store.key);
    if (!value) return std::nullopt;
    return toScore(*value);
}

int localStore::getLocalStore() {
    auto value = sos.get(key);
    int v = value ? toScore(*value).value_or(0) : 0;
    if (v == 0) {
        sos.setInMemory(key, "0");
        sos.close();
        iLocalStore = 0;
        return 0;
    }
    iLocalStore = v;
    return v;
}

bool localStore::keepIfBest(int score, bool easy) {
    if (score <= localStore(easy).getLocalStore()) return false;
    localStore(easy).setLocalStore(score);
    return true;
}

int localStore::setLocalStore(int value) {
    // A best of this run not written yet counts as much as the device's.
    iLocalStore = std::max(value, getLocalStore());
    sos.set(key, std::to_string(iLocalStore), greater);
    sos.flushLater();
    sos.close();
    return iLocalStore;
}
