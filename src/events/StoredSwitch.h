#pragma once
// A choice that is on or off, kept between runs in a store of its own under one key ("1" or
// "0"), so that the high score's store stays as it is. The sound switch and the mode switch.

class StoredSwitch {
public:
    constexpr StoredSwitch(const char* storeName, const char* key) : storeName(storeName), key(key) {}
    // The stored choice; off if none was stored or the value cannot be read.
    bool on() const;
    // Stores the choice and writes it to the device at once.
    void set(bool on) const;

    const char* storeName;
    const char* key;
};
