#pragma once
// Plays by itself, from the menus through whole games: it presses the screens' buttons after a
// short look at each screen, and in play it taps as play::Autopilot plans on the game's state
// of play, collecting fruit and keeping away from poison.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Geometry.h"
#include "play/Autopilot.h"

class InGame;
class Main;

class Autoplayer {
public:
    explicit Autoplayer(Main& main);
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // Runs at the start of every frame, before the game's tick.
    void onFrame();

    // Told of every tap it makes, where on the stage a touch does the same and in which tick:
    // a jump is taken in the tick that plans it, a button's touch in the next one. With it the
    // autoplayer's game is written down as a plain script of taps (tests/replay).
    using TapObserver = std::function<void(engine::Point at, std::uint64_t tick)>;
    void setTapObserver(TapObserver observer) { tapObserver = std::move(observer); }

    static constexpr int kLookTicks = 45;  // time spent on a screen before pressing on

private:
    void press(const char* name);
    void jump(InGame& game);
    Main& main;
    TapObserver tapObserver;
    bool enabled_ = false;
    const void* lastScreen = nullptr;
    // The last screen, if it is the game's: looked up as the screen changes, not every frame
    // (a search of the screens' table by type).
    InGame* shownGame = nullptr;
    int ticksOnScreen = 0;
    // Made on the first game, with the game screen's course.
    std::optional<play::Autopilot> autopilot;
};
