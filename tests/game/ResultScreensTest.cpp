// The game-over and game-won screens: the count-up, the best score, the badge, the texts,
// the read-aloud toggle and the ways on, driven through the router as the game screen does.

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "GameText.h"
#include "engine/Audio.h"
#include "engine/Picture.h"
#include "engine/TextField.h"
#include "events/NavigationEvent.h"
#include "events/localStore.h"
#include "screens/GameOver.h"
#include "screens/GameWin.h"
#include "screens/InGame.h"
#include "screens/Welcome.h"
#include "screens/gameIntro.h"

namespace {

// One frame at 60 frames per second, about 16.67 ms; used to turn the length of a sound into
// ticks.
constexpr double kTickMs = 1000.0 / 60;

// For logs that may hold other sounds as well, where comparing the whole list would be too strict.
bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// How many times each step size is used on the way from 0 to `target`.
std::map<int, int> stepsTo(int target) {
    std::map<int, int> used;
    // Ends only because nextValue() moves up on each call. A target of 0 never enters the loop and
    // gives an empty map.
    for (int v = 0; v < target;) {
        int next = GameWin::nextValue(v, target);
        // A step size seen for the first time starts at 0 in the map, so this makes it 1.
        ++used[next - v];
        v = next;
    }
    return used;
}

}  // namespace

// --- the count step, by itself ----------------------------------------------------------

TEST(ResultCountStep, StepsEndExactlyOnTheTarget) {
    struct Case {
        int target;
        std::map<int, int> steps;
    };
    // A larger step is used only while it lands below the target. For 10000, eleven steps of 881
    // give 9691, three of 101 give 9994, and six ones finish; 467 does not fit in the 309 left
    // after the first eleven. For 881 that step would hit the target itself, so the count starts
    // with 467, goes on with four of 101 to 871, and ends with ten ones.
    const Case cases[] = {
        {10000, {{881, 11}, {101, 3}, {1, 6}}},
        {881, {{467, 1}, {101, 4}, {1, 10}}},
        {12, {{11, 1}, {1, 1}}},
        {11, {{1, 11}}},  // 11 itself would reach the target, so only ones
        {1, {{1, 1}}},
        {0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(stepsTo(c.target), c.steps) << "target " << c.target;
}

// Checks the order of the values, which the tally of step sizes above cannot show.
TEST(ResultCountStep, TwelveIsReachedByElevenThenTwelve) {
    EXPECT_EQ(GameWin::nextValue(0, 12), 11);
    EXPECT_EQ(GameWin::nextValue(11, 12), 12);
}

// --- the screens through the router -----------------------------------------------------

class ResultTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        loadAll();
    }
    // Whatever is shown, on to a running game, as the player would go.
    void toGame() {
        if (main->screen<Welcome>()->visible()) raiseChangeScreen(*main->screen<Welcome>(), "playIntro");
        if (main->screen<gameIntro>()->visible()) raiseChangeScreen(*main->screen<gameIntro>(), "play");
        ASSERT_EQ(visibleScreen(), "InGame");
    }
    // The game screen ends a game as it does in play: the id with the score and the lives.
    void endGame(const char* id, int score, int lives = 0) {
        toGame();
        raiseChangeScreen(*main->screen<InGame>(), {.id = id, .totalPoints = score, .livesLeft = lives});
    }
    GameWin* win(int score, int lives) {
        endGame("gameWin", score, lives);
        return main->screen<GameWin>();
    }
    GameOver* lose(int score) {
        endGame("gameOver", score);
        return main->screen<GameOver>();
    }
    // Ticks until the win screen's count has ended; returns how many ticks that took.
    int countToEnd(GameWin* screen, int limit = 5000) {
        int n = 0;
        while (screen->counting() && n < limit) {
            ticks(1);
            ++n;
        }
        return n;
    }
    static int best() { return localStore().getLocalStore(); }
    // A best score in memory only: a write by the screen would put the file on disk.
    static void seedBest(int value) {
        engine::KeyValueStore(localStore::kStoreName).set(localStore::kKey, std::to_string(value));
    }
    // Whether the store is on disk once the writes asked for are done.
    static bool storeWritten() {
        engine::StoreFolder::current().finishSaves(engine::StoreFolder::kQuitWait);
        return std::filesystem::exists(engine::KeyValueStore(localStore::kStoreName).path());
    }
    // As on a device that has never stored a best score: its file gone, and a store folder
    // that has not read it before.
    std::optional<engine::StoreFolder> unread;
    void clearBest() {
        unread.reset();  // its writes done
        std::filesystem::remove(engine::KeyValueStore(localStore::kStoreName).path());
        unread.emplace(dataDir);
    }
};

TEST_F(ResultTest, EachLineTakesItsStepsPlusOneTick) {
    struct Case {
        int score, lives, ticks;  // score line, bonus line and total line, each steps + 1
    };
    const Case cases[] = {
        {0, 0, 1 + 1 + 1}, {12, 0, 3 + 1 + 3}, {0, 1, 1 + 21 + 21}, {10000, 0, 21 + 1 + 21}, {881, 0, 16 + 1 + 16},
    };
    for (const Case& c : cases) {
        GameWin* screen = win(c.score, c.lives);
        EXPECT_EQ(countToEnd(screen), c.ticks) << "score " << c.score << ", lives " << c.lives;
        EXPECT_EQ(screen->scoreValue()->text(), std::to_string(c.score));
        EXPECT_EQ(screen->totalValue()->text(), std::to_string(c.score + 10000 * c.lives));
        press("Spil igen");
    }
}

TEST_F(ResultTest, TheScoreCountsUpThenPausesForTheBonusThenTheTotalCounts) {
    GameWin* screen = win(12, 2);
    ASSERT_EQ(visibleScreen(), "GameWin");
    EXPECT_EQ(screen->scoreValue()->text(), "0");
    EXPECT_EQ(screen->totalValue()->text(), "0");
    EXPECT_EQ(screen->livesLine()->text(), "+ 2x");

    ticks(1);
    EXPECT_EQ(screen->scoreValue()->text(), "11");
    ticks(1);
    EXPECT_EQ(screen->scoreValue()->text(), "12");
    ticks(1);  // the score line ends, the bonus line starts
    // runTimes tells which line is being counted: 0 for the score, 1 for the bonus, 2 for the
    // total.
    EXPECT_EQ(screen->runTimes, 1);
    // Two lives at 10000 points each.
    EXPECT_EQ(screen->genPointsCalc, 20000);

    // While the bonus is "counted" nothing visible changes.
    for (int i = 0; i < 10; ++i) {
        // Ten ticks stay well inside the bonus line: even in steps of 881, reaching 20000 takes at
        // least 23.
        ticks(1);
        EXPECT_EQ(screen->scoreValue()->text(), "12");
        EXPECT_EQ(screen->livesLine()->text(), "+ 2x");
        EXPECT_EQ(screen->totalValue()->text(), "0");
    }
    while (screen->runTimes == 1) ticks(1);
    // The total is known as soon as the bonus line ends, 12 + 20000, while its text still reads 0
    // until the next tick.
    EXPECT_EQ(screen->newHS, 20012);
    EXPECT_EQ(screen->totalValue()->text(), "0");
    ticks(1);
    EXPECT_EQ(screen->totalValue()->text(), "881");
    countToEnd(screen);
    EXPECT_EQ(screen->totalValue()->text(), "20012");
    EXPECT_EQ(best(), 20012);
    EXPECT_TRUE(screen->badge()->visible());
}

TEST_F(ResultTest, NoLivesLeftShowsZeroAndTheTotalIsTheScore) {
    GameWin* screen = win(950, 0);
    EXPECT_EQ(screen->livesLine()->text(), "+ 0x");
    while (screen->runTimes == 0) ticks(1);
    // With no lives the bonus target is 0, so there are no steps and just the closing tick.
    ticks(1);  // the bonus line ends on its first tick
    EXPECT_EQ(screen->runTimes, 2);
    countToEnd(screen);
    EXPECT_EQ(screen->totalValue()->text(), "950");
    EXPECT_EQ(best(), 950);
}

TEST_F(ResultTest, ThreeLivesAddThirtyThousand) {
    GameWin* screen = win(4321, 3);
    countToEnd(screen);
    EXPECT_EQ(screen->totalValue()->text(), "34321");
    EXPECT_EQ(best(), 34321);
}

TEST_F(ResultTest, NothingCountedForAZeroGame) {
    GameWin* screen = win(0, 0);
    countToEnd(screen);
    EXPECT_EQ(screen->scoreValue()->text(), "0");
    EXPECT_EQ(screen->totalValue()->text(), "0");
    // A total of 0 is not above an empty store, which reads as 0, so there is neither a badge nor
    // a saved file.
    EXPECT_FALSE(screen->badge()->visible());
    EXPECT_FALSE(storeWritten());
}

TEST_F(ResultTest, ANewBestIsKeptAndShownWhenTheResultScreenOpensWhateverThePlayerDoes) {
    struct Case {
        const char* id;
        int score, lives;
        const char* way;
        const char* next;
    };
    const Case cases[] = {
        {"gameWin", 5000, 1, "Til forsiden", "Welcome"},
        {"gameWin", 5001, 1, "Spil igen", "gameIntro"},
        {"gameOver", 15002, 0, "Spil igen", "gameIntro"},
    };
    for (const Case& c : cases) {  // each beats the last
        const int total = c.score + GameWin::kLifeBonus * c.lives;
        endGame(c.id, c.score, c.lives);
        ticks(2);
        EXPECT_EQ(best(), total) << c.id << " " << c.score;
        EXPECT_EQ(main->screen<InGame>()->highScoreTxt->text(), InGame::showScoreText(total)) << "the HUD's best";
        press(c.way);
        EXPECT_EQ(visibleScreen(), c.next);
        if (std::string(c.id) == "gameWin") {
            // The count goes on as a show, and its end brings the badge.
            EXPECT_TRUE(main->screen<GameWin>()->counting());
            EXPECT_FALSE(main->screen<GameWin>()->badge()->visible());
            countToEnd(main->screen<GameWin>());
            EXPECT_TRUE(main->screen<GameWin>()->badge()->visible());
        }
        EXPECT_EQ(best(), total);
    }
}

// A second copy of the game on the same data folder saves a better score while this one plays:
// the result screens compare with the store as it is now, and the best never goes down.
TEST_F(ResultTest, ABestSavedByAnotherCopyDuringTheGameIsNeitherLostNorBeaten) {
    struct Case {
        const char* id;
        int score, lives;
    };
    for (const Case& c : {Case{"gameOver", 1961, 0}, Case{"gameWin", 1961, 2}}) {
        clearBest();
        toGame();
        EXPECT_EQ(main->screen<InGame>()->highScoreTxt->text(), "000000");
        {
            std::ofstream other(engine::KeyValueStore(localStore::kStoreName).path());
            other << "pilko-store 1\nHighScore=65672\nend\n";
        }
        ticks(30);  // the score passes the best the game started with
        EXPECT_GT(main->session().state.totalScore, 0);
        EXPECT_EQ(main->screen<InGame>()->highScoreTxt->text(), "065672") << "the HUD asks the store again";
        endGame(c.id, c.score, c.lives);
        ResultScreen* screen = main->screen<GameOver>()->visible()
                                   ? static_cast<ResultScreen*>(main->screen<GameOver>())
                                   : main->screen<GameWin>();
        ticks(200);
        EXPECT_EQ(best(), 65672) << c.id;
        EXPECT_FALSE(screen->badge()->visible()) << c.id;
        EXPECT_EQ(main->screen<InGame>()->highScoreTxt->text(), "065672") << c.id;
        press("Til forsiden");
    }
}

TEST_F(ResultTest, ANewWinWhileTheLastCountRunsKeepsTheLastBest) {
    GameWin* screen = win(5000, 3);
    // Leaves the first count unfinished, so that the second win arrives while it is still running.
    ticks(2);
    press("Spil igen");
    win(100, 0);
    // 5000 + 3 * 10000 from the first game, which the second with its 100 points must not replace.
    EXPECT_EQ(best(), 35000);
    EXPECT_EQ(screen->totalValue()->text(), "0");
    EXPECT_EQ(screen->runTimes, 0);
    EXPECT_FALSE(screen->badge()->visible());
}

TEST_F(ResultTest, AnEqualTotalIsNotStoredAndShowsNoBadge) {
    // Exactly what the win below adds up to, 950 points and one life at 10000.
    seedBest(10950);
    GameWin* screen = win(950, 1);
    countToEnd(screen);
    // Longer than the 60 ticks the badge needs to rise on this screen, so a late badge would be
    // caught too.
    ticks(80);
    EXPECT_FALSE(screen->badge()->visible());
    EXPECT_FALSE(storeWritten());
    EXPECT_EQ(best(), 10950);
}

TEST_F(ResultTest, AnEqualScoreIsNotStoredAndShowsNoBadge) {
    seedBest(950);
    GameOver* screen = lose(950);
    // Longer than the 120 ticks the badge takes on the game-over screen.
    ticks(150);
    EXPECT_FALSE(screen->badge()->visible());
    EXPECT_FALSE(storeWritten());
    EXPECT_EQ(best(), 950);
}

TEST_F(ResultTest, GameOverShowsTheScoreAndKeepsOnlyAHigherOne) {
    struct Case {
        int stored, score;
        bool newBest;
    };
    const Case cases[] = {
        {0, 950, true},  // nothing stored reads as 0
        {0, 0, false},   // 0 is not above 0
        {950, 949, false},
        {950, 951, true},
    };
    for (const Case& c : cases) {
        clearBest();
        if (c.stored) seedBest(c.stored);
        GameOver* screen = lose(c.score);
        ASSERT_EQ(visibleScreen(), "GameOver");
        EXPECT_EQ(screen->scoreLabel()->text(), "Du fik");
        EXPECT_EQ(screen->scoreValue()->text(), std::to_string(c.score) + " points");
        // Asked to be written at once, before any frame has passed.
        EXPECT_EQ(storeWritten(), c.newBest) << c.stored << " " << c.score;
        EXPECT_EQ(best(), c.newBest ? c.score : c.stored);
        EXPECT_EQ(screen->badge()->visible(), c.newBest);
        EXPECT_EQ(main->screen<InGame>()->highScoreTxt->text(), InGame::showScoreText(best())) << "the HUD's best";
        press("Til forsiden");
    }
}

TEST_F(ResultTest, TheBadgeRisesAndFadesInFromItsLowPosition) {
    struct Case {
        bool won;
        double lowY;
        int ticks;  // the rise in frames
    };
    // The two screens differ in where the badge starts and how long it rises; the distance of 100
    // is shared, from 540 to 440 and from 524 to 424.
    for (const Case& c : {Case{false, 540, 120}, Case{true, 524, 60}}) {
        clearBest();
        ResultScreen* screen = nullptr;
        if (c.won) {
            auto* w = win(100, 0);
            while (w->counting()) ticks(1);  // the badge starts as the count ends
            screen = w;
        } else {
            screen = lose(100);
        }
        engine::Picture* badge = screen->badge();
        ASSERT_TRUE(badge->visible());
        EXPECT_DOUBLE_EQ(badge->y(), c.lowY);
        EXPECT_DOUBLE_EQ(badge->alpha(), 0);
        // Centred on the left half.
        EXPECT_NEAR(badge->stageBounds().x + badge->stageBounds().width / 2, ResultScreen::kBadgeX, 0.5);
        // Half-way, the badge has to be partly faded in and above its low position. The exact
        // values are left open, so the easing curve can change without breaking the test.
        ticks(c.ticks / 2);
        EXPECT_GT(badge->alpha(), 0);
        EXPECT_LT(badge->alpha(), 1);
        EXPECT_LT(badge->y(), c.lowY);
        // The second half plus two spare ticks, so the end values are read after the movement has
        // finished.
        ticks(c.ticks / 2 + 2);
        EXPECT_DOUBLE_EQ(badge->alpha(), 1);
        EXPECT_DOUBLE_EQ(badge->y(), c.lowY - 100);
        press("Til forsiden");
    }
}

TEST_F(ResultTest, ALowerScoreAfterANewBestHidesTheBadgeAgain) {
    GameOver* over = lose(700);
    EXPECT_TRUE(over->badge()->visible());
    press("Spil igen");
    // Below the 700 just stored, so the badge left visible by the previous game has to go as this
    // screen opens.
    lose(300);
    EXPECT_FALSE(over->badge()->visible());
    EXPECT_EQ(best(), 700);

    press("Spil igen");
    // 800 beats the 700 from the game-over screen: both result screens share one best score.
    GameWin* won = win(800, 0);
    countToEnd(won);
    EXPECT_TRUE(won->badge()->visible());
    press("Spil igen");
    win(100, 0);
    EXPECT_FALSE(won->badge()->visible());
}

TEST_F(ResultTest, ASecondWinStartsFromZeroWithTheCurrentLives) {
    GameWin* screen = win(4000, 3);
    countToEnd(screen);
    ASSERT_EQ(screen->totalValue()->text(), "34000");
    press("Spil igen");

    win(200, 1);
    EXPECT_EQ(screen->livesPoints, 1);
    EXPECT_EQ(screen->totalPoints, 200);
    EXPECT_EQ(screen->scoreValue()->text(), "0");
    EXPECT_EQ(screen->totalValue()->text(), "0");
    EXPECT_EQ(screen->livesLine()->text(), "+ 1x");
    ticks(1);
    // The first step towards 200 is 101, as 467 would pass the target. A count that had kept
    // anything from the earlier 4000 would show another number.
    EXPECT_EQ(screen->scoreValue()->text(), "101");
    EXPECT_EQ(screen->livesLine()->text(), "+ 1x");
    EXPECT_EQ(screen->totalValue()->text(), "0");
}

TEST_F(ResultTest, RouterPassesScoreAndLivesAndTheWaysOnResetIt) {
    struct Case {
        const char* endId;
        int lives;
        const char* screenName;
        const char* button;
        const char* next;
    };
    const Case cases[] = {
        {"gameWin", 2, "GameWin", "Til forsiden", "Welcome"},
        {"gameWin", 0, "GameWin", "Spil igen", "gameIntro"},
        {"gameOver", 0, "GameOver", "Til forsiden", "Welcome"},
        {"gameOver", 0, "GameOver", "Spil igen", "gameIntro"},
    };
    for (const Case& c : cases) {
        endGame(c.endId, 700, c.lives);
        ASSERT_EQ(visibleScreen(), c.screenName);
        EXPECT_EQ(main->lastGame().totalPoints, 700);
        if (std::string(c.endId) == "gameWin") {
            EXPECT_EQ(main->screen<GameWin>()->totalPoints, 700);
            EXPECT_EQ(main->screen<GameWin>()->livesPoints, c.lives);
        } else {
            EXPECT_EQ(main->screen<GameOver>()->totalPoints, 700);
            EXPECT_EQ(main->screen<GameOver>()->scoreValue()->text(), "700 points");
        }
        press(c.button);
        EXPECT_EQ(visibleScreen(), c.next) << c.endId << " " << c.button;
        EXPECT_EQ(main->lastGame().totalPoints, 0);
        EXPECT_EQ(main->lastGame().livesLeft, 0);
    }
}

TEST_F(ResultTest, TheSisterSaysTheLinesOfTheVoiceFile) {
    struct Case {
        const char* endId;
        const char* file;
        const char* heading;
    };
    for (const Case& c : {Case{"gameOver", "Gift_GameOver", "UPS!"}, Case{"gameWin", "Gift_SUPER", "SUPER!"}}) {
        endGame(c.endId, 10);
        auto* screen = std::string(c.endId) == "gameWin" ? static_cast<ResultScreen*>(main->screen<GameWin>())
                                                         : static_cast<ResultScreen*>(main->screen<GameOver>());
        EXPECT_EQ(screen->heading()->text(), c.heading);
        EXPECT_EQ(screen->line()->text(), GameText::get(c.file, "line"));
        EXPECT_EQ(std::count(screen->line()->text().begin(), screen->line()->text().end(), '\n'), 2);
        EXPECT_EQ(screen->question()->text(), "Har du lyst til at prøve igen?");
        for (engine::TextField* t : {screen->heading(), screen->line(), screen->question()}) {
            EXPECT_EQ(t->color(), 0x7B447Eu);
            // Every line fits in its box, so nothing is cut off.
            EXPECT_LE(t->layout().height, t->boxHeight()) << t->text();
        }
        press("Til forsiden");
    }
}

// --- the read-aloud toggle --------------------------------------------------------------

class ResultToggleTest : public ResultTest, public ::testing::WithParamInterface<const char*> {
protected:
    ResultScreen* show() {
        endGame(GetParam(), 500, 1);
        if (std::string(GetParam()) == "gameWin") return main->screen<GameWin>();
        return main->screen<GameOver>();
    }
    std::string voiceName() const {
        return std::string(GetParam()) == "gameWin" ? "gamePoisonGameWin" : "gamePoisonGameOver";
    }
};

TEST_P(ResultToggleTest, EveryShowingPlaysTheLineAndShowsStop) {
    // Throws away the sounds logged so far, so the voice line found below must come from this
    // showing.
    engine::AudioSystem::takeLog();
    ResultScreen* screen = show();
    EXPECT_TRUE(contains(engine::AudioSystem::takeLog().played, voiceName()));
    EXPECT_TRUE(screen->readAloud()->stopBtn->visible());
    EXPECT_FALSE(screen->readAloud()->startBtn->visible());

    press("readLoudBtnStop");
    auto log = engine::AudioSystem::takeLog();
    EXPECT_TRUE(contains(log.stopped, voiceName()));
    EXPECT_TRUE(screen->readAloud()->startBtn->visible());
    EXPECT_FALSE(screen->readAloud()->stopBtn->visible());
    // Left with the toggle on start: the next showing plays again and shows stop.
    press("Til forsiden");
    // The stop was logged and taken above. Leaving a line that is already silent must not log a
    // second stop.
    EXPECT_FALSE(contains(engine::AudioSystem::takeLog().stopped, voiceName()));
    show();
    EXPECT_TRUE(contains(engine::AudioSystem::takeLog().played, voiceName()));
    EXPECT_TRUE(screen->readAloud()->stopBtn->visible());
}

TEST_P(ResultToggleTest, StartPlaysTheLineAgainFromItsBeginning) {
    ResultScreen* screen = show();
    press("readLoudBtnStop");
    engine::AudioSystem::takeLog();
    press("readLoudBtnStart");
    auto log = engine::AudioSystem::takeLog();
    // Compared as a whole list: the press may start this one line, once, and no other sound.
    EXPECT_EQ(log.played, std::vector<std::string>{voiceName()});
    EXPECT_TRUE(screen->readAloud()->stopBtn->visible());
    // A fatal check, because the next line reads through the channel.
    ASSERT_TRUE(screen->readAloud()->channel());
    EXPECT_TRUE(screen->readAloud()->channel()->playing());
}

TEST_P(ResultToggleTest, LeavingStopsAPlayingLine) {
    // Both exits are tried, since each one has to silence the voice by itself.
    for (const char* way : {"Til forsiden", "Spil igen"}) {
        ResultScreen* screen = show();
        engine::AudioSystem::takeLog();
        press(way);
        EXPECT_TRUE(contains(engine::AudioSystem::takeLog().stopped, voiceName())) << way;
        EXPECT_TRUE(screen->readAloud()->startBtn->visible());
        EXPECT_FALSE(screen->readAloud()->stopBtn->visible());
    }
}

TEST_P(ResultToggleTest, TheToggleStaysOnStopAfterTheLineHasEnded) {
    ResultScreen* screen = show();
    // Keeps the playback of this showing, to give its length and to be asked later whether it has
    // ended.
    auto channel = screen->readAloud()->channel();
    // The cast rounds down, and the ten extra ticks more than make up for it. Unlike the advice
    // screen's toggle, which returns to start when its line ends, this one has to stay on stop.
    ticks(static_cast<int>(channel->sound().durationMs() / kTickMs) + 10);
    EXPECT_FALSE(channel->playing());
    EXPECT_TRUE(screen->readAloud()->stopBtn->visible());
    EXPECT_FALSE(screen->readAloud()->startBtn->visible());

    // Leaving now only flips the toggle back; there is nothing left to stop.
    engine::AudioSystem::takeLog();
    press("Spil igen");
    EXPECT_FALSE(contains(engine::AudioSystem::takeLog().stopped, voiceName()));
    EXPECT_TRUE(screen->readAloud()->startBtn->visible());
    EXPECT_EQ(visibleScreen(), "gameIntro");
}

// Runs each of the four TEST_P cases above once per screen, eight runs in all. The values are the
// event ids that show() passes to endGame().
INSTANTIATE_TEST_SUITE_P(BothScreens, ResultToggleTest, ::testing::Values("gameOver", "gameWin"));
