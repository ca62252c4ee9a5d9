#pragma once
// Whether the game sounds are muted, kept between runs in a store of its own ("SoundSetting0",
// key "muted", "1" or "0"), so that the high score's store stays as it is.

class SoundSetting {
public:
    SoundSetting() = delete;
    // The stored choice; not muted if none was stored or the value cannot be read.
    static bool muted();
    // Stores the choice and writes it to the device at once.
    static void setMuted(bool muted);

    static constexpr const char* kStoreName = "SoundSetting0";
    static constexpr const char* kKey = "muted";
};
