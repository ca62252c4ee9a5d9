// The autoplayer's plans on the rules of play alone: a plan is what the step makes of its
// taps, it keeps away from poison and furniture, and following plans plays the house,
// collecting fruit.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HouseCourseFixture.h"
#include "play/Autopilot.h"
#include "play/Step.h"

namespace {
using play::PlayState;

class AutopilotTest : public HouseCourseFixture<> {
protected:
    // Plays a new game for `ticks` ticks, asking the pilot for each tap on the very state that the
    // step then changes. `then` edits the state last, so a case can start from a moment that the
    // pilot's own play need not reach.
    PlayState played(int ticks, const std::function<void(PlayState&)>& then = {}) {
        PlayState s = play::newGame(course, PlayState{});
        play::Autopilot pilot(course);
        for (int t = 0; t < ticks; ++t) play::step(s, course, {pilot.tapNow(s)});
        if (then) then(s);
        return s;
    }
};
}  // namespace

TEST_F(AutopilotTest, APlanIsWhatTheStepMakesOfItsTapsAndTouchesNoPoison) {
    struct Case {
        std::string name;
        PlayState from;
    };
    const Case cases[] = {
        {"a new game", played(0)},
        {"in a jump", played(0, [this](PlayState& s) { ASSERT_TRUE(play::step(s, course, {.tap = true}).jumped); })},
        {"thrown back after poison", played(900, [](PlayState& s) { play::playAfterDead(s); })},
        {"a later lap", played(0, [](PlayState& s) { s._round = 3, s.speed = play::_arrSpeed[3]; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play::Autopilot pilot(course);
        const auto plan = pilot.bestPlan(c.from);
        ASSERT_GT(plan.size(), 10u);
        EXPECT_EQ(plan.front().state, c.from);
        for (size_t i = 0; i + 1 < plan.size(); ++i) {
            PlayState s = plan[i].state;
            const play::Events ev = play::step(s, course, {plan[i].tap});
            EXPECT_FALSE(ev.poison) << "tick " << i;
            EXPECT_FALSE(ev.crash) << "a crash ends a plan, tick " << i;
            ASSERT_EQ(s, plan[i + 1].state) << "tick " << i;
        }
    }
}

TEST_F(AutopilotTest, FollowingPlansPlaysTheHouseWithoutPoisonCollectingFruitInBothModes) {
    for (play::Mode mode : {play::Mode::Normal, play::Mode::Easy}) {
        SCOPED_TRACE(mode == play::Mode::Easy ? "easy" : "normal");
        PlayState s = play::newGame(course, PlayState{}, mode);
        play::Autopilot pilot(course);
        int fruit = 0, laps = 0, crashes = 0;
        for (int t = 0; t < 8000; ++t) {
            const play::Events ev = play::step(s, course, {pilot.tapNow(s)});
            ASSERT_FALSE(ev.poison) << "tick " << t;
            ASSERT_FALSE(ev.stuck || ev.stuckHint) << "tick " << t;
            fruit += ev.fruit.has_value();
            laps += ev.lap;
            crashes += ev.crash.has_value();
        }
        EXPECT_GT(laps, 0);
        EXPECT_EQ(crashes, 0) << "the house can be played without running into furniture";
        EXPECT_GT(fruit, 100);
    }
}
