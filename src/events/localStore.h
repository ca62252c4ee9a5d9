#pragma once
// The best score ever reached on this device: store "HighscorePoison0", key "HighScore".
// Make a new localStore for every read or write: each one reads the store afresh, so a best
// saved by another copy of the game on the same data folder counts at once.

#include <string>

#include "engine/Storage.h"

class localStore {
public:
    localStore();
    // The stored high score; 0 if none. A missing value is set to 0 (not written to the device).
    int getLocalStore();
    // Stores the high score and writes it to the device at once. The store never goes down: the
    // greater of `value`, the best on the device and a best not yet saved is kept, and returned.
    int setLocalStore(int value);

    // A stored text as the score the game reads from it: the fraction is cut off and the value
    // wraps at 32 bits; what is not a number reads as 0.
    static int toScore(const std::string& text);

    static constexpr const char* kStoreName = "HighscorePoison0";
    static constexpr const char* kKey = "HighScore";

private:
    engine::KeyValueStore sos;
    int iLocalStore = 0;
};
