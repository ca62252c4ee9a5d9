#pragma once
// The autoplayer's play. It plans the taps that collect the most fruit points without touching
// poison or running into furniture while the house moves `kHorizon` pixels on: every choice
// between tapping and not tapping is tried on copies of the state of play (a tap only where it
// could gain more than waiting: not where waiting already gains all the fruit within reach),
// and a state already valued is not valued again. A way that crashes ends there, so the
// push-backs that would follow are never searched through. The plan is followed as long as
// play goes as planned; when it does not, or half of it is used, a new plan is made from the
// state of play as it is.

#include <cstddef>
#include <vector>

#include "play/Course.h"
#include "play/PlayState.h"
#include "play/StateIndex.h"

namespace play {

class Autopilot {
public:
    static constexpr double kHorizon = 700;  // pixels of house planned ahead

    explicit Autopilot(const Course& course) : course(course) {}
    // Whether to tap before the tick that starts from `now`; asked once before every tick of
    // play.
    bool tapNow(const PlayState& now);
    // Play was interrupted (a pause, another screen): the plan no longer holds.
    void forget() { plan.clear(); }

    // For each coming tick from `from`, the state before it and whether to tap.
    struct PlannedTick {
        PlayState state;
        bool tap;
    };
    std::vector<PlannedTick> bestPlan(const PlayState& from);

private:
    class Planner;
    const Course& course;
    // Kept from one plan to the next, so that their memory is not asked for again.
    StateIndex seen;
    // The value of a state seen (what the best way from it gains) and whether that way taps.
    struct Choice {
        double value = 0;
        bool tap = false;
    };
    std::vector<Choice> values;  // of the states seen, by their numbers
    std::vector<PlannedTick> plan;
    std::size_t planned = 0;
};

}  // namespace play
