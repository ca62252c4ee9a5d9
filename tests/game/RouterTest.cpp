#include <map>
#include <string>
#include <type_traits>

#include "Constants.h"
#include "GameAutomation.h"
#include "GameFixture.h"
#include "engine/Quad.h"
#include "events/NavigationEvent.h"
#include "play/Step.h"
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
#include "screens/undersideB_0.h"
#include "screens/undersideB_1.h"
#include "screens/undersideB_2.h"

// Both checks run at compile time, so making Constants constructible or changing the stage size
// stops the build. The stage pictures in ScreenReading.h are also fixed at 1024 by 768.
static_assert(!std::is_default_constructible_v<Constants>, "Constants holds constants only");
static_assert(Constants::STAGE_WIDTH == 1024 && Constants::STAGE_HEIGHT == 768);

namespace {
class RouterTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        registerGameAutomation(*star, *main);
        loadAll();
    }
    void go(const std::string& id) {
        raiseChangeScreen(*main->screen<Welcome>(), id);
        ticks(1);
    }
    // The game screen ends a game as it does in play.
    void end(const char* id, int score, int lives = 0) {
        showOnly(main->screen<InGame>());
        raiseChangeScreen(*main->screen<InGame>(), {.id = id, .totalPoints = score, .livesLeft = lives});
        ticks(1);
    }
    // Shows `s` alone, as if the player had come to it.
    void showOnly(Screen* s) {
        for (engine::DisplayObject* v : main->visibleScreens()) static_cast<Screen*>(v)->disposeTemporarily();
        s->setVisible(true);
    }
};
}  // namespace

TEST_F(RouterTest, EachIdHidesItsSenderAndShowsItsTarget) {
    struct Row {
        const char* id;
        Screen* from;
        Screen* to;
    } rows[] = {
        {"playIntro", main->screen<Welcome>(), main->screen<gameIntro>()},
        {"gameIntroBackBtn", main->screen<gameIntro>(), main->screen<Welcome>()},
        {"undersideA", main->screen<Welcome>(), main->screen<undersideA>()},
        {"backBtnUndersideA", main->screen<undersideA>(), main->screen<Welcome>()},
        {"forgiftning", main->screen<undersideA>(), main->screen<undersideA_0>()},
        {"aetsning", main->screen<undersideA>(), main->screen<undersideA_3>()},
        {"backBtnUndersideA_0", main->screen<undersideA_0>(), main->screen<undersideA>()},
        {"backBtnUndersideA_4", main->screen<undersideA_4>(), main->screen<undersideA>()},
        {"toUndersideA_2from0", main->screen<undersideA_0>(), main->screen<undersideA_2>()},
        {"toUndersideA_1from2", main->screen<undersideA_2>(), main->screen<undersideA_1>()},
        {"toUndersideA_0from1", main->screen<undersideA_1>(), main->screen<undersideA_0>()},
        {"toUndersideA_5from3", main->screen<undersideA_3>(), main->screen<undersideA_5>()},
        {"toUndersideA_4from5", main->screen<undersideA_5>(), main->screen<undersideA_4>()},
        {"toUndersideA_3from4", main->screen<undersideA_4>(), main->screen<undersideA_3>()},
        {"undersideB_0", main->screen<Welcome>(), main->screen<undersideB_0>()},
        {"omFondenBtn", main->screen<undersideB_0>(), main->screen<undersideB_1>()},
        {"omFondenBtn", main->screen<Welcome>(), main->screen<undersideB_1>()},
        {"backBtnUndersideB_1", main->screen<undersideB_1>(), main->screen<Welcome>()},
        {"omForeningenBtn", main->screen<Welcome>(), main->screen<undersideB_2>()},
        {"omForeningenBtn", main->screen<undersideB_0>(), main->screen<undersideB_2>()},
        {"backBtnUndersideB_2", main->screen<undersideB_2>(), main->screen<Welcome>()},
        {"backBtnUndersideB", main->screen<undersideB_0>(), main->screen<Welcome>()},
        {"hitPoison", main->screen<InGame>(), main->screen<HitPoison>()},
        {"toHitPoisonExplain", main->screen<HitPoison>(), main->screen<HitPoisonExplain>()},
        {"toHitPoisonResponse", main->screen<HitPoisonExplain>(), main->screen<HitPoisonResponse>()},
        {"playAfterDead", main->screen<HitPoisonResponse>(), main->screen<InGame>()},
        {"gameOver", main->screen<InGame>(), main->screen<GameOver>()},
        {"welcomeFromGameOver", main->screen<GameOver>(), main->screen<Welcome>()},
        {"TOintroFROMGameOver", main->screen<GameOver>(), main->screen<gameIntro>()},
        {"gameWin", main->screen<InGame>(), main->screen<GameWin>()},
        {"TOWelcomeFROMgamewin", main->screen<GameWin>(), main->screen<Welcome>()},
        {"TOintroFROMgamewin", main->screen<GameWin>(), main->screen<gameIntro>()},
        {"welcomeFromGame", main->screen<InGame>(), main->screen<Welcome>()},
    };
    for (const Row& r : rows) {
        showOnly(r.from);
        go(r.id);
        EXPECT_FALSE(r.from->visible()) << r.id;
        EXPECT_TRUE(r.to->visible()) << r.id;
        EXPECT_EQ(main->visibleScreens().size(), 1u) << r.id;
    }
}

// A screen that asks for an id the router does not know is a fault: it stops a debug build
// there; a release build changes nothing.
TEST_F(RouterTest, AnUnknownIdStopsADebugBuildAndChangesNothingInARelease) {
    end("gameOver", 500);
    for (const char* id :
         {"levelComplete", "noSuchScreen", "", "GAMEOVER", "toUndersideA_3from0", "backBtnUndersideA_10"}) {
        EXPECT_DEBUG_DEATH(go(id), "navigation id the router does not know") << id;
        EXPECT_EQ(visibleScreen(), "GameOver") << id;
        EXPECT_EQ(main->lastGame().totalPoints, 500) << id;
    }
}

TEST_F(RouterTest, TheResultScreensGetTheScoreAndTheLivesTheEventCarries) {
    struct Case {
        const char* id;
        int score, lives;
        int keptLives;  // a lost game keeps none
    } cases[] = {
        {"gameWin", 700, 2, 2}, {"gameWin", 0, 0, 0},      {"gameWin", 123456, 3, 3},
        {"gameOver", 40, 0, 0}, {"gameOver", 99999, 0, 0},
    };
    for (const Case& c : cases) {
        // What the game screen holds must not matter: the router keeps what the event carried.
        main->session().state.LivesLeft = 1;
        end(c.id, c.score, c.lives);
        EXPECT_EQ(main->lastGame().totalPoints, c.score) << c.id;
        EXPECT_EQ(main->lastGame().livesLeft, c.keptLives) << c.id;
        auto dumped = star->automation().dump()["main"];
        EXPECT_EQ(dumped["totalPoints"], c.score) << c.id;
        EXPECT_EQ(dumped["_livesLeft"], c.keptLives) << c.id;
        if (std::string(c.id) == "gameWin") {
            EXPECT_EQ(main->screen<GameWin>()->totalPoints, c.score);
            EXPECT_EQ(main->screen<GameWin>()->livesPoints, c.lives);
        } else {
            EXPECT_EQ(main->screen<GameOver>()->totalPoints, c.score);
        }
    }
}

TEST_F(RouterTest, EveryWayBackFromAGameForgetsItAndThePagesLeaveItAlone) {
    struct Case {
        Screen* from;
        const char* id;
        bool forgets;
    } cases[] = {
        {main->screen<GameWin>(), "TOWelcomeFROMgamewin", true},
        {main->screen<GameWin>(), "TOintroFROMgamewin", true},
        {main->screen<GameOver>(), "welcomeFromGameOver", true},
        {main->screen<GameOver>(), "TOintroFROMGameOver", true},
        {main->screen<InGame>(), "welcomeFromGame", true},
        {main->screen<gameIntro>(), "gameIntroBackBtn", true},
        {main->screen<Welcome>(), "undersideA", false},
        {main->screen<undersideA>(), "backBtnUndersideA", false},
        {main->screen<Welcome>(), "omFondenBtn", false},
        {main->screen<undersideB_1>(), "backBtnUndersideB_1", false},
        {main->screen<Welcome>(), "playIntro", false},
    };
    for (const Case& c : cases) {
        end("gameWin", 700, 2);
        showOnly(c.from);
        go(c.id);
        EXPECT_EQ(main->lastGame().totalPoints, c.forgets ? 0 : 700) << c.id;
        EXPECT_EQ(main->lastGame().livesLeft, c.forgets ? 0 : 2) << c.id;
    }
}

TEST_F(RouterTest, TheFirstPlayStartsTheGameAndLaterOnesRestartItWithoutAReset) {
    go("playIntro");
    EXPECT_TRUE(main->firstTime);
    go("play");
    EXPECT_FALSE(main->firstTime);
    EXPECT_EQ(visibleScreen(), "InGame");

    // A later "play" restarts the game screen (its lives come back) and leaves the router's
    // record alone: every way to the story intro has forgotten it already.
    end("gameOver", 300);
    main->session().state.LivesLeft = 1;
    showOnly(main->screen<gameIntro>());
    go("play");
    EXPECT_EQ(visibleScreen(), "InGame");
    EXPECT_EQ(main->session().state.LivesLeft, play::LivesTotal);
    EXPECT_EQ(main->lastGame().totalPoints, 300);
    EXPECT_FALSE(main->firstTime);
}

TEST_F(RouterTest, ThePoisonKindTravelsWithTheEpisode) {
    go("playIntro");
    go("play");
    for (int kind : {4, 0, 5}) {
        main->session().state.whichPoison = 1;  // the router no longer reads it back
        raiseChangeScreen(*main->screen<InGame>(), {.id = "hitPoison", .whichPoison = kind});
        ticks(1);
        EXPECT_EQ(main->screen<HitPoison>()->which, kind);
        press("Videre");
        EXPECT_EQ(visibleScreen(), "HitPoisonExplain");
        EXPECT_EQ(main->screen<HitPoisonExplain>()->which, kind);
        press("Videre");
        press("Videre");
        EXPECT_EQ(visibleScreen(), "InGame");
    }
}

TEST_F(GameFixture, LogosPressedBeforeTheAboutPagesExistAreIgnored) {
    ticks(3);
    ASSERT_EQ(main->screen<undersideB_1>(), nullptr);
    raiseChangeScreen(*main->screen<Welcome>(), "omFondenBtn");
    raiseChangeScreen(*main->screen<Welcome>(), "omForeningenBtn");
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
    EXPECT_EQ(main->screen<InGame>(), nullptr);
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

TEST_F(GameFixture, TheFrontPageBarFillsWithTheScreensMadeBehindIt) {
    // The bar after each of the 16 screens behind the front page, from a tenth when the loading
    // begins; the game screen's job takes the bar away.
    const double values[] = {0.1,  0.15, 0.2,  0.25, 0.3,  0.35, 0.4,  0.45, 0.5,
                             0.55, 0.6,  0.65, 0.7,  0.75, 0.8,  0.85, 0.9};
    engine::DisplayObject* bar = nullptr;
    for (engine::DisplayObject* c : main->screen<Welcome>()->children())
        if (c->name() == "loadQuaF") bar = c;
    ASSERT_NE(bar, nullptr);
    while (main->_iLoadQ < 0) ticks(1);
    int seen = -1;
    while (main->stepsDone() < 17) {
        if (main->stepsDone() != seen) {
            seen = main->stepsDone();
            EXPECT_DOUBLE_EQ(bar->scaleX(), values[seen]) << "after " << seen << " screens";
            EXPECT_TRUE(bar->visible());
        }
        ticks(1);
    }
    EXPECT_EQ(seen, 16);
    EXPECT_FALSE(bar->visible()) << "the buttons come, the bar goes";
}

TEST_F(GameFixture, TheIntroWaitsForTheHouseWhenStartedEarly) {
    while (main->stepsDone() < 17) ticks(1);
    press("Start spil");
    EXPECT_EQ(visibleScreen(), "gameIntro");
    EXPECT_FALSE(star->automation().findPressable("Start spil")) << "the intro's own button waits";
    loadAll();
    ticks(1);
    EXPECT_TRUE(star->automation().findPressable("Start spil"));
    double seen = main->screen<gameIntro>()->iLoadQ();
    EXPECT_GT(seen, 0.25);
    EXPECT_LE(seen, 0.8 + 1e-9);
}

TEST(IntroLabels, ProgressLabelsAtTheirBoundaries) {
    struct Case {
        double value;
        const char* label;
    } cases[] = {{0.1, "Henter baggrunde"},   {0.3, "Henter elementer"},  {0.45, "Henter lyde"},
                 {0.5, "Henter animationer"}, {0.65, "Bygger baggrunde"}, {0.7, "Bygger scener"},
                 {0.8, "Bygger animationer"}, {0.9, "Klargør spillet"},   {0.999, "Klargør spillet"}};
    for (const Case& c : cases) EXPECT_STREQ(gameIntro::loadLabel(c.value), c.label) << c.value;
    EXPECT_EQ(gameIntro::loadLabel(1), nullptr) << "1 or more leaves the label unchanged";
}

TEST_F(GameFixture, DeactivatingOnTheFrontPageChangesNothing) {
    loadAll();
    auto before = star->automation().dump();
    star->notifyDeactivate();
    EXPECT_FALSE(star->running());
    // These ticks pass while the game is stopped, so anything that still advanced could show up as
    // a difference between the two dumps. Only the three sections below are compared.
    ticks(30);
    star->notifyActivate();
    EXPECT_TRUE(star->running());
    auto after = star->automation().dump();
    EXPECT_EQ(before["visible"], after["visible"]);
    EXPECT_EQ(before["ui"], after["ui"]);
    EXPECT_EQ(before["main"], after["main"]);
}

// The words drawn over a button's art are what the dump and the text beside the game in the
// browser name it by, as they are what a player reads on it.
TEST_F(RouterTest, TheFrontPagesButtonsAreNamedByTheWordsOnTheirArt) {
    ticks(300);  // the buttons come in once the loading bar has gone
    std::map<std::string, std::string> texts;
    const auto dump = star->automation().dump();
    for (const auto& o : dump["ui"])
        if (o["kind"] == "button") texts[o["name"]] = o["text"];
    EXPECT_EQ(texts["firstHelpBtn"], "Råd og\nførstehjælp");
    EXPECT_EQ(texts["aboutBtn"], "Kampagne");
}
