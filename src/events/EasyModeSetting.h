#pragma once
// Whether the easy mode for the youngest is chosen, kept between runs in a store of its own
// ("EasyMode0", key "easy", "1" or "0"), as the sound switch is.

#include "events/StoredSwitch.h"

class EasyModeSetting {
public:
    EasyModeSetting() = delete;
    // The stored choice; the normal game if none was stored or the value cannot be read.
    static bool easy() { return kSwitch.on(); }
    // Stores the choice and writes it to the device at once.
    static void setEasy(bool easy) { kSwitch.set(easy); }

    static constexpr StoredSwitch kSwitch{"EasyMode0", "easy"};
};
