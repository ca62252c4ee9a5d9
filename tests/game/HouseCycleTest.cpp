// The scene cycle: order of slots, scrolling, laps, steps both ways, the readout and the dump.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets.h"
#include "GameContext.h"
#include "HouseAutomation.h"
#include "engine/Automation.h"
#include "engine/Engine.h"
#include "events/NavigationEvent.h"
#include "levels/SceneOrder.h"
#include "objects/BgLayer.h"
#include "objects/GameBackground.h"
#include "objects/ItemFruit.h"
#include "objects/ItemPoison.h"

namespace {

class HouseCycle : public ::testing::Test {
protected:
    GameContext catalogues;  // the pictures and sounds of the objects under test, gone after them
    std::unique_ptr<engine::Engine> star;
    GameBackground* bg = nullptr;
    int loaded = 0, loaded1 = 0;
    size_t scenesAtLoaded1 = 0;

    void SetUp() override {
        engine::EngineOptions o;
        o.headless = true;
        o.dataDir = std::filesystem::temp_directory_path() / "pilko-house-cycle";
        star = std::make_unique<engine::Engine>(o);
        star->stage().on<NavigationEvent>(NavigationEvent::CHANGE_SCREEN, [this](NavigationEvent& e) {
            if (e.params.id == "GameLoaded") ++loaded;
            if (e.params.id == "GameLoaded1") {
                ++loaded1;
                scenesAtLoaded1 = bg->_arrBgs.size();
            }
        });
    }
    // Builds the house with these lap speeds and starts the first game at the first of them.
    void start(std::vector<int> speeds = {9, 10, 11, 12, 13}) {
        double first = speeds.at(0);
        bg = star->stage().add<GameBackground>(first, std::move(speeds));
        for (int i = 0; i < 200 && loaded < 22; ++i) star->tick();
        ASSERT_EQ(loaded, 22);
        bg->lvl(0);
        bg->initialize();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) star->tick();
    }
    // Ticks until the current slot changes; false if it does not within `limit`.
    bool untilStep(int limit = 5000) {
        int slot = bg->_currFrame;
        for (int i = 0; i < limit; ++i) {
            star->tick();
            if (bg->_currFrame != slot) return true;
        }
        return false;
    }
    int left() const { return bg->_arr.at(0)->layer; }
    int right() const { return bg->_arr.at(1)->layer; }
};

TEST_F(HouseCycle, BuildsOneScenePerCallAndReportsWhenTheLastExists) {
    bg = star->stage().add<GameBackground>(9.0, std::vector<int>{9, 10, 11, 12, 13});
    EXPECT_EQ(bg->_arrBgs.size(), 1u) << "the first scene comes in the call that adds the house";
    for (int i = 0; i < 40 && bg->_arrBgs.size() < 22; ++i) {
        size_t before = bg->_arrBgs.size();
        ticks(1);
        EXPECT_LE(bg->_arrBgs.size(), before + 1) << "one scene per call";
        EXPECT_EQ(loaded1, bg->_arrBgs.size() == 22 ? 1 : 0);
    }
    EXPECT_EQ(loaded1, 1);
    EXPECT_EQ(scenesAtLoaded1, 22u);
    ticks(100);
    EXPECT_EQ(loaded1, 1);
    EXPECT_EQ(loaded, 22);
    for (int s = 0; s < 22; ++s) {
        BgLayer* scene = bg->_arrBgs[static_cast<size_t>(s)];
        EXPECT_EQ(scene->layer, s);
        EXPECT_EQ(scene->roomType, levels::roomOfScene(s).type);
        EXPECT_EQ(scene->x(), 1152);
        EXPECT_FALSE(scene->visible());
    }
    ASSERT_EQ(bg->lvlLength.size(), 1u);
    EXPECT_EQ(bg->lvlLength[0].first, 0);
    EXPECT_EQ(bg->lvlLength[0].end, 32);
}

TEST_F(HouseCycle, OrderJoinsTheGroupsAndTheCycleSkipsTheLastSlot) {
    start({1152, 1152, 1152, 1152, 1152});
    const std::vector<int> order = {0,  1,  2, 3,  4,  2,  4,  5,  6,  7,  8,  6,  9,  10, 11, 12, 13,
                                    14, 15, 9, 15, 14, 12, 21, 16, 17, 18, 19, 20, 21, 16, 17, 21};
    EXPECT_EQ(bg->_arrBgsOrder, order);
    std::vector<int> shown = {left()};
    for (int i = 0; i < 32; ++i) {
        ASSERT_TRUE(untilStep());
        shown.push_back(left());
        EXPECT_EQ(bg->_arr[1]->x() - bg->_arr[0]->x(), 1152) << "the pair stays 1152 apart";
        EXPECT_NE(left(), right()) << "no scene stands in two neighbouring slots";
        EXPECT_TRUE(bg->_arr[0]->visible());
        EXPECT_TRUE(bg->_arr[1]->visible());
    }
    std::vector<int> expected(order.begin(), order.begin() + 32);
    expected.push_back(0);
    EXPECT_EQ(shown, expected) << "after slot 31 (scene 17) comes slot 0; scene 21's third slot never shows";
}

TEST_F(HouseCycle, FirstStepComesAfter128MovesAtSpeed9) {
    start();
    EXPECT_EQ(left(), 0);
    EXPECT_EQ(right(), 1);
    EXPECT_EQ(bg->_arr[0]->x(), 0);
    EXPECT_EQ(bg->_arr[1]->x(), 1152);
    ticks(128);
    EXPECT_EQ(bg->_arr[1]->x(), 0);
    EXPECT_EQ(bg->currFrameLvl, 0);
    ticks(1);
    EXPECT_EQ(bg->currFrameLvl, 1);
    EXPECT_EQ(left(), 1);
    EXPECT_EQ(bg->_arr[0]->x(), -9);
    EXPECT_EQ(right(), 2);
    EXPECT_EQ(bg->_arr[1]->x(), 1143);
    EXPECT_FALSE(bg->_arrBgs[0]->visible());
}

TEST_F(HouseCycle, ASceneEnteringFromTheRightIsResetAndPlayed) {
    start({1152, 1152, 1152, 1152, 1152});
    while (bg->_currFrame != 4) ASSERT_TRUE(untilStep());
    ASSERT_EQ(left(), 4);
    BgLayer* scene4 = bg->_arr[0];
    auto* poison = dynamic_cast<ItemPoison*>(scene4->_itemArr.at(2));
    ASSERT_NE(poison, nullptr);
    poison->itemHit();
    ASSERT_TRUE(untilStep());  // onto slot 5: scene 4 leaves left and comes back on the right
    EXPECT_EQ(bg->_currFrame, 5);
    EXPECT_EQ(right(), 4);
    EXPECT_TRUE(poison->active());
    EXPECT_FALSE(poison->paused());
    EXPECT_TRUE(poison->visible());
}

TEST_F(HouseCycle, ItemsOfTheSceneThatLeavesArePausedAndOnScreenPlayed) {
    start({1152, 1152, 1152, 1152, 1152});
    while (bg->_currFrame != 2) ASSERT_TRUE(untilStep());
    BgLayer* scene2 = bg->_arr[0];
    auto* fruit = dynamic_cast<ItemFruit*>(scene2->_itemArr.at(0));
    ASSERT_NE(fruit, nullptr);
    fruit->itemHit(1);
    ASSERT_TRUE(untilStep());
    for (Item* i : scene2->_itemArr) EXPECT_TRUE(i->paused());
    EXPECT_FALSE(fruit->active()) << "pause and play alone bring nothing back";
    for (Item* i : bg->_arr[0]->_itemArr) EXPECT_FALSE(i->paused()) << "the new left scene plays";
}

TEST_F(HouseCycle, LapsResetEverySceneAndRaiseTheSpeedUpToTheLast) {
    const std::vector<int> speeds = {600, 700, 800, 900, 1000};
    start(speeds);
    auto* fruit = dynamic_cast<ItemFruit*>(bg->_arrBgs[13]->_itemArr.at(0));
    ASSERT_NE(fruit, nullptr);
    struct Lap {
        int round;
        double speed;
    } laps[] = {{1, 700}, {2, 800}, {3, 900}, {4, 1000}, {4, 1000}, {4, 1000}};
    for (const Lap& lap : laps) {
        fruit->itemHit(1);
        do {
            ASSERT_TRUE(untilStep());
        } while (bg->_currFrame != 0);
        EXPECT_EQ(bg->_round, lap.round);
        EXPECT_EQ(bg->speed, lap.speed);
        EXPECT_TRUE(fruit->active()) << "round " << lap.round;
    }
}

TEST_F(HouseCycle, BackwardStepFromSlot0GoesToSlot31AndTheNextForwardStepIsALap) {
    start();
    bg->speed = -13.5;
    ticks(1);
    EXPECT_EQ(bg->_currFrame, 31) << "the left scene at 0 steps back at once";
    EXPECT_EQ(left(), 17);
    EXPECT_EQ(right(), 0);
    EXPECT_EQ(bg->_arr[0]->x(), -1152 + 13);
    EXPECT_EQ(bg->_arr[1]->x(), 13);
    EXPECT_EQ(bg->_round, 0) << "a backward step never counts a lap";
    EXPECT_EQ(bg->currFrameLvl, 31);
    ticks(1);
    EXPECT_EQ(bg->_currFrame, 31);
    bg->speed = 100;
    ASSERT_TRUE(untilStep());
    EXPECT_EQ(bg->_currFrame, 0);
    EXPECT_EQ(bg->_round, 1);
    EXPECT_EQ(bg->speed, 10);
}

TEST_F(HouseCycle, BackwardStepHappensBeforeTheMove) {
    start();
    bg->_arr[0]->setX(-5);
    bg->_arr[1]->setX(1147);
    bg->speed = -15;
    ticks(1);
    EXPECT_EQ(bg->_currFrame, 31);
    EXPECT_EQ(bg->_arr[0]->x(), 1147 - 2304 + 15);
    EXPECT_EQ(bg->_arr[1]->x(), -5 + 15);
    for (Item* i : bg->_arr[0]->_itemArr) EXPECT_FALSE(i->paused()) << "both scenes play after a backward step";
}

TEST_F(HouseCycle, MovesAreTheSpeedRoundedUp) {
    struct Case {
        double speed;
        double move;  // how far the left scene's x changes in one frame
    } cases[] = {{-13.5, 13}, {-15, 15}, {13, -13}, {9.2, -10}, {0, 0}};
    for (const Case& c : cases) {
        start();
        bg->_arr[0]->setX(-300);
        bg->_arr[1]->setX(852);
        bg->speed = c.speed;
        ticks(1);
        EXPECT_EQ(bg->_arr[0]->x(), -300 + c.move) << "speed " << c.speed;
        EXPECT_EQ(bg->_arr[1]->x(), 852 + c.move) << "speed " << c.speed;
        star->stage().removeChild(bg);
        bg = nullptr;
        loaded = 0;
    }
}

TEST_F(HouseCycle, ActiveFrameIsTheSceneUnderTheHero) {
    start();
    bg->speed = 1;
    struct Case {
        double leftBefore;
        int active;
    } cases[] = {{1, 0}, {-638, 0}, {-639, 1}, {-1000, 1}};
    for (const Case& c : cases) {
        bg->_arr[0]->setX(c.leftBefore);
        bg->_arr[1]->setX(c.leftBefore + 1152);
        ticks(1);
        EXPECT_EQ(bg->ActiveFrame, c.active) << "left scene moved to " << c.leftBefore - 1;
    }
}

TEST_F(HouseCycle, PauseHoldsEverythingStill) {
    start();
    ticks(10);
    bg->pause = true;
    double x = bg->_arr[0]->x();
    std::string text = bg->currScreen->text();
    bg->_currFrame = 3;  // what the readout would show if it were refreshed
    ticks(300);
    EXPECT_EQ(bg->_arr[0]->x(), x);
    EXPECT_EQ(bg->currScreen->text(), text);
    EXPECT_EQ(bg->currFrameLvl, 0);
}

TEST_F(HouseCycle, NewGamesStartAgainFromSlot0) {
    start({1152, 1152, 1152, 1152, 1152});
    while (bg->_currFrame != 13) ASSERT_TRUE(untilStep());
    auto* poison = dynamic_cast<ItemPoison*>(bg->_arrBgs[5]->_itemArr.at(0));
    ASSERT_NE(poison, nullptr);
    poison->itemHit();
    BgLayer* oldLeft = bg->_arr[0];
    bg->lvl(0);  // the second assignment shifts to the level's first slots
    EXPECT_EQ(bg->_currFrame, 0);
    EXPECT_FALSE(oldLeft->visible());
    EXPECT_EQ(left(), 0);
    EXPECT_EQ(right(), 1);
    EXPECT_TRUE(poison->active());
    bg->_round = 3;
    bg->resetGame();
    EXPECT_EQ(bg->_round, 0);
    EXPECT_EQ(bg->_arr[0]->x(), 0);
    EXPECT_EQ(bg->_arr[1]->x(), 1152);
    for (BgLayer* s : bg->_arrBgs) {
        bool inPair = s == bg->_arr[0] || s == bg->_arr[1];
        EXPECT_EQ(s->visible(), inPair) << "scene " << s->layer;
        if (!inPair) {
            EXPECT_EQ(s->x(), 1152) << "scene " << s->layer;
        }
    }
}

TEST_F(HouseCycle, FirstLevelAssignmentOnlyRecords) {
    bg = star->stage().add<GameBackground>(9.0, std::vector<int>{9, 10, 11, 12, 13});
    for (int i = 0; i < 200 && loaded < 22; ++i) star->tick();
    bg->lvl(0);
    EXPECT_TRUE(bg->_arr.empty()) << "no pair before initialize";
    bg->initialize();
    EXPECT_EQ(left(), 0);
}

TEST_F(HouseCycle, ReadoutNamesTheSlotAndItsRoom) {
    start({1152, 1152, 1152, 1152, 1152});
    engine::TextField* t = bg->currScreen;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x(), 712);
    EXPECT_EQ(t->y(), 140);
    EXPECT_EQ(t->fontSize(), 28);
    EXPECT_EQ(t->color(), 0x824B8Bu);
    EXPECT_EQ(bg->childIndex(t), bg->numChildren() - 1) << "over the scenes";
    struct Case {
        int slot;
        const char* text;
    } cases[] = {
        {0, "0 - Bryggers"}, {7, "7 - Køkken"}, {12, "12 - Stue"}, {23, "23 - Badeværelse"}, {31, "31 - Badeværelse"}};
    for (const Case& c : cases) {
        while (bg->_currFrame != c.slot) ASSERT_TRUE(untilStep());
        bg->speed = 0;
        ticks(1);
        EXPECT_EQ(t->text(), c.text);
        bg->speed = 1152;
    }
    for (int slot = 0; slot < 32; ++slot) {
        t->setText(bg->readoutText(slot));
        EXPECT_EQ(t->layout().lines.size(), 1u) << "slot " << slot << " fits on one line";
        EXPECT_LE(t->textBounds().right(), t->boxWidth()) << "slot " << slot;
    }
}

TEST_F(HouseCycle, DumpShowsTheCycleOnceItExists) {
    GameBackground* shared = nullptr;
    registerHouseAutomation(*star, shared);
    nlohmann::json empty = star->automation().dump()["bg"];
    for (const char* key : {"_currFrame", "currFrameLvl", "speed", "_round", "ActiveFrame", "pause", "left", "right"}) {
        ASSERT_TRUE(empty.contains(key)) << key;
        EXPECT_TRUE(empty[key].is_null()) << key;
    }
    start();
    shared = bg;
    ticks(129);
    bg->pause = true;
    nlohmann::json j = star->automation().dump()["bg"];
    EXPECT_EQ(j["_currFrame"], 1);
    EXPECT_EQ(j["currFrameLvl"], 1);
    EXPECT_EQ(j["speed"], 9);
    EXPECT_TRUE(j["speed"].is_number_integer());
    EXPECT_EQ(j["_round"], 0);
    EXPECT_EQ(j["ActiveFrame"], 0);
    EXPECT_EQ(j["pause"], true);
    EXPECT_EQ(j["left"], (nlohmann::json{{"scene", 1}, {"x", -9}}));
    EXPECT_EQ(j["right"], (nlohmann::json{{"scene", 2}, {"x", 1143}}));
    bg->speed = -13.5;
    EXPECT_EQ(star->automation().dump()["bg"]["speed"], -13.5);
}

}  // namespace
