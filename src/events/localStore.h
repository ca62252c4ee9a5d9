#pragma once
// The best score ever reached on this device: store "HighscorePoison0", key "HighScore" for the
// normal game and "HighScoreEasy" beside it for the easy mode, and the one place of the rule that
// decides a new best (keepIfBest).
// Make a new localStore for every read or write: each one reads the store afresh, so a best
// saved by another copy of the game on the same data folder counts at once.

#include <optional>
#include <string>

#include "engine/Storage.h"

class localStore {
public:
    // The best of the easy mode or of the normal game.
    explicit localStore(bool easy = false);
    // The stored high score; 0 if none. A missing value is set to 0 (not written to the device).
    int getLocalStore();
    // Stores the high score; it is written beside the frame, at once. The store never goes
    // down: the greater of `value`, the best known now and the best on the device when it is
    // written is kept. Returns the greater of the first two.
    int setLocalStore(int value);

    // A new best is a score strictly above the best the store holds now (an equal one is not
    // written again). Such a score is written at once, and true returned.
    static bool keepIfBest(int score, bool easy = false);
    // The best as it is stored; nothing when there is none.
    static std::optional<int> stored(bool easy = false);

    // A stored text as a score: a whole number (a fraction is cut off) from 0 to the greatest
    // int. Nothing for any other text: a store that holds one is damaged.
    static std::optional<int> toScore(const std::string& text);

    static constexpr const char* kStoreName = "HighscorePoison0";
    static constexpr const char* kKey = "HighScore";
    static constexpr const char* kEasyKey = "HighScoreEasy";

private:
    engine::KeyValueStore sos;
    const char* key;
    int iLocalStore = 0;
};
