#pragma once
// The best score ever reached on this device: store "HighscorePoison0", key "HighScore" for the
// normal game and "HighScoreEasy" beside it for the easy mode, and the one place of the rule that
// decides a new best (keepIfBest, bestWith).
// Make a new localStore for every read or write: each one reads the store afresh, so a best
// saved by another copy of the game on the same data folder counts at once.

#include <string>

#include "engine/Storage.h"

class localStore {
public:
    // The best of the easy mode or of the normal game.
    explicit localStore(bool easy = false);
    // The stored high score; 0 if none. A missing value is set to 0 (not written to the device).
    int getLocalStore();
    // Stores the high score and writes it to the device at once. The store never goes down: the
    // greater of `value`, the best on the device and a best not yet saved is kept, and returned.
    int setLocalStore(int value);

    // A new best is a score strictly above the best the store holds now (an equal one is not
    // written again). Such a score is written at once; true when it is still the best once
    // written (another copy of the game may have saved more in between).
    static bool keepIfBest(int score, bool easy = false);
    // The greater of `known` and the best the store holds now.
    static int bestWith(int known, bool easy = false);

    // A stored text as the score the game reads from it: the fraction is cut off and the value
    // wraps at 32 bits; what is not a number reads as 0.
    static int toScore(const std::string& text);

    static constexpr const char* kStoreName = "HighscorePoison0";
    static constexpr const char* kKey = "HighScore";
    static constexpr const char* kEasyKey = "HighScoreEasy";

private:
    engine::KeyValueStore sos;
    const char* key;
    int iLocalStore = 0;
};
