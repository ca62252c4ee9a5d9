// The game in progress on the rules of play alone: a tap is queued for the next tick and enters
// through the step's input, pausing stops the ticks and the clock, and a tick that stops play
// says why.

#include <gtest/gtest.h>

#include "HouseCourseFixture.h"
#include "play/Session.h"

namespace {
using play::Pause;
using play::Session;

class SessionTest : public HouseCourseFixture<> {
protected:
    Session running() {
        Session s;
        play::begin(s, play::newGame(course, play::PlayState{}));
        return s;
    }
};
}  // namespace

TEST_F(SessionTest, ATapWaitsForTheNextTickAndStartsTheJumpThere) {
    struct Case {
        const char* what;
        Pause pause;
        bool inAJump;
        bool tapAccepted;
    } cases[] = {
        {"running", Pause::None, false, true},
        {"paused by the player", Pause::Player, false, false},
        {"in the episode", Pause::Episode, false, false},
        {"after the end", Pause::Ended, false, false},
        {"in a jump", Pause::None, true, false},
    };
    for (const Case& c : cases) {
        Session s = running();
        if (c.inAJump) {
            ASSERT_TRUE(play::tap(s));
            ASSERT_TRUE(play::tick(s, course, engine::kTickMs).jumped);
        }
        play::setPause(s, c.pause);
        const play::HeroMotion before = s.state.motion;
        EXPECT_EQ(play::tap(s), c.tapAccepted) << c.what;
        EXPECT_EQ(s.state.motion, before) << c.what << ": nothing changes before the tick";
        EXPECT_FALSE(play::tap(s)) << c.what << ": one tap a tick";
        play::setPause(s, Pause::None);
        EXPECT_EQ(play::tick(s, course, engine::kTickMs).jumped, c.tapAccepted) << c.what;
    }
}

TEST_F(SessionTest, PausedNoTickRunsNorCountsAndATickThatStopsPlaySaysWhy) {
    Session s = running();
    play::setPause(s, Pause::Player);
    const play::PlayState before = s.state;
    for (int t = 0; t < 100; ++t) play::tick(s, course, 1000);
    EXPECT_EQ(s.state, before) << "no tick while paused, and no time";
    play::setPause(s, Pause::None);
    play::tick(s, course, 250);
    EXPECT_EQ(s.state.timeLeftMs, before.timeLeftMs - 250) << "a tick counts the time it stands for";

    s.state.timeLeftMs = 0;
    EXPECT_TRUE(play::tick(s, course, engine::kTickMs).timeOver);
    EXPECT_EQ(s.pause, Pause::Ended);

    s = running();
    s.state.rdyForPause = play::stuckThreshold;
    EXPECT_TRUE(play::tick(s, course, engine::kTickMs).stuck);
    EXPECT_EQ(s.pause, Pause::Stuck);
    EXPECT_TRUE(s.overlayShown());
}
