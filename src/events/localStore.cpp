#include "events/localStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

localStore::localStore(bool easy) : sos(kStoreName), key(easy ? kEasyKey : kKey) {}

int localStore::toScore(const std::string& text) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(v)) return 0;
    double cut = std::trunc(v);
    double wrapped = std::fmod(cut, 4294967296.0);
    if (wrapped < 0) wrapped += 4294967296.0;
    auto bits = static_cast<std::uint32_t>(wrapped);
    return static_cast<int>(static_cast<std::int32_t>(bits));
}

int localStore::getLocalStore() {
    auto value = sos.get(key);
    int v = value ? toScore(*value) : 0;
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
    return score > localStore(easy).getLocalStore() && localStore(easy).setLocalStore(score) == score;
}

int localStore::bestWith(int known, bool easy) { return std::max(known, localStore(easy).getLocalStore()); }

int localStore::setLocalStore(int value) {
    // A best of this run that could not be saved yet counts as much as the device's.
    auto inMemory = sos.get(key);
    int unsaved = inMemory ? toScore(*inMemory) : value;
    std::string kept = sos.update(key, [&](const std::optional<std::string>& onDevice) {
        int best = std::max(value, unsaved);
        if (onDevice) best = std::max(best, toScore(*onDevice));
        return std::to_string(best);
    });
    sos.close();
    iLocalStore = toScore(kept);
    return iLocalStore;
}
