#pragma once
// The best score ever reached on this device: store "HighscorePoison0", key "HighScore".
// Make a new localStore for every read or write.

#include "engine/Storage.h"

class localStore {
public:
    localStore();
    // The stored high score; 0 if none. A missing value is set to 0 (not written to the device).
    int getLocalStore();
    // Stores the high score and writes it to the device at once.
    void setLocalStore(int value);

    static constexpr const char* kStoreName = "HighscorePoison0";
    static constexpr const char* kKey = "HighScore";

private:
    engine::KeyValueStore sos;
    int iLocalStore = 0;
};
