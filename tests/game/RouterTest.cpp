#include <type_traits>

#include "Constants.h"
#include "GameFixture.h"
#include "events/NavigationEvent.h"
#include "events/PointEvent.h"
#include "events/localStore.h"
#include "screens/GameOver.h"
#include "screens/GameWin.h"
#include "screens/HitPoison.h"
#include "screens/HitPoisonExplain.h"
#include "screens/HitPoisonResponse.h"
#include "screens/InGame.h"
#include "screens/Welcome.h"
#include "screens/gameIntro.h"
#include "screens/undersideA.h"
#include "screens/undersideA_0.h"
#include "screens/undersideA_1.h"
#include "screens/undersideA_2.h"
#include "screens/undersideA_3.h"
#include "screens/undersideA_4.h"
#include "screens/undersideA_5.h"
#include "engine/Quad.h"
#include "screens/undersideB_0.h"
#include "screens/undersideB_1.h"
#include "screens/undersideB_2.h"

static_assert(!std::is_default_constructible_v<Constants>, "Constants holds constants only");
static_assert(Constants::STAGE_WIDTH == 1024 && Constants::STAGE_HEIGHT == 768);

namespace {
class RouterTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        loadAll();
    }
    void go(const std::string& id) {
        raiseChangeScreen(*main->screenWelcome, id);
        ticks(1);
    }
    void points(int value) {
        PointEvent e(PointEvent::CHANGE_POINTS, value, true);
        main->screenInGame->dispatchEvent(e);
    }
    // Puts the router on the screen that raises `id`: start a game and follow the episode.
    void showOnly(Screen* s) {
        for (engine::DisplayObject* v : main->visibleScreens()) static_cast<Screen*>(v)->disposeTemporarily();
        s->setVisible(true);
    }
};
}  // namespace

TEST_F(RouterTest, EachIdHidesItsSenderAndShowsItsTarget) {
    // Pointers to members of different screen types: compare through the Screen base.
    auto screen = [&](auto Main::*field) { return static_cast<Screen*>(main->*field); };
    struct Row {
        const char* id;
        Screen* from;
        Screen* to;
    } rows[] = {
        {"playIntro", screen(&Main::screenWelcome), screen(&Main::screenGameIntro)},
        {"gameIntroBackBtn", screen(&Main::screenGameIntro), screen(&Main::screenWelcome)},
        {"undersideA", screen(&Main::screenWelcome), screen(&Main::screenSideA)},
        {"backBtnUndersideA", screen(&Main::screenSideA), screen(&Main::screenWelcome)},
        {"forgiftning", screen(&Main::screenSideA), screen(&Main::screenSideA_0)},
        {"aetsning", screen(&Main::screenSideA), screen(&Main::screenSideA_3)},
        {"backBtnUndersideA_0", screen(&Main::screenSideA_0), screen(&Main::screenSideA)},
        {"backBtnUndersideA_4", screen(&Main::screenSideA_4), screen(&Main::screenSideA)},
        {"toUndersideA_2from0", screen(&Main::screenSideA_0), screen(&Main::screenSideA_2)},
        {"toUndersideA_1from2", screen(&Main::screenSideA_2), screen(&Main::screenSideA_1)},
        {"toUndersideA_0from1", screen(&Main::screenSideA_1), screen(&Main::screenSideA_0)},
        {"toUndersideA_5from3", screen(&Main::screenSideA_3), screen(&Main::screenSideA_5)},
        {"toUndersideA_4from5", screen(&Main::screenSideA_5), screen(&Main::screenSideA_4)},
        {"toUndersideA_3from4", screen(&Main::screenSideA_4), screen(&Main::screenSideA_3)},
        {"undersideB_0", screen(&Main::screenWelcome), screen(&Main::screenSideB_0)},
        {"omFondenBtn", screen(&Main::screenSideB_0), screen(&Main::screenSideB_1)},
        {"backBtnUndersideB_1", screen(&Main::screenSideB_1), screen(&Main::screenWelcome)},
        {"omForeningenBtn", screen(&Main::screenWelcome), screen(&Main::screenSideB_2)},
        {"backBtnUndersideB_2", screen(&Main::screenSideB_2), screen(&Main::screenWelcome)},
        {"backBtnUndersideB", screen(&Main::screenSideB_0), screen(&Main::screenWelcome)},
        {"hitPoison", screen(&Main::screenInGame), screen(&Main::screenHitPoison)},
        {"toHitPoisonExplain", screen(&Main::screenHitPoison), screen(&Main::screenHitPoisonExplain)},
        {"toHitPoisonResponse", screen(&Main::screenHitPoisonExplain), screen(&Main::screenHitPoisonResponse)},
        {"playAfterDead", screen(&Main::screenHitPoisonResponse), screen(&Main::screenInGame)},
        {"gameOver", screen(&Main::screenInGame), screen(&Main::screenGameOver)},
        {"welcomeFromGameOver", screen(&Main::screenGameOver), screen(&Main::screenWelcome)},
        {"TOintroFROMGameOver", screen(&Main::screenGameOver), screen(&Main::screenGameIntro)},
        {"gameWin", screen(&Main::screenInGame), screen(&Main::screenGameWin)},
        {"TOWelcomeFROMgamewin", screen(&Main::screenGameWin), screen(&Main::screenWelcome)},
        {"TOintroFROMgamewin", screen(&Main::screenGameWin), screen(&Main::screenGameIntro)},
        {"welcomeFromGame", screen(&Main::screenInGame), screen(&Main::screenWelcome)},
    };
    for (const Row& r : rows) {
        showOnly(r.from);
        go(r.id);
        EXPECT_FALSE(r.from->visible()) << r.id;
        EXPECT_TRUE(r.to->visible()) << r.id;
        EXPECT_EQ(main->visibleScreens().size(), 1u) << r.id;
    }
}

TEST_F(RouterTest, AnUnknownIdChangesNothing) {
    go("levelComplete");
    EXPECT_EQ(visibleScreen(), "Welcome");
    points(500);
    go("noSuchScreen");
    EXPECT_EQ(main->totalPoints, 500);
}

TEST_F(RouterTest, ScoreFlowAtTheEndOfAGame) {
    localStore().setLocalStore(950);
    go("playIntro");
    go("play");
    EXPECT_FALSE(main->firstTime);
    main->screenInGame->LivesLeft = 2;
    points(700);
    go("gameWin");
    EXPECT_EQ(main->totalPoints, 700);
    EXPECT_EQ(main->_livesLeft, 2);
    EXPECT_EQ(main->screenGameWin->totalPoints, 700);
    EXPECT_EQ(main->screenGameWin->livesPoints, 2);
    go("TOintroFROMgamewin");
    EXPECT_EQ(main->totalPoints, 0) << "every way back from a result screen resets";
    EXPECT_EQ(main->_livesLeft, 0);

    // The second "play" restarts the game screen without resetting the router's score.
    points(300);
    go("play");
    EXPECT_EQ(main->totalPoints, 300);
    points(40);
    go("gameOver");
    EXPECT_EQ(main->screenGameOver->totalPoints, 40);
    go("welcomeFromGameOver");
    EXPECT_EQ(main->totalPoints, 0);
}

TEST_F(RouterTest, InformationPagesLeaveTheScoreAlone) {
    points(123);
    go("undersideA");
    go("backBtnUndersideA");
    go("omFondenBtn");
    go("backBtnUndersideB_1");
    EXPECT_EQ(main->totalPoints, 123);
}

TEST_F(GameFixture, LogosPressedBeforeTheAboutPagesExistAreIgnored) {
    ticks(3);
    ASSERT_EQ(main->screenSideB_1, nullptr);
    raiseChangeScreen(*main->screenWelcome, "omFondenBtn");
    raiseChangeScreen(*main->screenWelcome, "omForeningenBtn");
    EXPECT_EQ(visibleScreen(), "Welcome");
}

TEST_F(GameFixture, StagedStartUpBuildsEverythingBehindTheFrontPage) {
    ticks(1);
    EXPECT_EQ(visibleScreen(), "Welcome");
    EXPECT_LT(main->_iLoadQ, 0) << "unset until the front page reports";
    ticks(1);
    EXPECT_DOUBLE_EQ(main->_iLoadQ, 0.1);
    int step16 = 0;
    while (main->stepsDone() < 16 && step16 < 100) {
        ticks(1);
        ++step16;
    }
    EXPECT_EQ(main->stepsDone(), 16);
    EXPECT_EQ(main->numChildren() - 1, main->childIndex(main->loadQuad)) << "the top bar moved in front";
    EXPECT_EQ(main->screenInGame, nullptr);
    EXPECT_FALSE(star->automation().findPressable("Start spil")) << "no buttons before step 17";
    ticks(1);
    EXPECT_EQ(main->stepsDone(), 17);
    EXPECT_TRUE(star->automation().findPressable("Start spil"));
    loadAll();
    EXPECT_DOUBLE_EQ(main->loadQuad->scaleX(), 1);
    EXPECT_EQ(visibleScreen(), "Welcome");
    ticks(6 + 1);  // 0.1 s later it turns white, then fades out over 1 s
    EXPECT_EQ(main->loadQuad->color(), 0xFFFFFFu);
    ticks(62);
    EXPECT_NEAR(main->loadQuad->alpha(), 0, 1e-9);
}

TEST_F(GameFixture, TheIntroWaitsForTheHouseWhenStartedEarly) {
    while (main->stepsDone() < 17) ticks(1);
    press("Start spil");
    EXPECT_EQ(visibleScreen(), "gameIntro");
    EXPECT_FALSE(star->automation().findPressable("Start spil")) << "the intro's own button waits";
    loadAll();
    ticks(1);
    EXPECT_TRUE(star->automation().findPressable("Start spil"));
    double seen = main->screenGameIntro->iLoadQ();
    EXPECT_GT(seen, 0.25);
    EXPECT_LE(seen, 0.8 + 1e-9);
}

TEST(IntroLabels, ProgressLabelsAtTheirBoundaries) {
    struct Case {
        double value;
        const char* label;
    } cases[] = {{0.1, "Henter baggrunde"}, {0.3, "Henter elementer"}, {0.45, "Henter lyde"},
                 {0.5, "Henter animationer"}, {0.65, "Bygger baggrunde"}, {0.7, "Bygger scener"},
                 {0.8, "Bygger animationer"}, {0.9, "Klargør spillet"}, {0.999, "Klargør spillet"}};
    for (const Case& c : cases) EXPECT_STREQ(gameIntro::loadLabel(c.value), c.label) << c.value;
    EXPECT_EQ(gameIntro::loadLabel(1), nullptr) << "1 or more leaves the label unchanged";
}

TEST_F(GameFixture, DeactivatingOnTheFrontPageChangesNothing) {
    loadAll();
    auto before = star->automation().dump();
    star->notifyDeactivate();
    EXPECT_FALSE(star->running());
    ticks(30);
    star->notifyActivate();
    EXPECT_TRUE(star->running());
    auto after = star->automation().dump();
    EXPECT_EQ(before["visible"], after["visible"]);
    EXPECT_EQ(before["ui"], after["ui"]);
    EXPECT_EQ(before["main"], after["main"]);
}
