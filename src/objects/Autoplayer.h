#pragma once
// Plays by itself, from the menus through whole games: it presses the screens' buttons after a
// short look at each screen, and in play it follows a plan of taps found with the game's own
// tick, collecting fruit and keeping away from poison.

#include <vector>

#include "objects/CourseSearch.h"

class Main;

class Autoplayer {
public:
    explicit Autoplayer(Main& main);
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // Runs at the start of every frame, before the game's tick.
    void onFrame();

    static constexpr double kHorizon = 700;  // pixels of house planned ahead
    static constexpr int kLookTicks = 45;    // time spent on a screen before pressing on

private:
    void press(const char* name);
    Main& main;
    bool enabled_ = false;
    const void* lastScreen = nullptr;
    int ticksOnScreen = 0;
    std::vector<CourseSearch::PlannedTick> plan;
    size_t planned = 0;
};
