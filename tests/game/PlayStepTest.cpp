// The rules of play as one step: small courses that show each rule; and the game screen,
// which steps and shows what was played, over whole games.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "GameFixture.h"
#include "engine/Automation.h"
#include "engine/TextField.h"
#include "objects/BgLayer.h"
#include "objects/GameBackground.h"
#include "objects/Hero.h"
#include "objects/ItemFruit.h"
#include "objects/pauseSplash.h"
#include "play/HouseCourse.h"
#include "play/Step.h"
#include "screens/InGame.h"
#include "screens/Welcome.h"
#include "screens/gameIntro.h"

namespace {
using play::Course;
using play::CourseItem;
using play::Events;
using play::HeroMotion;
using play::ItemKind;
using play::PlayState;

// A house of two scenes, 0 and 1, passing in the order 0 1 0 1 ...: scene 0 holds what a
// case puts there, scene 1 is empty. The hero's boxes are those of a run picture 100 high.
struct SmallHouse {
    Course course;
    SmallHouse() {
        course.scenes.resize(2);
        course.order = {0, 1, 0};
        course.endSlot = 2;
        course.heroBtm = play::heroFeetBox();
        course.heroRgt = play::heroFrontBox(200);
    }
    play::CourseScene& room() { return course.scenes[0]; }
    void foothold(double x, double y, double w) { room().addFoothold({x, y, w, 15}); }
    int obstacle(double x, double y, double w, double h) {
        int id = static_cast<int>(room().obstacleIds().size());
        room().addObstacle({x, y, w, h}, id);
        return id;
    }
    // An item whose hit rectangle is 20 × 20 with its left edge at x, on the hero's path.
    int item(ItemKind kind, int type, double x, double y = 560) {
        int id = course.itemCount++;
        room().addItem({kind, type, {x, y, 20, 20}, kind == ItemKind::Fruit ? 10 * (type + 1) : 0, x, y, id});
        return id;
    }
    PlayState start(play::Mode mode = play::Mode::Normal) const { return play::newGame(course, PlayState{}, mode); }
};

using play::Mode;
const char* name(Mode m) { return m == Mode::Easy ? "easy" : "normal"; }

// Hero's front box with a run picture 200 high: x 487 to 537, y from heroY - 190 to heroY - 24.
constexpr double kFront = 487;

TEST(PlayStep, AJumpRisesAndFallsInItsStepsAndLandsOnThe32ndTick) {
    SmallHouse h;
    PlayState s = h.start();
    std::vector<int> expected(11, -20);
    for (int d : {-16, -13, -10, -8, -7, 7, 10, 14, 20}) expected.push_back(d);
    std::vector<int> seen;
    int ticks = 0;
    do {
        if (ticks == 1) {
            PlayState tapped = s, untapped = s;
            EXPECT_FALSE(play::step(tapped, h.course, {.tap = true}).jumped) << "no jump during a jump";
            play::step(untapped, h.course, {});
            EXPECT_EQ(tapped, untapped) << "a tap in a jump changes nothing";
        }
        double before = s.heroY;
        play::Events ev = play::step(s, h.course, {.tap = ticks == 0});
        EXPECT_EQ(ev.jumped, ticks == 0);
        ++ticks;
        seen.push_back(static_cast<int>(s.heroY - before));
        EXPECT_EQ(ev.landedOnFloor, !play::isJumping(s.motion));
    } while (play::isJumping(s.motion) && ticks < 60);
    seen.resize(expected.size());
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(ticks, 32);
    EXPECT_EQ(s.motion, HeroMotion::Landed) << "falling stays set on the floor";
    EXPECT_NEAR(s.jumpSpeed, 20.141, 0.001);
}

TEST(PlayStep, LandsOnAFootholdInTheSlowingRiseAndWalksOffItsEnd) {
    // A board 200 wide with its top at 400, reaching from 60 behind the hero.
    SmallHouse h;
    h.foothold(512 - 60, 400, 200);
    PlayState s = h.start();
    s.speed = 0;  // the house stands still until he is on the board
    std::vector<double> ys;
    while (s.motion != HeroMotion::OnLedge && ys.size() < 40) {
        EXPECT_EQ(play::step(s, h.course, {.tap = ys.empty()}).jumped, ys.empty());
        ys.push_back(s.heroY);
    }
    ASSERT_EQ(ys.size(), 13u) << "through the board on the full-speed rise, onto it in the slowing part";
    EXPECT_EQ(ys[10], 431);
    EXPECT_EQ(ys[11], 415);
    EXPECT_EQ(s.heroY, 410);
    // Standing on it he is landed again every tick until its right end (at 652) no longer
    // reaches past his feet box's left edge (473): 20 landings, and the 21st tick falls.
    s.speed = 9;
    int onBoard = 0;
    while (s.motion == HeroMotion::OnLedge && onBoard < 60) {
        play::Events ev = play::step(s, h.course, {});
        if (s.motion == HeroMotion::OnLedge) {
            EXPECT_TRUE(ev.landedOnLedge);
        }
        ++onBoard;
    }
    EXPECT_EQ(onBoard, 21);
    EXPECT_EQ(s.motion, HeroMotion::Falling);
    EXPECT_FALSE(play::step(s, h.course, {.tap = true}).jumped) << "no jump during a fall";
    for (int i = 0; i < 60 && play::isJumping(s.motion); ++i) play::step(s, h.course, {});
    EXPECT_EQ(s.heroY, play::groundYpos);
}

TEST(PlayStep, AJumpFromFurnitureKeepsOnLedgeUntilTheFirstLandingTestAfterItsTop) {
    SmallHouse h;
    h.foothold(400, 400, 800);
    PlayState s = h.start();
    s.speed = 0;
    s.heroY = 410;
    s.motion = HeroMotion::OnLedge;
    s.onGround = false;
    std::vector<HeroMotion> seen;
    for (int i = 0; i < 40 && seen.size() < 3; ++i) {
        EXPECT_EQ(play::step(s, h.course, {.tap = i == 0}).jumped, i == 0);
        if (seen.empty() || seen.back() != s.motion) seen.push_back(s.motion);
    }
    EXPECT_EQ(seen,
              (std::vector<HeroMotion>{HeroMotion::RisingFromLedge, HeroMotion::TopOverLedge, HeroMotion::Falling}));
}

TEST(PlayStep, TheFirstItemMetDecidesSpentOrNot) {
    struct Case {
        const char* what;
        bool firstSpent;
        ItemKind first, second;
        double points;  // scored in the tick
        bool poisoned;
    } cases[] = {
        {"a fruit before a poison", false, ItemKind::Fruit, ItemKind::Poison, 10, false},
        {"a spent fruit hides the poison behind it", true, ItemKind::Fruit, ItemKind::Poison, 0, false},
        {"a spent poison hides the fruit behind it", true, ItemKind::Poison, ItemKind::Fruit, 0, false},
        {"a poison before a fruit", false, ItemKind::Poison, ItemKind::Fruit, 0, true},
    };
    for (const Case& c : cases) {
        SmallHouse h;
        int first = h.item(c.first, 0, kFront + 5);
        int second = h.item(c.second, 1, kFront + 10);
        PlayState s = h.start();
        s.speed = 0;
        if (c.firstSpent) s.spent.set(static_cast<size_t>(first));
        Events ev = play::step(s, h.course, {});
        EXPECT_EQ(s.scorePoints, c.points) << c.what;
        EXPECT_EQ(ev.poison.has_value(), c.poisoned) << c.what;
        EXPECT_FALSE(s.spent.test(static_cast<size_t>(second))) << c.what;
        EXPECT_EQ(ev.paused(), c.poisoned) << c.what;
    }
}

TEST(PlayStep, FruitStreaksMultiplyThe3rd5thAnd10thFruitOfAKind) {
    // Fruit one after another along the path (kind by position), 40 apart; each is collected
    // as the house brings it to the hero's front box.
    struct Case {
        const char* what;
        std::vector<int> kinds;
        std::vector<double> gains;
    } cases[] = {
        {"five apples", {0, 0, 0, 0, 0}, {10, 10, 30, 10, 50}},
        {"a banana between", {0, 0, 1, 0, 0, 0}, {10, 10, 20, 10, 10, 30}},
        {"ten of a kind", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {30, 30, 90, 30, 150, 30, 30, 30, 30, 300}},
    };
    for (const Case& c : cases) {
        SmallHouse h;
        for (size_t i = 0; i < c.kinds.size(); ++i)
            h.item(ItemKind::Fruit, c.kinds[i], kFront + 60 + 40.0 * static_cast<double>(i));
        PlayState s = h.start();
        s.PrevFruit = 5;
        std::vector<double> gains;
        for (int t = 0; t < 200 && gains.size() < c.kinds.size(); ++t) {
            double before = s.scorePoints;
            Events ev = play::step(s, h.course, {});
            if (ev.fruit) {
                gains.push_back(s.scorePoints - before);
                EXPECT_EQ(ev.fruit->row, s.FruitInRow);
            }
        }
        EXPECT_EQ(gains, c.gains) << c.what;
    }
}

TEST(PlayStep, ACrashKeepsTheStreakAndAPoisonEndsIt) {
    struct Case {
        const char* what;
        bool poison;
        int row;
    } cases[] = {{"an obstacle", false, 2}, {"a poison", true, 0}};
    for (const Case& c : cases) {
        SmallHouse h;
        if (c.poison)
            h.item(ItemKind::Poison, 1, kFront + 5);
        else
            h.obstacle(kFront + 5, 500, 20, 100);
        PlayState s = h.start();
        s.FruitInRow = 2;
        s.PrevFruit = 3;
        play::step(s, h.course, {});
        EXPECT_EQ(s.FruitInRow, c.row) << c.what;
    }
}

TEST(PlayStep, PushBacksScrollTheHouseBackForTheirLengthLessOneTick) {
    struct Case {
        const char* what;
        bool poisonEpisode;
        int backTicks;
    } cases[] = {{"an obstacle", false, 19}, {"the return from the poison episode", true, 29}};
    for (const Case& c : cases) {
        SmallHouse h;
        PlayState s = h.start();
        if (c.poisonEpisode) {
            play::playAfterDead(s);
        } else {
            h.obstacle(kFront + 5, 500, 20, 100);
        }
        std::vector<double> speeds;
        int crashes = 0;
        for (int t = 0; t < 40; ++t) {
            Events ev = play::step(s, h.course, {});
            crashes += ev.crash.has_value();
            speeds.push_back(s.speed);
            if (ev.pushBackOver) break;
        }
        EXPECT_EQ(crashes, c.poisonEpisode ? 0 : 1) << c.what;
        EXPECT_EQ(std::count(speeds.begin(), speeds.end(), -13.5), c.backTicks) << c.what;
        EXPECT_EQ(speeds.back(), 9) << c.what;
        EXPECT_FALSE(s.alreadyHit) << c.what;
        // The first tick still scores the run speed; the ticks thrown back cost distance.
        EXPECT_NEAR(s.scoreDistance, 9 * 0.02 - c.backTicks * 13.5 * 0.02, 1e-9) << c.what;
    }
}

TEST(PlayStep, SafeTimeIgnoresPoisonFor200Ticks) {
    SmallHouse h;
    int poison = h.item(ItemKind::Poison, 3, kFront + 9 * 210);
    PlayState s = h.start();
    play::playAfterDead(s);
    int safe = 0;
    for (int t = 0; t < 200; ++t) safe += play::step(s, h.course, {}).safeTimeTicked;
    EXPECT_EQ(safe, 200);
    EXPECT_FALSE(s.safeTime());
    EXPECT_FALSE(s.spent.test(static_cast<size_t>(poison))) << "met during the safe time and left alone";
    // The same poison met after the safe time costs a life.
    SmallHouse later;
    later.item(ItemKind::Poison, 3, kFront + 5);
    PlayState t = later.start();
    Events ev = play::step(t, later.course, {});
    ASSERT_TRUE(ev.poison.has_value());
    EXPECT_EQ(ev.poison->type, 3);
    EXPECT_EQ(t.LivesLeft, 2);
    EXPECT_EQ(t.FruitInRow, 0);
}

TEST(PlayStep, TheFourthPoisonEndsTheNormalGameButNotTheEasyOne) {
    SmallHouse h;
    h.item(ItemKind::Poison, 2, kFront + 5);
    for (Mode mode : {Mode::Normal, Mode::Easy})
        for (int lives : {3, 2, 1, 0}) {
            PlayState s = h.start(mode);
            s.LivesLeft = lives;
            Events ev;
            // The easy mode creeps the last pixels up to it.
            for (int t = 0; t < 20 && !ev.poison; ++t) ev = play::step(s, h.course, {});
            ASSERT_TRUE(ev.poison.has_value()) << name(mode) << lives;
            EXPECT_EQ(ev.poison->gameOver, mode == Mode::Normal && lives == 0) << name(mode) << lives;
            EXPECT_EQ(s.LivesLeft, std::max(lives - 1, 0)) << name(mode) << lives;
        }
}

TEST(PlayStep, SixCrashesIntoTheSameObstacleMeanStuckUnlessATapCameBetween) {
    // An obstacle right at the hero's front: without a tap he crashes into it again and again.
    // In the easy mode the same rule brings back the guide, and play goes on.
    struct Case {
        Mode mode;
        int tapAfterCrash;  // a tap after that many crashes, 0 for none
        bool stuck;
    } cases[] = {{Mode::Normal, 0, true}, {Mode::Normal, 3, false}, {Mode::Easy, 0, true}, {Mode::Easy, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.mode));
        SmallHouse h;
        int wall = h.obstacle(kFront + 5, 300, 40, 400);
        PlayState s = h.start(c.mode);
        int crashes = 0;
        bool stuck = false;
        // Eight crashes: with a tap after the third, the count starts again and reaches five.
        for (int t = 0; t < 2000 && !stuck && crashes < 8; ++t) {
            bool tap = c.tapAfterCrash != 0 && crashes == c.tapAfterCrash && !play::isJumping(s.motion);
            Events ev = play::step(s, h.course, {tap});
            if (ev.crash) {
                EXPECT_EQ(ev.crash->obstacle, wall);
                ++crashes;
            }
            EXPECT_FALSE(c.mode == Mode::Easy ? ev.stuck : ev.stuckHint);
            EXPECT_FALSE(c.mode == Mode::Easy && ev.paused());
            stuck = ev.stuck || ev.stuckHint;
        }
        EXPECT_EQ(stuck, c.stuck) << "tap after " << c.tapAfterCrash;
        if (c.stuck) {
            EXPECT_EQ(crashes, 7) << "the first crash counts none, six more make it stuck";
            EXPECT_EQ(s.rdyForPause, 0);
        }
    }
}

TEST(PlayStep, TheCountdownCountsTheMillisecondsOfPlay) {
    struct Case {
        double playedMs;
        const char* text;
    } cases[] = {{0, "04:00"},          {999, "04:00"},    {1000, "03:59"},
                 {60 * 1000, "03:00"},  {100500, "02:20"}, {239999, "00:01"},
                 {240000, "00:00"},     {250000, "00:00"}, {59 * 1000.0 / 60, "04:00"} /* 59 ticks */,
                 {999.9999999, "03:59"} /* a sum of 60 ticks */};
    for (const Case& c : cases)
        EXPECT_EQ(play::clockFace(play::clockSeconds(play::kNormalRules.countdownMs - c.playedMs)), c.text)
            << c.playedMs;

    // At one frame tick a tick, the tick that reads 00:00 is the 14400th and wins, once.
    SmallHouse h;
    PlayState s = h.start();
    int ticks = 0;
    Events ev;
    while (!(ev = play::step(s, h.course, {})).timeOver && ticks < 20000) ++ticks;
    EXPECT_EQ(ticks, 4 * 60 * 60) << "the tick that reads 00:00 wins";
    EXPECT_EQ(play::clockFace(play::clockSeconds(ev.timeLeftMs)), "00:00");
    EXPECT_TRUE(s.timeOver);
    EXPECT_FALSE(play::step(s, h.course, {}).timeOver) << "the time-out is raised once";

    // Ticks that stand for more time (frames dropped) count that time: four ticks of 250 ms
    // are a second of play, as sixty ordinary ones are.
    PlayState dropped = h.start(), smooth = h.start();
    for (int t = 0; t < 4; ++t) play::step(dropped, h.course, {.ms = 250});
    for (int t = 0; t < 60; ++t) play::step(smooth, h.course, {});
    EXPECT_EQ(play::clockSeconds(dropped.timeLeftMs), 239);
    EXPECT_EQ(play::clockSeconds(smooth.timeLeftMs), 239);
}

// The searches step untallied, into one kept Events: the same play and the same events, with
// only the score's totals left behind.
TEST(PlayStep, AnUntalliedStepPlaysAsATalliedOne) {
    const auto happened = [](const Events& e) {
        return std::tuple{e.jumped, e.landedOnLedge, e.fell, e.pushBackOver, e.landedOnFloor, e.forward, e.lap};
    };
    for (Mode mode : {Mode::Normal, Mode::Easy}) {
        SmallHouse h;
        h.item(ItemKind::Fruit, 1, 600);
        h.item(ItemKind::Poison, 2, 750);
        h.obstacle(1000, 560, 40, 40);
        PlayState tallied = h.start(mode), searched = tallied;
        int fruit = 0, crashes = 0;
        Events b;
        for (int t = 0; t < 3000 && !tallied.timeOver; ++t) {
            const bool tap = t % 90 == 0;
            const Events a = play::step(tallied, h.course, {.tap = tap});
            play::step(searched, h.course, {.tap = tap, .tallied = false}, b);
            fruit += a.fruit.has_value();
            crashes += a.crash.has_value();
            ASSERT_EQ(happened(a), happened(b)) << name(mode) << " tick " << t;
            ASSERT_EQ(a.fruit.has_value(), b.fruit.has_value()) << name(mode) << " tick " << t;
            ASSERT_EQ(a.crash.has_value(), b.crash.has_value()) << name(mode) << " tick " << t;
            ASSERT_EQ(a.poison.has_value(), b.poison.has_value()) << name(mode) << " tick " << t;
            EXPECT_EQ(b.reached, 0) << "nothing tallied";
            PlayState level = tallied;
            level.scoreDistance = searched.scoreDistance;
            level.totalScore = searched.totalScore;
            ASSERT_EQ(level, searched) << name(mode) << " tick " << t;
            if (a.paused()) play::playAfterDead(tallied), play::playAfterDead(searched);
        }
        EXPECT_GT(fruit, 0) << name(mode);
        EXPECT_GT(crashes, 0) << name(mode);
        EXPECT_GT(tallied.totalScore, searched.totalScore) << name(mode) << ": the distance is counted only tallied";
    }
}

TEST(PlayStep, EachLapResetsTheItemsAndSpeedsUpToTheLastLapSpeedOfItsMode) {
    struct Case {
        Mode mode;
        std::vector<double> speeds;  // the first lap's, then after each lap
    } cases[] = {{Mode::Normal, {9, 10, 11, 12, 13, 13, 13}}, {Mode::Easy, {6, 6, 7, 7, 8, 8, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.mode));
        SmallHouse h;
        int fruit = h.item(ItemKind::Fruit, 0, kFront + 300);
        PlayState s = h.start(c.mode);
        std::vector<double> lapSpeeds{s.speed};
        int collectedInLap = 0;
        for (int t = 0; t < 5000 && lapSpeeds.size() < c.speeds.size(); ++t) {
            Events ev = play::step(s, h.course, {});
            collectedInLap += ev.fruit.has_value();
            if (ev.lap) {
                lapSpeeds.push_back(s.speed);
                EXPECT_FALSE(s.spent.test(static_cast<size_t>(fruit))) << "lap " << lapSpeeds.size();
                EXPECT_EQ(s._currFrame, 0);
                EXPECT_GT(collectedInLap, 0) << "lap " << lapSpeeds.size();
                collectedInLap = 0;
            }
        }
        EXPECT_EQ(lapSpeeds, c.speeds);
    }
}

TEST(PlayStep, TheEasyModeWarnsOfPoisonShiesAwayFromItInTheAirAndReachesFarther) {
    struct Case {
        const char* what;
        std::function<void(SmallHouse&)> put;  // the room
        std::function<void(PlayState&)> from;  // the boy, after a new game
        int ticks;
        bool poisonNormal, poisonEasy;  // poison touched within the ticks
        bool shied;                     // in the easy mode: a hop, or thrown back when rising
        bool thrownBack;
    } cases[] = {
        {"poison on the floor 80 px ahead, no tap: the easy mode creeps towards it",
         [](SmallHouse& h) { h.item(ItemKind::Poison, 1, kFront + 50 + 80); }, [](PlayState&) {}, 40, true, false,
         false, false},
        {"falling onto poison", [](SmallHouse& h) { h.item(ItemKind::Poison, 1, kFront); },
         [](PlayState& s) { s.motion = HeroMotion::Falling, s.heroY = 600, s.jumpSpeed = 10, s.onGround = false; }, 1,
         true, false, true, false},
        {"landing on the floor at poison", [](SmallHouse& h) { h.item(ItemKind::Poison, 1, kFront, 620); },
         [](PlayState& s) { s.motion = HeroMotion::Falling, s.heroY = 640, s.jumpSpeed = 20, s.onGround = false; }, 2,
         true, false, true, false},
        {"rising into poison", [](SmallHouse& h) { h.item(ItemKind::Poison, 1, kFront, 400); },
         [](PlayState& s) {
             s.motion = HeroMotion::Rising, s.heroY = 600, s.jumpHeightLimit = 400, s.jumpSpeed = -20;
             s.onGround = false;
         },
         1, true, false, true, true},
    };
    for (const Case& c : cases)
        for (Mode mode : {Mode::Normal, Mode::Easy}) {
            SCOPED_TRACE(std::string(c.what) + ", " + name(mode));
            SmallHouse h;
            c.put(h);
            PlayState s = h.start(mode);
            c.from(s);
            bool poison = false, hop = false, waited = false;
            for (int t = 0; t < c.ticks; ++t) {
                const double x = s.leftX;
                const Events ev = play::step(s, h.course, {});
                poison = poison || ev.poison.has_value();
                hop = hop || ev.hop;
                if (ev.waiting) {
                    waited = true;
                    EXPECT_EQ(x - s.leftX, 1) << "a creep of one a tick";
                }
            }
            EXPECT_EQ(poison, mode == Mode::Easy ? c.poisonEasy : c.poisonNormal);
            EXPECT_EQ(hop, mode == Mode::Easy && c.shied);
            EXPECT_EQ(waited, mode == Mode::Easy && !c.shied);
            EXPECT_EQ(s.alreadyHit, mode == Mode::Easy && c.thrownBack);
        }
    // Creeping towards poison, a tap jumps over it.
    SmallHouse creep;
    creep.item(ItemKind::Poison, 1, kFront + 50 + 80);
    PlayState s = creep.start(Mode::Easy);
    for (int t = 0; t < 100; ++t) EXPECT_FALSE(play::step(s, creep.course, {t == 5}).poison) << t;
    // Fruit 40 px above the running boy's front box is reached in the easy mode only.
    SmallHouse high;
    high.item(ItemKind::Fruit, 2, kFront + 30, 651 - 190 - 20 - 40);
    for (Mode mode : {Mode::Normal, Mode::Easy}) {
        PlayState f = high.start(mode);
        bool fruit = false;
        for (int t = 0; t < 20; ++t) fruit = play::step(f, high.course, {}).fruit.has_value() || fruit;
        EXPECT_EQ(fruit, mode == Mode::Easy) << name(mode);
    }
}

TEST(PlayStep, StatesThatDifferInAnyItemOrObstacleDiffer) {
    SmallHouse h;
    PlayState a = h.start();
    PlayState b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(play::PlayStateHash{}(a), play::PlayStateHash{}(b));
    b.spent.set(100);
    EXPECT_NE(a, b);
    b = a;
    b._lastObject = 1021;  // no folding of the last obstacle into a small number
    a._lastObject = 0;
    EXPECT_NE(a, b);
}

// The game screen over whole games, with taps at chosen moments: poison episodes, stuck
// pauses, laps, the time-out and new games. After every tick it shows the state of play: the
// hero where he is, the pair of scenes where they are, and each item collected or not.
class TheScreenShowsThePlay : public GameFixture {
protected:
    InGame* game = nullptr;
    std::uint32_t seed = 12345;

    bool nextTap() {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 24) < 9;  // about one tick in 28
    }
    void expectShown(long tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        const PlayState& state = main->session().state;
        ASSERT_EQ(game->hero->y(), state.heroY);
        const GameBackground& bg = *game->bg;
        ASSERT_EQ(bg._arr[0]->layer, state.left);
        ASSERT_EQ(bg._arr[1]->layer, state.right);
        ASSERT_EQ(bg._arr[0]->x(), state.leftX);
        ASSERT_EQ(bg._arr[1]->x(), state.rightX);
        ASSERT_TRUE(bg._arr[0]->visible() && bg._arr[1]->visible());
        for (int scene : {state.left, state.right}) {
            const BgLayer* shown = bg._arrBgs[static_cast<size_t>(scene)];
            const play::CourseScene& c = game->course->scenes[static_cast<size_t>(scene)];
            for (size_t i = 0; i < c.items().size(); ++i)
                ASSERT_EQ(shown->_itemArr[i]->active(), !state.spent.test(static_cast<size_t>(c.items()[i].id)))
                    << "scene " << scene << " item " << i;
        }
        ASSERT_EQ(game->hero->picture() == "crash", state.alreadyHit && game->hero->picture() != "jump")
            << "thrown back: the crash picture, unless in the air";
    }
    // A press whose frame is the next of the loop (the game resumes in it and ticks).
    void tapBeforeNextTick(const char* name) {
        engine::DisplayObject* o = star->automation().findPressable(name);
        ASSERT_NE(o, nullptr) << name;
        engine::Rect r = o->stageBounds();
        star->input().push(1, engine::TouchPhase::Began, {r.x + r.width / 2, r.y + r.height / 2});
        star->input().push(1, engine::TouchPhase::Ended, {r.x + r.width / 2, r.y + r.height / 2});
    }
};

TEST_F(TheScreenShowsThePlay, OverWholeGames) {
    startGame();
    game = main->screen<InGame>();
    int poisons = 0, stucks = 0, laps = 0, games = 1, wins = 0;
    for (long tick = 0; tick < 40000 && games <= 3; ++tick) {
        // Long stretches without taps get the hero stuck at obstacles now and then.
        const bool calm = (tick / 600) % 4 == 3;
        if (!calm && nextTap()) game->playerJumpTap();
        const int livesBefore = main->session().state.LivesLeft, slotBefore = main->session().state._currFrame;
        star->tick();
        if (main->session().overlayShown()) {
            ++stucks;
            tapBeforeNextTick("continueBtn");
            continue;
        }
        if (visibleScreen() == "HitPoison") {
            ++poisons;
            EXPECT_EQ(main->session().state.LivesLeft, livesBefore - 1);
            press("Videre");
            press("Videre");
            tapBeforeNextTick("Videre");
            continue;
        }
        if (visibleScreen() == "GameOver" || visibleScreen() == "GameWin") {
            wins += visibleScreen() == "GameWin";
            ++games;
            ticks(60);
            press("Spil igen");
            ticks(60);
            press("Start spil");
            ASSERT_EQ(visibleScreen(), "InGame");
            expectShown(tick);
            if (games == 3) {
                // The last game ignores poison, so that it runs through laps to the time-out.
                main->session().state.safeTimeCount = 1 << 30;
            }
            continue;
        }
        ASSERT_EQ(visibleScreen(), "InGame") << "tick " << tick;
        const PlayState& state = main->session().state;
        laps += state._currFrame == 0 && slotBefore != 0 && state._round > 0;
        expectShown(tick);
    }
    EXPECT_GT(poisons, 0);
    EXPECT_GT(stucks, 0);
    EXPECT_GT(laps, 0);
    EXPECT_GT(wins, 0);
    EXPECT_GT(games, 2);
}

}  // namespace
