#include <algorithm>
#include <cmath>
#include <functional>

#include "GameFixture.h"
#include "ScreenReading.h"
#include "Sounds.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Picture.h"
#include "engine/Quad.h"
#include "engine/TextField.h"
#include "events/EasyModeSetting.h"
#include "events/NavigationEvent.h"
#include "objects/BgLayer.h"
#include "objects/CloudItem.h"
#include "objects/GameBackground.h"
#include "objects/Hero.h"
#include "objects/ItemFruit.h"
#include "objects/ItemPoison.h"
#include "objects/Lives.h"
#include "objects/NaviGuide.h"
#include "objects/ShownNumber.h"
#include "objects/pauseSplash.h"
#include "play/Step.h"
#include "screens/InGame.h"
#include "screens/Welcome.h"
#include "screens/gameIntro.h"

namespace {
class PlayTest : public GameFixture {
protected:
    InGame* game = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        startGame();
        game = main->screen<InGame>();
    }
    // The first obstacle of the house brought to the boy's front: the next tick crashes.
    void obstacleNextTick() {
        const play::Course& course = *game->course;
        for (int slot = course.firstSlot; slot < course.endSlot; ++slot) {
            const play::CourseScene& scene = course.scenes[static_cast<size_t>(course.sceneAt(slot))];
            if (scene.obstacles.empty()) continue;
            placeSlot(slot, play::heroX + 10 - scene.obstacles[0].x);
            return;
        }
    }
    // The house back at its start, where nothing meets the boy for a while.
    void quietStart() { placeSlot(0, 0); }
    void placeSlot(int slot, double leftX) {
        play::PlayState& s = main->session().state;
        const play::Course& course = *game->course;
        s._currFrame = slot;
        s.left = course.sceneAt(slot);
        s.right = course.sceneAt(course.nextSlot(slot));
        s.leftX = leftX;
        s.rightX = leftX + play::kSceneWidth;
        s.ActiveFrame = 0;
    }
};

// The same, with the easy mode chosen before the game.
class EasyPlayTest : public PlayTest {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        EasyModeSetting::setEasy(true);
        startGame();
        game = main->screen<InGame>();
    }
    // The n-th poison on the floor of the house brought to the running boy's front: the next
    // tick touches it (the easy mode shies away from poison met in the air).
    void floorPoisonNextTick(int n) {
        const play::Course& course = *game->course;
        for (int slot = course.firstSlot; slot < course.endSlot; ++slot)
            for (const play::CourseItem& item : course.scenes[static_cast<size_t>(course.sceneAt(slot))].items) {
                if (item.kind != play::ItemKind::Poison || item.y + 10 < play::groundYpos || n-- > 0) continue;
                placeSlot(slot, play::heroX - item.x);
                main->session().state.heroY = play::groundYpos;
                main->session().state.alreadyHit = false;
                main->session().state.spent.reset(static_cast<size_t>(item.id));
                return;
            }
        FAIL() << "not so many poisons on the floor";
    }
};
}  // namespace

TEST_F(EasyPlayTest, TheGuideStaysUntilTheFirstTapAndComesBackInsteadOfThePause) {
    ASSERT_TRUE(game->easy());
    ticks(400);
    EXPECT_TRUE(main->session().guide.shown) << "past the first scene, still there";
    game->playerJumpTap();
    ticks(1);
    EXPECT_FALSE(main->session().guide.shown);
    ticks(60);  // down again
    obstacleNextTick();
    for (int i = 0; i < 2000 && !main->session().guide.shown; ++i) ticks(1);
    EXPECT_TRUE(main->session().guide.shown) << "running into the same obstacle again and again";
    EXPECT_FALSE(game->pauseOverlay->visible());
    EXPECT_FALSE(main->session().paused()) << "play goes on";
}

TEST_F(EasyPlayTest, FourPoisonsRunTheirEpisodesAndTheGameGoesOnToTheEndOfTheCountdown) {
    for (int episode = 0; episode < 4; ++episode) {
        floorPoisonNextTick(episode);
        ticks(1);
        ASSERT_EQ(visibleScreen(), "HitPoison") << episode;
        press("Videre");
        press("Videre");
        quietStart();
        press("Videre");
        EXPECT_EQ(visibleScreen(), "InGame") << episode;
        EXPECT_EQ(main->session().state.LivesLeft, std::max(2 - episode, 0));
        quietStart();
        ticks(400);
        EXPECT_FALSE(main->session().state.safeTime());
    }
    for (Lives* l : game->lives) EXPECT_TRUE(l->used());
    main->session().state.timeLeftMs = 0;
    ticks(1);
    EXPECT_EQ(visibleScreen(), "GameWin");
}

TEST_F(PlayTest, AJumpFromTheFloorFollowsItsStepsAndLandsOnThe32ndTick) {
    ASSERT_EQ(game->hero->y(), 651);
    ASSERT_TRUE(game->playerJumpTap());
    EXPECT_FALSE(game->playerJumpTap()) << "one tap waits for the tick";
    std::vector<int> expected;
    for (int i = 0; i < 11; ++i) expected.push_back(-20);
    for (int step : {-16, -13, -10, -8, -7, 7, 10, 14, 20}) expected.push_back(step);
    std::vector<int> seen;
    double last = game->hero->y();
    int ticksToLand = 0;
    do {
        ticks(1);
        if (ticksToLand == 0) {
            EXPECT_FALSE(game->playerJumpTap()) << "no jump during a jump";
        }
        ++ticksToLand;
        seen.push_back(static_cast<int>(game->hero->y() - last));
        last = game->hero->y();
    } while (play::isJumping(main->session().state.motion) && ticksToLand < 60);
    ASSERT_GE(seen.size(), expected.size());
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(651 - 377, 274);
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), -20);
    EXPECT_EQ(ticksToLand, 32);
    EXPECT_EQ(game->hero->y(), 651);
    EXPECT_EQ(game->hero->picture(), "run");
    EXPECT_NEAR(main->session().state.jumpSpeed, 20.141, 0.001);
}

TEST_F(PlayTest, AnObstacleThrowsTheHeroBackFor19TicksAndCostsDistance) {
    ticks(5);
    double start = main->session().state.scoreDistance;
    obstacleNextTick();
    ticks(1);
    EXPECT_EQ(game->hero->picture(), "crash");
    std::vector<double> speeds = {main->session().state.speed};
    std::vector<double> lefts = {game->bg->_arr[0]->x()};
    for (int i = 0; i < 19; ++i) {
        ticks(1);
        speeds.push_back(main->session().state.speed);
        lefts.push_back(game->bg->_arr[0]->x());
    }
    EXPECT_EQ(std::count(speeds.begin(), speeds.end(), -13.5), 19);
    EXPECT_EQ(speeds.back(), 9);
    EXPECT_EQ(lefts[18] - lefts[0], 18 * 13) << "the house shown scrolls back 13 a tick";
    EXPECT_FALSE(main->session().state.alreadyHit);
    EXPECT_EQ(game->hero->picture(), "run");
    // The crash tick still scores the run speed; the 19 ticks after it score the push-back.
    EXPECT_NEAR(main->session().state.scoreDistance, start + 9 * 0.02 - 5.13, 1e-9);
}

TEST_F(PlayTest, SixRepeatedCrashesIntoTheSameObstacleOpenThePause) {
    obstacleNextTick();
    for (int i = 0; i < 1000 && !game->pauseOverlay->visible(); ++i) ticks(1);
    EXPECT_TRUE(game->pauseOverlay->visible()) << "running into the same obstacle again and again";
    EXPECT_EQ(main->session().pause, play::Pause::Stuck);
    EXPECT_EQ(main->session().state.rdyForPause, 0);
    game->myUnPauseGame();
    for (int i = 0; i < 1000 && main->session().state.rdyForPause < 3; ++i) ticks(1);
    ASSERT_EQ(main->session().state.rdyForPause, 3);
    ASSERT_TRUE(game->playerJumpTap());
    ticks(1);
    EXPECT_LE(main->session().state.rdyForPause, 1) << "a tap starts the count again";
}

TEST_F(PlayTest, ThreeEpisodesThenTheFourthPoisonEndsTheGame) {
    for (int episode = 0; episode < 3; ++episode) {
        poisonNextTick(episode);
        ticks(1);
        EXPECT_EQ(visibleScreen(), "HitPoison") << episode;
        EXPECT_EQ(main->session().pause, play::Pause::Episode);
        EXPECT_EQ(main->session().state.whichPoison, episode);
        press("Videre");
        press("Videre");
        quietStart();
        press("Videre");
        EXPECT_EQ(visibleScreen(), "InGame");
        EXPECT_EQ(main->session().state.LivesLeft, 2 - episode);
        EXPECT_EQ(main->session().state.safeTimeCount, 200 - 1) << "200 from the resume, one tick played since";
        EXPECT_EQ(main->session().state.heroXcrashMovement, 30);
        EXPECT_TRUE(main->session().state.safeTime());
        poisonNextTick(3);
        ticks(1);
        EXPECT_EQ(visibleScreen(), "InGame") << "safe time ignores poison";
        EXPECT_EQ(main->session().state.LivesLeft, 2 - episode);
        quietStart();
        ticks(200);
        EXPECT_FALSE(main->session().state.safeTime());
        EXPECT_EQ(game->hero->alpha(), 1);
    }
    ticks(20);
    for (Lives* l : game->lives) EXPECT_TRUE(l->used());
    poisonNextTick(4);
    ticks(1);
    EXPECT_EQ(visibleScreen(), "GameOver");
    EXPECT_EQ(main->session().state.LivesLeft, 0);
    EXPECT_EQ(main->session().pause, play::Pause::Ended);
}

TEST_F(PlayTest, TheTimeOutWinsTheGameOnce) {
    ticks(10);
    main->session().state.timeLeftMs = 0;
    ticks(1);
    EXPECT_EQ(visibleScreen(), "GameWin");
    EXPECT_EQ(game->timeTxt->text(), "00:00");
    EXPECT_TRUE(main->session().state.timeOver);
    EXPECT_EQ(main->session().pause, play::Pause::Ended);
    EXPECT_EQ(main->lastGame().totalPoints, static_cast<int>(main->session().state.totalScore));
    EXPECT_EQ(main->lastGame().livesLeft, main->session().state.LivesLeft);
    int wins = 0;
    main->addEventListener(NavigationEvent::CHANGE_SCREEN, [&](engine::Event& e) {
        if (static_cast<NavigationEvent&>(e).params.id == "gameWin") ++wins;
    });
    play::setPause(main->session(), play::Pause::None);  // even if play ran on, the time-out is raised only once
    ticks(3);
    EXPECT_EQ(wins, 0);
}

TEST_F(PlayTest, PausingStopsTheClockAndTheMusicAndContinuingResumes) {
    ticks(60);
    EXPECT_TRUE(Sounds::isPlaying());
    std::string before = game->timeTxt->text();
    press("pauseBtn");
    EXPECT_TRUE(main->session().paused());
    EXPECT_FALSE(Sounds::isPlaying());
    EXPECT_EQ(game->hero->picture(), "standing");
    const double x = game->bg->_arr[0]->x();
    const double left = main->session().state.timeLeftMs;
    ticks(300);
    EXPECT_EQ(game->timeTxt->text(), before);
    EXPECT_EQ(main->session().state.timeLeftMs, left);
    EXPECT_EQ(game->bg->_arr[0]->x(), x) << "the house stands still";
    press("continueBtn");
    EXPECT_FALSE(main->session().paused());
    EXPECT_EQ(game->hero->picture(), "run");
    EXPECT_TRUE(Sounds::isPlaying());
    ticks(1);
    EXPECT_EQ(game->timeTxt->text(), before);
    // Muting in the overlay stops the music; unmuting brings it back only on continue.
    press("pauseBtn");
    ASSERT_TRUE(game->pauseOverlay->visible()) << "btn=" << game->pauseBtn->visible();
    EXPECT_EQ(main->session().pause, play::Pause::Player);
    press("soundBtn");
    EXPECT_TRUE(Sounds::muted());
    EXPECT_FALSE(game->pauseOverlay->soundOn->visible());
    press("soundBtn");
    EXPECT_FALSE(Sounds::muted());
    EXPECT_FALSE(Sounds::isPlaying());
    press("continueBtn");
    EXPECT_TRUE(Sounds::isPlaying());
}

TEST_F(PlayTest, GoingToTheBackgroundDuringPlayPausesTheGame) {
    ticks(30);
    star->notifyDeactivate();
    EXPECT_FALSE(star->running());
    star->notifyActivate();
    EXPECT_TRUE(star->running());
    EXPECT_EQ(main->session().pause, play::Pause::Background);
    EXPECT_TRUE(game->pauseOverlay->visible());
    EXPECT_FALSE(Sounds::isPlaying());
    ticks(1);
    EXPECT_TRUE(game->pauseOverlay->visible()) << "it waits for the player";
}

TEST_F(PlayTest, TheGuideShowsOnTheFirstSceneAndGoesWithTheFirstStep) {
    EXPECT_TRUE(main->session().guide.shown);
    EXPECT_TRUE(game->guide->visible());
    ticks(140);
    EXPECT_FALSE(main->session().guide.shown);
    ticks(30);
    EXPECT_FALSE(game->guide->visible());
}

// A child who cannot read hears the hint in the first game of a run (only then: the second
// game's guide is silent, and muted it is silent too), and sees the finger and the arrow beside
// the boy, wholly on the stage, at every tick they show.
TEST_F(PlayTest, TheGuideSpeaksInTheFirstGameAndStandsBesideTheBoyOnTheStage) {
    auto hints = [] {
        auto played = engine::AudioSystem::takeLog().played;
        return std::count(played.begin(), played.end(), "gameJumpHint");
    };
    EXPECT_EQ(hints(), 1) << "the first game's guide speaks";
    const engine::Rect boy = game->hero->stageBounds();
    for (int tick = 0; tick < 170; ++tick) {
        for (engine::Picture* part : {game->guide->arrow, game->guide->finger}) {
            if (!part->visible() || part->alpha() == 0 || !game->guide->visible()) continue;
            const engine::Rect b = part->stageBounds();
            ASSERT_TRUE(b.x >= 0 && b.y >= 0 && b.right() <= reading::kW && b.bottom() <= reading::kH)
                << part->name() << " leaves the stage at tick " << tick;
            ASSERT_LE(b.right(), boy.x) << part->name() << " over the boy at tick " << tick;
            ASSERT_LT(boy.x - b.right(), 100) << part->name() << " far from the boy at tick " << tick;
            ASSERT_LT(b.y, boy.bottom()) << part->name() << " below the boy at tick " << tick;
        }
        ticks(1);
    }
    game->ResetGame();
    ticks(2);
    EXPECT_TRUE(main->session().guide.shown) << "the second game has its guide";
    EXPECT_EQ(hints(), 0) << "but it does not speak again";

    Sounds::setMuted(true);
    game->guide->initialize(true);
    EXPECT_EQ(hints(), 0) << "muted";
}

TEST(ScoreText, SixDigits) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0, "000000"},      {42, "000042"},     {950, "000950"},
                 {123456, "123456"}, {999999, "999999"}, {1234567, "234567"}};
    for (const Case& c : cases) EXPECT_EQ(InGame::showScoreText(c.value), c.text) << c.value;
}

// The HUD formats a number only when it changes; the first one always shows.
TEST(ScoreText, AShownNumberIsFormattedOncePerChange) {
    static int formatted;
    formatted = 0;
    engine::TextField field(100, 20, "-");
    ShownNumber shown(field, [](long long v) {
        ++formatted;
        return InGame::showScoreText(v);
    });
    for (long long v : {0, 0, 0, 7, 7, 8, 8, 8}) shown.show(v);
    EXPECT_EQ(field.text(), "000008");
    EXPECT_EQ(formatted, 3);
}

TEST_F(GameFixture, HeroPictureFollowsWhatHappens) {
    Hero hero;
    // The rows are one sequence on the same hero, so each picture depends on the rows before it
    // and their order matters. Freezing shows him standing only from the run; a crash or jump
    // picture stays.
    struct Step {
        std::function<void(Hero&)> happens;
        const char* picture;
    } steps[] = {
        {[](Hero& h) { h.showCrash(); }, "crash"},     {[](Hero& h) { h.setFreeze(true); }, "crash"},
        {[](Hero& h) { h.setFreeze(false); }, "run"},  // the first unfreeze shows the run (it starts remembered)
        {[](Hero& h) { h.showCrash(); }, "crash"},     {[](Hero& h) { h.showLanded(true); }, "crash"},
        {[](Hero& h) { h.showRun(); }, "run"},         {[](Hero& h) { h.showJump(); }, "jump"},
        {[](Hero& h) { h.showLanded(false); }, "run"}, {[](Hero& h) { h.setFreeze(true); }, "standing"},
        {[](Hero& h) { h.setFreeze(false); }, "run"},  {[](Hero& h) { h.setFreeze(false); }, "run"},
        {[](Hero& h) { h.showJump(); }, "jump"},       {[](Hero& h) { h.setFreeze(true); }, "jump"},
        {[](Hero& h) { h.setFreeze(false); }, "jump"}, {[](Hero& h) { h.showNewGame(); }, "run"},
    };
    for (const Step& s : steps) {
        s.happens(hero);
        EXPECT_EQ(hero.picture(), s.picture);
    }
    // The front box leaves out 10 at the top and 24 at the feet: a run picture 200 high gives a
    // box of 166.
    EXPECT_DOUBLE_EQ(hero.rgt->stageBounds().height, hero.runHeight() - 34);
    EXPECT_DOUBLE_EQ(hero.btm->x(), -39);
}

TEST_F(PlayTest, EndingFromThePauseLeavesNothingBehindForTheNextGame) {
    ticks(20);
    // Left in the middle of a streak and of the safe time after an episode.
    poisonNextTick(1);
    ticks(1);
    press("Videre");
    press("Videre");
    quietStart();
    press("Videre");
    main->session().state.FruitInRow = 2;
    main->session().state.PrevFruit = 2;
    ASSERT_TRUE(main->session().state.safeTime());
    ticks(40);
    press("pauseBtn");
    press("endgameBtn");
    EXPECT_EQ(visibleScreen(), "Welcome");
    EXPECT_EQ(main->lastGame().totalPoints, 0);
    raiseChangeScreen(*main->screen<Welcome>(), "playIntro");
    raiseChangeScreen(*main->screen<gameIntro>(), "play");
    ticks(1);
    EXPECT_FALSE(game->pauseOverlay->visible());
    EXPECT_FALSE(main->session().paused());
    EXPECT_FALSE(main->session().state.safeTime());
    EXPECT_EQ(main->session().state.safeTimeCount, 0);
    EXPECT_EQ(main->session().state.FruitInRow, 0) << "the new game's first fruit starts a streak";
    EXPECT_EQ(game->hero->alpha(), 1);
    poisonNextTick(0);
    ticks(1);
    EXPECT_EQ(visibleScreen(), "HitPoison") << "the new game's first poison counts";
    press("Videre");
    press("Videre");
    press("Videre");
    // The ended game's wait for "continue" is gone: after this game's continue nothing waits.
    press("pauseBtn");
    press("continueBtn");
    EXPECT_FALSE(main->session().paused());
    EXPECT_FALSE(game->pauseOverlay->hasEventListener(pauseSplash::CONTINUE));
}

TEST_F(PlayTest, ACrashPuffReplayedWhileTheLastRunsStartsAgainFromItsStart) {
    struct Puff {
        CloudItem* cloud;
        double toRotation, toScale, seconds;
    };
    // At 60 ticks a second the puffs last 18, 24 and 30 ticks. The gaps below fall on each of
    // these ends, and on one tick either side of the longest.
    const Puff puffs[3] = {
        {game->HitCloud1, 2, 0.2, 0.3}, {game->HitCloud2, -7, 0.3, 0.4}, {game->HitCloud3, 7, 0.5, 0.5}};
    // Ticks between the two crashes: while every puff runs, as the first ends, as the
    // longest ends, and after all have ended.
    for (int gap : {1, 10, 18, 24, 29, 30, 31, 45}) {
        SCOPED_TRACE("second crash " + std::to_string(gap) + " ticks after the first");
        game->heroCrashCloud(game->hero->y());
        ticks(gap);
        // A height other than the first puff's, so a puff that kept its old start would show in y.
        const double x = game->hero->x(), y = 500;  // the second puff starts where the hero is now
        game->heroCrashCloud(y);
        ticks(2);  // a tween set up between ticks first moves in the second
        for (const Puff& p : puffs) {
            // One tick into a linear tween from its start values.
            double r = 1.0 / 60 / p.seconds;
            engine::Container* h = p.cloud->holder;
            EXPECT_TRUE(h->visible());
            // For HitCloud1 r is 1/18: alpha is about 0.944, x 7.78 past its start and the scale
            // 0.956. A first tween still running would pull these off.
            EXPECT_NEAR(h->alpha(), 1 - r, 1e-6);
            EXPECT_NEAR(h->x(), std::trunc(x + 30) + 140 * r, 1e-6);
            EXPECT_NEAR(h->y(), std::trunc(y - 30), 1e-6);
            EXPECT_NEAR(h->scaleX(), 1 + (p.toScale - 1) * r, 1e-6);
        }
        // Outlasts the longest puff, so the next gap starts with nothing running.
        ticks(60);
    }
}

namespace {
// Where a pop-up's glyphs are on the stage, or nothing while it is transparent.
engine::Rect glyphs(const ItemFruit* f) {
    const engine::TextField* p = f->popup();
    if (p->alpha() < 0.05) return engine::Rect{};
    engine::Rect tb = p->textBounds();
    engine::Point a = p->localToGlobal({tb.x, tb.y}), b = p->localToGlobal({tb.right(), tb.bottom()});
    return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
}  // namespace

// Points never stand on the boy, who is where the eye is, nor slide under the HUD: fruit
// collected at his front on the floor, on furniture and high on a shelf, one alone and two
// close together (the second in the other lane), the widest points too.
TEST_F(PlayTest, PointsRiseBesideTheBoyAndBelowTheHud) {
    const double hud = game->pauseBtn->stageBounds().bottom();
    for (double y : {140.0, 240.0, 420.0, 600.0}) {
        SCOPED_TRACE("fruit at y " + std::to_string(y));
        std::vector<ItemFruit*> pair;
        for (int k = 0; k < 2; ++k) {
            auto* f = static_cast<ItemFruit*>(game->bg->_arrBgs[11]->_itemArr.at(static_cast<size_t>(k)));
            f->reset();
            const engine::Rect boy = game->hero->stageBounds();
            const engine::Point at = f->parent()->globalToLocal({boy.right() - 20 + 40 * k, y});
            f->setPosition(at.x, at.y);
            pair.push_back(f);
            game->showFruit({f->itemType(), 100, 10, 11, k, 0});
            ticks(3);
        }
        for (int t = 0; t < 90; ++t) {
            const engine::Rect boy = game->hero->stageBounds();
            for (ItemFruit* f : pair) {
                const engine::Rect g = glyphs(f);
                if (g.width <= 0) continue;
                ASSERT_FALSE(g.overlaps(boy)) << f->popup()->text() << " over the boy at tick " << t;
                ASSERT_GE(g.y, hud) << f->popup()->text() << " under the HUD at tick " << t;
            }
            ticks(1);
        }
    }
}

TEST_F(PlayTest, PointsOfFruitSideBySideRiseApart) {
    struct Case {
        double apart;  // between the two fruit
        int after;     // ticks between collecting them
    };
    for (const Case& c : {Case{60, 1}, Case{60, 7}, Case{100, 11}, Case{0, 30}, Case{180, 20}}) {
        SCOPED_TRACE("fruit " + std::to_string(c.apart) + " apart, " + std::to_string(c.after) + " ticks between");
        // A row of three fruit (a peach, a strawberry and an orange of scene 11), collected one
        // after another.
        std::vector<ItemFruit*> row;
        for (int k = 0; k < 3; ++k) {
            auto* f = static_cast<ItemFruit*>(game->bg->_arrBgs[11]->_itemArr.at(static_cast<size_t>(k)));
            f->reset();
            f->setPosition(500 + c.apart * k, 400);
            row.push_back(f);
        }
        for (size_t k = 0; k < row.size(); ++k) {
            const int kind = row[k]->itemType();
            game->showFruit({kind, row[k]->fruitPoints(), 1, 11, static_cast<int>(k), 0});
            ticks(c.after);
        }
        for (int t = 0; t < 90; ++t) {
            for (size_t i = 0; i < row.size(); ++i) {
                for (size_t j = i + 1; j < row.size(); ++j) {
                    engine::Rect a = glyphs(row[i]), b = glyphs(row[j]);
                    ASSERT_FALSE(a.width > 0 && b.width > 0 && a.overlaps(b))
                        << row[i]->popup()->text() << " and " << row[j]->popup()->text() << " meet";
                }
            }
            ticks(1);
        }
    }
}

TEST_F(PlayTest, TheRunningBoysFrontIsTheFrontOfHisRightBox) {
    // Obstacles crash him when their rectangle meets his right box: his drawing must reach
    // about as far, so that the crash comes as his picture meets the obstacle's picture.
    Hero& hero = *game->hero;
    const double front = hero.rgt->stageBounds().right();
    engine::DisplayObject* run = nullptr;
    for (engine::DisplayObject* c : hero.children())
        if (c->name() == "heroAnim") run = c;
    ASSERT_NE(run, nullptr);
    reading::Camera camera;
    // Every picture of the run cycle, as the animation shows them one after another.
    for (int t = 0; t < 20; ++t, ticks(1)) {
        ASSERT_TRUE(run->visible() && !play::isJumping(main->session().state.motion));
        reading::Raster drawn = camera.alone(*run);
        int rightmost = -1;
        for (int y = 0; y < reading::kH; ++y)
            for (int x = 0; x < reading::kW; ++x)
                if (drawn.alpha(x, y) >= 128) rightmost = std::max(rightmost, x);
        ASSERT_GE(rightmost, 0);
        EXPECT_NEAR(rightmost + 1, front, 4) << t << " ticks on";
    }
}
