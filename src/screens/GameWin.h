#pragma once
// The game-won screen: the countdown ran out with the boy still playing. It counts up the
// score, then pauses while the bonus for the lives left is "counted", then counts up the
// total. A total above the stored best is kept as soon as the screen opens; the badge comes
// when the count ends. The count runs on the frame tick to its end even when the player has
// left the screen. Drawn on its first
// initialize, then only shown and hidden.

#include <array>

#include "engine/Event.h"
#include "screens/ResultScreen.h"

class GameWin : public ResultScreen {
public:
    static constexpr int kLifeBonus = 10000;
    // The count adds the first of these that keeps the value below its target, else 1.
    static constexpr std::array<int, 4> kSteps = {881, 467, 101, 11};

    GameWin();
    // Shows a won game's score and the lives it had left, and keeps the total if it is a new best.
    void initialize(int livesLeft, int totalPoints);
    // Resets the three lines and starts the count with the score.
    void init2();

    // The value after one count step from `shown` towards `target` (shown < target).
    static int nextValue(int shown, int target);
    // The lives line's text: "+ 2x" for two lives.
    static std::string livesText(int lives);

    int livesPoints = 0;
    int totalPoints = 0;
    int newHS = 0;           // score + bonus, set when the bonus line ends
    int runTimes = 0;        // the counting line: 0 score, 1 bonus, 2 total
    int genPointsStart = 0;  // shown so far in the counting line
    int genPointsCalc = 0;   // what the counting line must reach
    bool counting() const { return tickListener != 0; }

    engine::TextField* scoreValue() const { return points; }
    engine::TextField* livesLine() const { return lives; }
    engine::TextField* totalValue() const { return total; }
    engine::Picture* lifePicture() const { return life; }

private:
    void drawBehind() override;
    void drawFront() override;
    void runNumber(int value, int line);
    void onTick();
    void showTxt();
    engine::TextField* points = nullptr;
    engine::TextField* lives = nullptr;
    engine::Picture* life = nullptr;
    engine::TextField* bonus = nullptr;
    engine::TextField* total = nullptr;
    engine::ListenerId tickListener = 0;
    bool newBest = false;  // the total was kept as the new best when the screen opened
};
