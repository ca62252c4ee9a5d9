#include <cmath>

#include "GameFixture.h"
#include "ScreenReading.h"
#include "engine/Button.h"
#include "engine/Quad.h"
#include "engine/TextField.h"
#include "events/NavigationEvent.h"
#include "objects/BgLayer.h"
#include "objects/CloudItem.h"
#include "objects/GameBackground.h"
#include "objects/Hero.h"
#include "objects/ItemFruit.h"
#include "objects/ItemPoison.h"
#include "objects/Lives.h"
#include "objects/NaviGuide.h"
#include "objects/TimeCount.h"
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
        game = main->screenInGame;
    }
    // Items made here live as long as the test, outside any scene.
    ItemFruit* fruit(int kind) {
        holder.push_back(std::make_unique<ItemFruit>(kind));
        return static_cast<ItemFruit*>(holder.back().get());
    }
    ItemPoison* poison(int kind) {
        holder.push_back(std::make_unique<ItemPoison>(kind));
        return static_cast<ItemPoison*>(holder.back().get());
    }
    std::vector<std::unique_ptr<engine::DisplayObject>> holder;
};
}  // namespace

TEST_F(PlayTest, AJumpFromTheFloorFollowsItsStepsAndLandsOnThe32ndTick) {
    ASSERT_EQ(game->hero->y(), 651);
    ASSERT_TRUE(game->playerJumpTap());
    EXPECT_FALSE(game->playerJumpTap()) << "no jump during a jump";
    std::vector<int> expected;
    for (int i = 0; i < 11; ++i) expected.push_back(-20);
    for (int step : {-16, -13, -10, -8, -7, 7, 10, 14, 20}) expected.push_back(step);
    std::vector<int> seen;
    double last = game->hero->y();
    int ticksToLand = 0;
    while (game->hero->isJumping() && ticksToLand < 60) {
        ticks(1);
        ++ticksToLand;
        seen.push_back(static_cast<int>(game->hero->y() - last));
        last = game->hero->y();
    }
    ASSERT_GE(seen.size(), expected.size());
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(651 - 377, 274);
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), -20);
    EXPECT_EQ(ticksToLand, 32);
    EXPECT_EQ(game->hero->y(), 651);
    EXPECT_EQ(game->hero->picture(), "run");
    EXPECT_NEAR(game->jumpSpeed, 20.141, 0.001);
}

TEST_F(PlayTest, FruitStreaksMultiplyThe3rd5thAnd10thFruitOfAKind) {
    game->PrevFruit = 5;
    game->FruitInRow = 0;
    double before = game->scorePoints;
    std::vector<double> gains;
    for (int i = 0; i < 5; ++i) {
        double s = game->scorePoints;
        game->collectFruit(fruit(0));
        gains.push_back(game->scorePoints - s);
    }
    EXPECT_EQ(gains, (std::vector<double>{15, 15, 45, 15, 75})) << "apples: 1, 1, 3, 1 and 5 times";
    game->collectFruit(fruit(1));
    EXPECT_EQ(game->FruitInRow, 1) << "a banana starts a new streak";
    EXPECT_EQ(game->scorePoints - before, 165 + 30);
    ItemFruit* spent = fruit(1);
    game->collectFruit(spent);
    double s = game->scorePoints;
    game->collectFruit(spent);
    EXPECT_EQ(game->scorePoints, s) << "a collected fruit scores once";
    engine::Quad wall(10, 10);
    game->onHitObstacle(&wall);
    EXPECT_EQ(game->FruitInRow, 2) << "a crash does not break a streak";
}

TEST_F(PlayTest, AnObstacleThrowsTheHeroBackFor19TicksAndCostsDistance) {
    engine::Quad wall(10, 10);
    ticks(5);
    double start = game->scoreDistance;
    game->onHitObstacle(&wall);
    EXPECT_EQ(game->hero->picture(), "crash");
    std::vector<double> speeds;
    for (int i = 0; i < 20; ++i) {
        ticks(1);
        speeds.push_back(game->bg->speed);
    }
    EXPECT_EQ(std::count(speeds.begin(), speeds.end(), -13.5), 19);
    EXPECT_EQ(speeds.back(), 9);
    EXPECT_FALSE(game->hero->alreadyHit());
    // The crash tick still scores the run speed; the 19 ticks after it score the push-back.
    EXPECT_NEAR(game->scoreDistance, start + 9 * 0.02 - 5.13, 1e-9);
}

TEST_F(PlayTest, SixRepeatedCrashesIntoTheSameObstacleOpenThePause) {
    engine::Quad wall(10, 10);
    for (int i = 0; i < 7; ++i) game->onHitObstacle(&wall);
    EXPECT_EQ(game->rdyForPause, 6);
    ticks(1);
    EXPECT_TRUE(game->pauseOverlay->visible());
    EXPECT_EQ(game->rdyForPause, 0);
    game->myUnPauseGame();
    for (int i = 0; i < 5; ++i) game->onHitObstacle(&wall);
    game->playerJumpTap();  // a tap starts the count again
    EXPECT_EQ(game->rdyForPause, 0);
}

TEST_F(PlayTest, ThreeEpisodesThenTheFourthPoisonEndsTheGame) {
    for (int episode = 0; episode < 3; ++episode) {
        game->touchPoison(poison(episode));
        ticks(1);
        EXPECT_EQ(visibleScreen(), "HitPoison") << episode;
        EXPECT_EQ(game->whichPoison, episode);
        press("Videre");
        press("Videre");
        press("Videre");
        EXPECT_EQ(visibleScreen(), "InGame");
        EXPECT_EQ(game->LivesLeft, 2 - episode);
        EXPECT_EQ(game->safeTimeCount, 200 - 1) << "200 from the resume, one tick played since";
        EXPECT_EQ(game->heroXcrashMovement, 30);
        EXPECT_TRUE(game->safeTime);
        ItemPoison* ignored = poison(3);
        game->touchPoison(ignored);
        EXPECT_TRUE(ignored->active()) << "safe time ignores poison";
        ticks(200);
        EXPECT_FALSE(game->safeTime);
        EXPECT_EQ(game->hero->alpha(), 1);
    }
    ticks(20);
    for (Lives* l : game->lives) EXPECT_TRUE(l->used());
    game->touchPoison(poison(4));
    EXPECT_EQ(visibleScreen(), "GameOver");
    EXPECT_EQ(game->LivesLeft, 0);
}

TEST_F(PlayTest, TheTimeOutWinsTheGameOnce) {
    ticks(10);
    game->timeCtrl.baseTime -= 240000;
    ticks(1);
    EXPECT_EQ(visibleScreen(), "GameWin");
    EXPECT_TRUE(game->timeOver);
    EXPECT_TRUE(game->pause);
    EXPECT_EQ(main->lastGame().totalPoints, static_cast<int>(game->totalScore));
    EXPECT_EQ(main->lastGame().livesLeft, game->LivesLeft);
    int wins = 0;
    main->addEventListener(NavigationEvent::CHANGE_SCREEN, [&](engine::Event& e) {
        if (static_cast<NavigationEvent&>(e).params.id == "gameWin") ++wins;
    });
    game->pause = false;  // even if play ran on, the time-out is raised only once
    ticks(3);
    EXPECT_EQ(wins, 0);
}

TEST_F(PlayTest, PausingStopsTheClockAndTheMusicAndContinuingResumes) {
    ticks(60);
    EXPECT_TRUE(Sounds::isPlaying());
    std::string before = game->timeTxt->text();
    press("pauseBtn");
    EXPECT_TRUE(game->pause);
    EXPECT_FALSE(Sounds::isPlaying());
    EXPECT_EQ(game->hero->picture(), "standing");
    ticks(300);
    EXPECT_EQ(game->timeTxt->text(), before);
    press("continueBtn");
    EXPECT_FALSE(game->pause);
    EXPECT_EQ(game->hero->picture(), "run");
    EXPECT_TRUE(Sounds::isPlaying());
    ticks(1);
    EXPECT_EQ(game->timeTxt->text(), before);
    // Muting in the overlay stops the music; unmuting brings it back only on continue.
    press("pauseBtn");
    ASSERT_TRUE(game->pauseOverlay->visible()) << "pause=" << game->pause << " btn=" << game->pauseBtn->visible();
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
    EXPECT_TRUE(game->pause);
    EXPECT_TRUE(game->pauseOverlay->visible());
    EXPECT_FALSE(Sounds::isPlaying());
    ticks(1);
    EXPECT_TRUE(game->pauseOverlay->visible()) << "it waits for the player";
}

TEST_F(PlayTest, TheGuideShowsOnTheFirstSceneAndGoesWithTheFirstStep) {
    EXPECT_TRUE(game->guide->active);
    EXPECT_TRUE(game->guide->visible());
    ticks(140);
    EXPECT_FALSE(game->guide->active);
    ticks(30);
    EXPECT_FALSE(game->guide->visible());
}

TEST(ScoreText, SixDigits) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0, "000000"}, {42, "000042"}, {950, "000950"}, {123456, "123456"}, {1234567, "234567"}};
    for (const Case& c : cases) EXPECT_EQ(InGame::showScoreText(c.value), c.text) << c.value;
}

TEST_F(GameFixture, CountdownTexts) {
    TimeCount clock;
    clock.StartMinuts = 4;
    struct Case {
        double playedMs;
        const char* text;
    } cases[] = {{0, "04:00"},          {999, "04:00"},  {1000, "03:59"},  {60000, "03:00"},
                 {239999, "00:01"},     {240000, "00:00"}, {250000, "00:00"}};
    for (const Case& c : cases) {
        clock.baseTime = TimeCount::now() - c.playedMs;
        EXPECT_EQ(clock.showTime(), c.text) << c.playedMs;
    }
    // Paused at 1:40.5 of play and resumed 30 s later: 02:20 and counting on from there.
    clock.baseTime = TimeCount::now() - 100500;
    clock.pauseTime();
    ticks(30 * 60);
    clock.reStartTime();
    EXPECT_EQ(clock.showTime(), "02:20");
}

TEST_F(GameFixture, HeroPictureFollowsItsFlags) {
    Hero hero;
    struct Step {
        void (Hero::*set)(bool);
        bool value;
        const char* picture;
    } steps[] = {
        {&Hero::setAlreadyHit, true, "crash"},  {&Hero::setFreeze, true, "crash"},
        {&Hero::setFreeze, false, "run"},       // the first unfreeze shows the run (it starts remembered)
        {&Hero::setAlreadyHit, true, "crash"},  {&Hero::setIsJumping, false, "crash"},
        {&Hero::setAlreadyHit, false, "run"},   {&Hero::setIsJumping, true, "jump"},
        {&Hero::setIsStanding, true, "jump"},   {&Hero::setIsJumping, false, "standing"},
        {&Hero::setIsStanding, false, "run"},   {&Hero::setFreeze, true, "standing"},
        {&Hero::setFreeze, false, "run"},       {&Hero::setFreeze, false, "run"},
        {&Hero::setSex, true, "standing"},
    };
    for (const Step& s : steps) {
        (hero.*s.set)(s.value);
        EXPECT_EQ(hero.picture(), s.picture);
    }
    EXPECT_DOUBLE_EQ(hero.rgt->stageBounds().height, hero.runHeight() - 34);
    EXPECT_DOUBLE_EQ(hero.btm->x(), -39);
}

TEST_F(PlayTest, LandsFromBelowInTheSlowingRiseAndWalksOffTheEnd) {
    // A board 200 wide with its top at 400, ahead of the boy in the room under him.
    BgLayer* room = game->bg->_arr[static_cast<size_t>(game->bg->ActiveFrame)];
    auto* board = room->add<engine::Quad>(200, 15);
    board->setName("footHold");
    board->setAlpha(0);
    board->setPosition(512 - room->x() - 60, 400);
    room->_groundObjArr.push_back(board);
    ASSERT_TRUE(game->playerJumpTap());
    std::vector<double> ys;
    while (!game->hero->onLedge() && ys.size() < 40) {
        ticks(1);
        ys.push_back(game->hero->y());
    }
    ASSERT_EQ(ys.size(), 13u) << "through the board on the full-speed rise, onto it in the slowing part";
    EXPECT_EQ(ys[11], 415) << "the first slowed step";
    EXPECT_EQ(ys[10], 431) << "the bottom box overlapped the board already, but the rise was at full speed";
    EXPECT_EQ(game->hero->y(), 410);
    EXPECT_FALSE(game->hero->isJumping());
    EXPECT_EQ(game->hero->picture(), "run");
    // Standing on it he is landed again every tick, until its end has passed under him.
    int onBoard = 0;
    while (game->hero->onLedge() && onBoard < 60) {
        ticks(1);
        ++onBoard;
    }
    EXPECT_GE(onBoard, 5) << "it ran along the board for a while";
    EXPECT_TRUE(game->hero->falling());
    EXPECT_TRUE(game->hero->isJumping());
    EXPECT_FALSE(game->playerJumpTap()) << "no jump during a fall";
    for (int i = 0; i < 60 && game->hero->isJumping(); ++i) ticks(1);
    EXPECT_EQ(game->hero->y(), 651);
    room->_groundObjArr.pop_back();
}

TEST_F(PlayTest, EndingFromThePauseLeavesNothingBehindForTheNextGame) {
    ticks(20);
    // Left in the middle of a streak and of the safe time after an episode.
    game->touchPoison(poison(1));
    ticks(1);
    press("Videre");
    press("Videre");
    press("Videre");
    game->collectFruit(fruit(2));
    game->collectFruit(fruit(2));
    ASSERT_TRUE(game->safeTime);
    ASSERT_EQ(game->FruitInRow, 2);
    ticks(40);
    press("pauseBtn");
    press("endgameBtn");
    EXPECT_EQ(visibleScreen(), "Welcome");
    EXPECT_EQ(main->lastGame().totalPoints, 0);
    raiseChangeScreen(*main->screenWelcome, "playIntro");
    raiseChangeScreen(*main->screenGameIntro, "play");
    ticks(1);
    EXPECT_FALSE(game->pauseOverlay->visible());
    EXPECT_FALSE(game->pause);
    EXPECT_FALSE(game->safeTime);
    EXPECT_EQ(game->safeTimeCount, 0);
    EXPECT_EQ(game->hero->alpha(), 1);
    game->collectFruit(fruit(2));
    EXPECT_EQ(game->FruitInRow, 1) << "the new game's first fruit starts a streak";
    ItemPoison* first = poison(0);
    game->touchPoison(first);
    EXPECT_FALSE(first->active()) << "the new game's first poison counts";
    ticks(1);
    EXPECT_EQ(visibleScreen(), "HitPoison");
    press("Videre");
    press("Videre");
    press("Videre");
    // The ended game's wait for "continue" is gone: after this game's continue nothing waits.
    press("pauseBtn");
    press("continueBtn");
    EXPECT_FALSE(game->pause);
    EXPECT_FALSE(game->pauseOverlay->hasEventListener(pauseSplash::CONTINUE));
}

TEST_F(PlayTest, ACrashPuffReplayedWhileTheLastRunsStartsAgainFromItsStart) {
    engine::Quad obstacle(10, 10);
    struct Puff {
        CloudItem* cloud;
        double toRotation, toScale, seconds;
    };
    const Puff puffs[3] = {{game->HitCloud1, 2, 0.2, 0.3}, {game->HitCloud2, -7, 0.3, 0.4},
                           {game->HitCloud3, 7, 0.5, 0.5}};
    // Ticks between the two crashes: while every puff runs, as the first ends, as the
    // longest ends, and after all have ended.
    for (int gap : {1, 10, 18, 24, 29, 30, 31, 45}) {
        SCOPED_TRACE("second crash " + std::to_string(gap) + " ticks after the first");
        game->onHitObstacle(&obstacle);
        ticks(gap);
        game->hero->setY(500);  // the second puff starts where the hero is now
        game->onHitObstacle(&obstacle);
        double x = game->hero->x(), y = game->hero->y();
        ticks(2);  // a tween set up between ticks first moves in the second
        for (const Puff& p : puffs) {
            // One tick into a linear tween from its start values.
            double r = 1.0 / 60 / p.seconds;
            engine::Container* h = p.cloud->holder;
            EXPECT_TRUE(h->visible());
            EXPECT_NEAR(h->alpha(), 1 - r, 1e-6);
            EXPECT_NEAR(h->x(), std::trunc(x + 30) + 140 * r, 1e-6);
            EXPECT_NEAR(h->y(), std::trunc(y - 30), 1e-6);
            EXPECT_NEAR(h->scaleX(), 1 + (p.toScale - 1) * r, 1e-6);
        }
        ticks(60);
        game->hero->setY(play::groundYpos);
    }
}

TEST_F(PlayTest, PointsOfFruitSideBySideRiseApart) {
    // Where a pop-up's glyphs are on the stage, or nothing while it is transparent.
    auto glyphs = [](const ItemFruit* f) {
        const engine::TextField* p = f->popup();
        if (p->alpha() < 0.05) return engine::Rect{};
        engine::Rect tb = p->textBounds();
        engine::Point a = p->localToGlobal({tb.x, tb.y}), b = p->localToGlobal({tb.right(), tb.bottom()});
        return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    struct Case {
        double apart;  // between the two fruit
        int after;     // ticks between collecting them
    };
    for (const Case& c : {Case{60, 1}, Case{60, 7}, Case{100, 11}, Case{0, 30}, Case{180, 20}}) {
        SCOPED_TRACE("fruit " + std::to_string(c.apart) + " apart, " + std::to_string(c.after) + " ticks between");
        // A row of three fruit, collected one after another.
        std::vector<ItemFruit*> row = {fruit(4), fruit(3), fruit(1)};
        for (size_t k = 0; k < row.size(); ++k) {
            row[k]->setPosition(500 + c.apart * static_cast<double>(k), 400);
            game->collectFruit(row[k]);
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
        ASSERT_TRUE(run->visible() && hero.isJumping() == false);
        reading::Raster drawn = camera.alone(*run);
        int rightmost = -1;
        for (int y = 0; y < reading::kH; ++y)
            for (int x = 0; x < reading::kW; ++x)
                if (drawn.alpha(x, y) >= 128) rightmost = std::max(rightmost, x);
        ASSERT_GE(rightmost, 0);
        EXPECT_NEAR(rightmost + 1, front, 4) << t << " ticks on";
    }
}
