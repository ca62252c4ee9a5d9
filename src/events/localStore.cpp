#include "events/localStore.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

localStore::localStore() : sos(kStoreName) {}

namespace {
// A stored number as an integer: the fraction is cut off and the value wraps at 32 bits.
int toInt32(const std::string& text) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(v)) return 0;
    double cut = std::trunc(v);
    double wrapped = std::fmod(cut, 4294967296.0);
    if (wrapped < 0) wrapped += 4294967296.0;
    auto bits = static_cast<std::uint32_t>(wrapped);
    return static_cast<int>(static_cast<std::int32_t>(bits));
}
}  // namespace

int localStore::getLocalStore() {
    auto value = sos.get(kKey);
    int v = value ? toInt32(*value) : 0;
    if (v == 0) {
        sos.set(kKey, "0");
        sos.close();
        iLocalStore = 0;
        return 0;
    }
    iLocalStore = v;
    return v;
}

void localStore::setLocalStore(int value) {
    sos.set(kKey, std::to_string(value));
    sos.flush();
    sos.close();
    iLocalStore = value;
}
