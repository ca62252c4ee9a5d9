// The scene cycle: order of slots, scrolling, laps, steps both ways, the readout and the dump,
// as the rules of play move it and the house shows it.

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
#include "play/HouseCourse.h"
#include "play/Step.h"

namespace {

// Runs the rules of play and the house side by side: `state` is moved by play::step, and `bg` is
// then told to show it. The tests change `state` directly to set up a moment, and read both sides
// to see that they agree. The stage makes the house, and `bg` just points to it.
class HouseCycle : public ::testing::Test {
protected:
    GameContext catalogues;  // the pictures and sounds of the objects under test, gone after them
    std::unique_ptr<engine::Engine> star;
    GameBackground* bg = nullptr;
    // The house with nothing the boy meets: only the cycle moves.
    play::Course course;
    play::PlayState state;
    int loaded = 0, loaded1 = 0;
    // How many scenes existed at the moment "GameLoaded1" arrived, to show that it did not come
    // early.
    size_t scenesAtLoaded1 = 0;

    void SetUp() override {
        engine::EngineOptions o;
        o.headless = true;
        o.dataDir = std::filesystem::temp_directory_path() / "pilko-house-cycle";
        star = std::make_unique<engine::Engine>(o);
        // Listens before the house is added, because adding it already builds the first scene.
        star->stage().on<NavigationEvent>(NavigationEvent::CHANGE_SCREEN, [this](NavigationEvent& e) {
            if (e.params.id == "GameLoaded") ++loaded;
            if (e.params.id == "GameLoaded1") {
                ++loaded1;
                // `bg` is set by now: add() returns after the first scene, and this event belongs
                // to the last, some ticks later.
                scenesAtLoaded1 = bg->_arrBgs.size();
            }
        });
        // A copy, so emptying it below leaves the house's own course as it is.
        course = play::houseCourse();
        for (play::CourseScene& scene : course.scenes) {
            scene.footholds.clear();
            scene.obstacles.clear();
            scene.obstacleIds.clear();
            // The items stay in the list, since tests look up their kind and id, but their hit
            // areas are moved far out of the boy's reach.
            for (play::CourseItem& item : scene.items) item.hit.y = -10000;
        }
    }
    void build() {
        bg = star->stage().add<GameBackground>();
        // The limit keeps a house that is never finished from looping forever; the assertion then
        // reports it.
        for (int i = 0; i < 200 && loaded < 22; ++i) star->tick();
        ASSERT_EQ(loaded, 22);
    }
    // Builds the house and starts a game.
    void start() {
        build();
        // The old state goes in, as it would when a player starts another game.
        state = play::newGame(course, state);
        bg->showNewGame(state);
    }
    // One tick of play, shown; `speed` (if not 0) is the scroll speed it runs at.
    play::Events tick(double speed = 0) {
        // 0 means "leave the speed alone", so a test that wants the house to stand still sets
        // state.speed itself.
        if (speed != 0) state.speed = speed;
        // Taken before the step, because the house needs the old slot beside the new state to see
        // whether the pair changed.
        const int slot = state._currFrame;
        play::Events ev = play::step(state, course, {});
        bg->showScroll(state, ev, slot);
        star->tick();
        return ev;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    // Ticks at `speed` until the current slot changes; false if it does not within `limit`.
    bool untilStep(double speed = 1152, int limit = 5000) {
        int slot = state._currFrame;
        for (int i = 0; i < limit; ++i) {
            // The speed is given again on each tick because a lap replaces it. At 1152, one tick
            // moves the house by a whole scene width.
            tick(speed);
            if (state._currFrame != slot) return true;
        }
        return false;
    }
    int left() const { return bg->_arr.at(0)->layer; }
    int right() const { return bg->_arr.at(1)->layer; }
    // The pair shown is the pair of the state, where the state has it.
    void expectShownAsPlayed() const {
        ASSERT_EQ(bg->_arr.size(), 2u);
        EXPECT_EQ(left(), state.left);
        EXPECT_EQ(right(), state.right);
        EXPECT_EQ(bg->_arr[0]->x(), state.leftX);
        EXPECT_EQ(bg->_arr[1]->x(), state.rightX);
    }
};

TEST_F(HouseCycle, BuildsOneScenePerCallAndReportsWhenTheLastExists) {
    bg = star->stage().add<GameBackground>();
    EXPECT_EQ(bg->_arrBgs.size(), 1u) << "the first scene comes in the call that adds the house";
    for (int i = 0; i < 40 && bg->_arrBgs.size() < 22; ++i) {
        size_t before = bg->_arrBgs.size();
        star->tick();
        EXPECT_LE(bg->_arrBgs.size(), before + 1) << "one scene per call";
        // The event must come in the same tick as scene 22, neither before nor after it.
        EXPECT_EQ(loaded1, bg->_arrBgs.size() == 22 ? 1 : 0);
    }
    EXPECT_EQ(loaded1, 1);
    EXPECT_EQ(scenesAtLoaded1, 22u);
    // More ticks after the house is complete must not report anything a second time.
    for (int i = 0; i < 100; ++i) star->tick();
    EXPECT_EQ(loaded1, 1);
    EXPECT_EQ(loaded, 22);
    for (int s = 0; s < 22; ++s) {
        BgLayer* scene = bg->_arrBgs[static_cast<size_t>(s)];
        EXPECT_EQ(scene->layer, s);
        EXPECT_EQ(scene->roomType, levels::roomOfScene(s).type);
        // Until a game starts, the scenes wait hidden one width to the right.
        EXPECT_EQ(scene->x(), 1152);
        EXPECT_FALSE(scene->visible());
    }
    EXPECT_TRUE(bg->_arr.empty()) << "no pair before the first game";
    ASSERT_EQ(bg->lvlLength.size(), 1u);
    EXPECT_EQ(bg->lvlLength[0].first, 0);
    // The end is exclusive: the order has 33 entries, and the cycle uses slots 0 to 31.
    EXPECT_EQ(bg->lvlLength[0].end, 32);
}

TEST_F(HouseCycle, OrderJoinsTheGroupsAndTheCycleSkipsTheLastSlot) {
    start();
    // 33 slots share 22 scenes, so some come back: scene 21 stands in slots 23, 29 and 32, the
    // last of which is outside the cycle.
    const std::vector<int> order = {0,  1,  2, 3,  4,  2,  4,  5,  6,  7,  8,  6,  9,  10, 11, 12, 13,
                                    14, 15, 9, 15, 14, 12, 21, 16, 17, 18, 19, 20, 21, 16, 17, 21};
    EXPECT_EQ(bg->_arrBgsOrder, order);
    EXPECT_EQ(course.order, order);
    EXPECT_EQ(course.endSlot, 32);
    std::vector<int> shown = {left()};
    for (int i = 0; i < 32; ++i) {
        ASSERT_TRUE(untilStep());
        shown.push_back(left());
        expectShownAsPlayed();
        EXPECT_EQ(bg->_arr[1]->x() - bg->_arr[0]->x(), 1152) << "the pair stays 1152 apart";
        // Each scene is a single object with one x, so it could not be shown as both left and
        // right.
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
    // 128 moves of 9 make 1152, so the right scene stands exactly at 0 and the slot is still 0.
    // Tick 129 makes the step and the move together, which leaves the pair at -9 and 1143.
    ticks(128);
    EXPECT_EQ(bg->_arr[1]->x(), 0);
    EXPECT_EQ(state.currFrameLvl, 0);
    ticks(1);
    EXPECT_EQ(state.currFrameLvl, 1);
    EXPECT_EQ(left(), 1);
    EXPECT_EQ(bg->_arr[0]->x(), -9);
    EXPECT_EQ(right(), 2);
    EXPECT_EQ(bg->_arr[1]->x(), 1143);
    EXPECT_FALSE(bg->_arrBgs[0]->visible());
}

TEST_F(HouseCycle, ASceneEnteringFromTheRightIsResetAndPlayed) {
    start();
    while (state._currFrame != 4) ASSERT_TRUE(untilStep());
    ASSERT_EQ(left(), 4);
    const play::CourseItem& spent = course.scenes[4].items.at(2);
    ASSERT_EQ(spent.kind, play::ItemKind::Poison);
    auto* poison = dynamic_cast<ItemPoison*>(bg->_arr[0]->_itemArr.at(2));
    ASSERT_NE(poison, nullptr);
    // The hit is marked on both sides by hand, on the object shown and in the state's `spent`,
    // because nothing can be touched on this course.
    poison->itemHit();
    state.spent.set(static_cast<size_t>(spent.id));
    ASSERT_TRUE(untilStep());  // onto slot 5: scene 4 leaves left and comes back on the right
    EXPECT_EQ(state._currFrame, 5);
    EXPECT_EQ(right(), 4);
    EXPECT_FALSE(state.spent.test(static_cast<size_t>(spent.id)));
    EXPECT_TRUE(poison->active());
    EXPECT_FALSE(poison->paused());
    EXPECT_TRUE(poison->visible());
}

TEST_F(HouseCycle, ItemsOfTheSceneThatLeavesArePausedAndOnScreenPlayed) {
    start();
    while (state._currFrame != 2) ASSERT_TRUE(untilStep());
    // Kept as a pointer, since after the step _arr[0] is another scene. Scene 2 is not in the new
    // pair of slots 3 and 4, so it is not reset.
    BgLayer* scene2 = bg->_arr[0];
    auto* fruit = dynamic_cast<ItemFruit*>(scene2->_itemArr.at(0));
    ASSERT_NE(fruit, nullptr);
    fruit->itemHit(1);
    const size_t id = static_cast<size_t>(course.scenes[2].items.at(0).id);
    state.spent.set(id);
    ASSERT_TRUE(untilStep());
    for (Item* i : scene2->_itemArr) EXPECT_TRUE(i->paused());
    EXPECT_FALSE(fruit->active()) << "pause and play alone bring nothing back";
    EXPECT_TRUE(state.spent.test(id));
    for (Item* i : bg->_arr[0]->_itemArr) EXPECT_FALSE(i->paused()) << "the new left scene plays";
}

TEST_F(HouseCycle, LapsResetEverySceneAndRaiseTheSpeedUpToTheLast) {
    start();
    const play::CourseItem& kept = course.scenes[13].items.at(0);
    auto* fruit = dynamic_cast<ItemFruit*>(bg->_arrBgs[13]->_itemArr.at(0));
    ASSERT_NE(fruit, nullptr);
    // The cycle runs at 1152 a tick here: a lap sets the next lap speed, and after the last
    // leaves the speed as it was.
    struct Lap {
        // From round 4 on neither the round nor the speed changes, so the speed stays at the 1152
        // this test runs with.
        int round;
        double speed;
    } laps[] = {{1, 10}, {2, 11}, {3, 12}, {4, 13}, {4, 1152}, {4, 1152}};
    for (const Lap& lap : laps) {
        fruit->itemHit(1);
        state.spent.set(static_cast<size_t>(kept.id));
        play::Events ev;
        // The test starts each lap at slot 0, so the loop has to leave it before checking for it.
        do {
            const int slot = state._currFrame;
            // Ends with the tick that changed the slot, so `ev` is that step's own: `lap` must be
            // set on arriving at slot 0 and on no other slot.
            do ev = tick(1152);
            while (state._currFrame == slot);
            EXPECT_EQ(ev.lap, state._currFrame == 0);
        } while (state._currFrame != 0);
        EXPECT_EQ(state._round, lap.round);
        EXPECT_EQ(state.speed, lap.speed);
        EXPECT_TRUE(fruit->active()) << "round " << lap.round;
        EXPECT_FALSE(state.spent.test(static_cast<size_t>(kept.id))) << "round " << lap.round;
    }
}

TEST_F(HouseCycle, BackwardStepFromSlot0GoesToSlot31AndTheNextForwardStepIsALap) {
    start();
    play::Events ev = tick(-13.5);
    EXPECT_TRUE(ev.backward);
    EXPECT_EQ(state._currFrame, 31) << "the left scene at 0 steps back at once";
    EXPECT_EQ(left(), 17);
    EXPECT_EQ(right(), 0);
    // The scene from slot 31 is put one width to the left, and the same tick then moves the pair
    // right by 13: -1139 and 13.
    EXPECT_EQ(bg->_arr[0]->x(), -1152 + 13);
    EXPECT_EQ(bg->_arr[1]->x(), 13);
    EXPECT_EQ(state._round, 0) << "a backward step never counts a lap";
    EXPECT_EQ(state.currFrameLvl, 31);
    tick(-13.5);
    EXPECT_EQ(state._currFrame, 31);
    // Going forward again from slot 31 crosses the end of the cycle, so it counts as a lap
    // although the game never went round, and sets the speed of round 1.
    ASSERT_TRUE(untilStep(100));
    EXPECT_EQ(state._currFrame, 0);
    EXPECT_EQ(state._round, 1);
    EXPECT_EQ(state.speed, 10);
}

TEST_F(HouseCycle, BackwardStepHappensBeforeTheMove) {
    start();
    // The left scene is still 5 short of the edge, but a move of 15 would carry it to 10 and open
    // a gap on its left.
    state.leftX = -5;
    state.rightX = 1147;
    tick(-15);
    EXPECT_EQ(state._currFrame, 31);
    // The right scene of the old pair makes way for slot 31, two widths further left: 1147 - 2304
    // + 15 = -1142. The old left scene becomes the right one at 10.
    EXPECT_EQ(bg->_arr[0]->x(), 1147 - 2304 + 15);
    EXPECT_EQ(bg->_arr[1]->x(), -5 + 15);
    for (Item* i : bg->_arr[0]->_itemArr) EXPECT_FALSE(i->paused()) << "both scenes play after a backward step";
}

TEST_F(HouseCycle, MovesAreTheSpeedRoundedUp) {
    start();
    struct Case {
        // The speed is rounded up and then taken off x: 9.2 becomes 10 and moves the scene by -10,
        // while -13.5 becomes -13 and moves it by 13.
        double speed;
        double move;  // how far the left scene's x changes in one frame
    } cases[] = {{-13.5, 13}, {-15, 15}, {13, -13}, {9.2, -10}, {0, 0}};
    for (const Case& c : cases) {
        // Far enough from both edges that none of the speeds causes a step, which would change the
        // pair.
        state.leftX = -300;
        state.rightX = 852;
        state.speed = c.speed;
        tick();
        EXPECT_EQ(bg->_arr[0]->x(), -300 + c.move) << "speed " << c.speed;
        EXPECT_EQ(bg->_arr[1]->x(), 852 + c.move) << "speed " << c.speed;
    }
}

TEST_F(HouseCycle, ActiveFrameIsTheSceneUnderTheHero) {
    start();
    struct Case {
        // Where the left scene stands before a tick that moves it by 1: from -638 it comes to -639
        // and is still the active one, from -639 it comes to -640 and the right scene takes over.
        double leftBefore;
        int active;
    } cases[] = {{1, 0}, {-638, 0}, {-639, 1}, {-1000, 1}};
    for (const Case& c : cases) {
        state.leftX = c.leftBefore;
        state.rightX = c.leftBefore + 1152;
        tick(1);
        EXPECT_EQ(state.ActiveFrame, c.active) << "left scene moved to " << c.leftBefore - 1;
    }
}

TEST_F(HouseCycle, NewGamesStartAgainFromSlot0) {
    start();
    while (state._currFrame != 13) ASSERT_TRUE(untilStep());
    // Scene 5 was passed at slot 7 and is not in the pair now, so its reset has to come from the
    // new game itself.
    auto* poison = dynamic_cast<ItemPoison*>(bg->_arrBgs[5]->_itemArr.at(0));
    ASSERT_NE(poison, nullptr);
    poison->itemHit();
    state.spent.set(static_cast<size_t>(course.scenes[5].items.at(0).id));
    state._round = 3;
    // Remembered before the new game replaces the pair, to check that the scene left behind is
    // hidden.
    BgLayer* oldLeft = bg->_arr[0];
    state = play::newGame(course, state);
    bg->showNewGame(state);
    EXPECT_EQ(state._currFrame, 0);
    EXPECT_EQ(state._round, 0);
    EXPECT_TRUE(state.spent.none());
    EXPECT_FALSE(oldLeft->visible());
    EXPECT_EQ(left(), 0);
    EXPECT_EQ(right(), 1);
    EXPECT_TRUE(poison->active());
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

TEST_F(HouseCycle, ReadoutNamesTheSlotAndItsRoom) {
    start();
    engine::TextField* t = bg->currScreen;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x(), 712);
    EXPECT_EQ(t->y(), 140);
    EXPECT_EQ(t->fontSize(), 28);
    EXPECT_EQ(t->color(), 0x824B8Bu);
    // Children are drawn in order, so the last one lies on top.
    EXPECT_EQ(bg->childIndex(t), bg->numChildren() - 1) << "over the scenes";
    struct Case {
        int slot;
        const char* text;
    } cases[] = {
        {0, "0 - Bryggers"}, {7, "7 - Køkken"}, {12, "12 - Stue"}, {23, "23 - Badeværelse"}, {31, "31 - Badeværelse"}};
    for (const Case& c : cases) {
        while (state._currFrame != c.slot) ASSERT_TRUE(untilStep());
        // At speed 0 the tick refreshes the readout without leaving the slot.
        state.speed = 0;
        tick();
        EXPECT_EQ(t->text(), c.text);
    }
    // Sets the text for each slot directly, without playing there, so the longest room name is
    // sure to be measured against the box.
    for (int slot = 0; slot < 32; ++slot) {
        t->setText(bg->readoutText(slot));
        EXPECT_EQ(t->layout().lines.size(), 1u) << "slot " << slot << " fits on one line";
        EXPECT_LE(t->textBounds().right(), t->boxWidth()) << "slot " << slot;
    }
}

TEST_F(HouseCycle, DumpShowsTheCycleOnceItExists) {
    nlohmann::json empty = houseDump(nullptr, state, false);
    for (const char* key : {"_currFrame", "currFrameLvl", "speed", "_round", "ActiveFrame", "pause", "left", "right"}) {
        ASSERT_TRUE(empty.contains(key)) << key;
        EXPECT_TRUE(empty[key].is_null()) << key;
    }
    build();
    EXPECT_TRUE(houseDump(bg, state, false)["left"].is_null()) << "no pair before the first game";
    state = play::newGame(course, state);
    bg->showNewGame(state);
    ticks(129);
    nlohmann::json j = houseDump(bg, state, true);
    EXPECT_EQ(j["_currFrame"], 1);
    EXPECT_EQ(j["currFrameLvl"], 1);
    EXPECT_EQ(j["speed"], 9);
    EXPECT_TRUE(j["speed"].is_number_integer());
    EXPECT_EQ(j["_round"], 0);
    EXPECT_EQ(j["ActiveFrame"], 0);
    EXPECT_EQ(j["pause"], true);
    EXPECT_EQ(j["left"], (nlohmann::json{{"scene", 1}, {"x", -9}}));
    EXPECT_EQ(j["right"], (nlohmann::json{{"scene", 2}, {"x", 1143}}));
    state.speed = -13.5;
    EXPECT_EQ(houseDump(bg, state, false)["speed"], -13.5);
}

}  // namespace
