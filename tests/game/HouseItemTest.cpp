// Fruit and poison items: geometry, the score pop-up and the states of reset, pause and hit.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets.h"
#include "GameContext.h"
#include "engine/Engine.h"
#include "objects/ItemFruit.h"
#include "objects/ItemPoison.h"

namespace {

// Checks fruit and poison items on a headless engine, from their geometry to the states that calls
// leave them in. The fixture makes a fresh engine for each test; a test then adds items to its
// stage, calls them directly and reads back the picture, the pop-up and the flags. Flags and
// visibility change within the call itself, while the pop-up only moves when the engine is ticked
// after the hit. Expected rectangles are worked out from the frame sizes in the asset catalogue.
class HouseItem : public ::testing::Test {
protected:
    // Declared before the engine because members are destroyed in reverse order: star and the
    // items on its stage go first, while the frames they show still exist.
    GameContext catalogues;  // the pictures and sounds of the objects under test, gone after them
    std::unique_ptr<engine::Engine> star;
    void SetUp() override {
        engine::EngineOptions o;
        o.headless = true;
        o.dataDir = std::filesystem::temp_directory_path() / "pilko-house-item";
        star = std::make_unique<engine::Engine>(o);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) star->tick();
    }
};

TEST_F(HouseItem, PictureStandsOnThePositionAndTheHitRectangleIsInsetFromIt) {
    struct Kind {
        bool fruit;
        int kind;
        const char* frame;
    } kinds[] = {
        {true, 0, "F_apple0000"},        {true, 1, "F_banana0000"},       {true, 2, "F_blackberry0000"},
        {true, 3, "F_orange0000"},       {true, 4, "F_peach0000"},        {true, 5, "F_strawberry0000"},
        {false, 0, "PoisonBundle00000"}, {false, 1, "PoisonBundle10000"}, {false, 2, "PoisonBundle20000"},
        {false, 3, "PoisonBundle30000"}, {false, 4, "PoisonBundle40000"}, {false, 5, "PoisonBundle50000"},
    };
    for (const Kind& k : kinds) {
        // The casts give both branches of the conditional the common type Item*; two unrelated
        // pointer types would not compile.
        Item* item = k.fruit ? static_cast<Item*>(star->stage().add<ItemFruit>(k.kind))
                             : static_cast<Item*>(star->stage().add<ItemPoison>(k.kind));
        const engine::Frame& f = Assets::elements(k.frame);
        const double w = f.width(), h = f.height();  // shown at scale 1
        EXPECT_EQ(item->picture()->frame().name, k.frame);
        EXPECT_EQ(item->picture()->scaleX(), 1) << k.frame;
        // The item's position is the middle of the picture's bottom edge, so a w by h picture
        // starts at (-w/2, -h).
        EXPECT_DOUBLE_EQ(item->picture()->x(), -w / 2) << k.frame;
        EXPECT_DOUBLE_EQ(item->picture()->y(), -h) << k.frame;
        // What the boy meets: inset from the picture, whatever it is drawn as.
        engine::Rect hit = levels::itemHit(w, h);
        // The left edge is rounded to a whole number, halves upward, and then moved in by 5. The
        // top comes down by 14 and the bottom goes up by 6, which leaves a rectangle h - 20 high.
        EXPECT_DOUBLE_EQ(hit.x, std::floor(-w / 2 + 0.5) + 5) << k.frame;
        EXPECT_DOUBLE_EQ(hit.y, -h + 14) << k.frame;
        EXPECT_DOUBLE_EQ(hit.width, w - 10) << k.frame;
        EXPECT_DOUBLE_EQ(hit.bottom(), -6) << k.frame;
        EXPECT_EQ(item->itemType(), k.kind);
    }
    // The banana is 55 wide: its left edge -27.5 rounds up to -27.
    auto* banana = star->stage().add<ItemFruit>(1);
    // Guards the worked number: the -22 below is -27 + 5 and holds only while the frame is 55
    // wide.
    ASSERT_EQ(banana->picture()->width(), 55);
    EXPECT_EQ(levels::itemHit(55, banana->picture()->height()).x, -22);
    // Kinds run from 0 to 5, and the constructor itself refuses other numbers; tried here just
    // past the end and just before the start.
    EXPECT_THROW(ItemFruit(6), std::out_of_range);
    EXPECT_THROW(ItemPoison(-1), std::out_of_range);
}

TEST_F(HouseItem, FruitScoresItsKindsPoints) {
    // Indexed by fruit kind. The fruits are temporaries that never join the stage, so the points
    // have to come from the kind alone.
    const int points[] = {15, 30, 45, 60, 75, 100};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(ItemFruit(k).fruitPoints(), points[k]) << "kind " << k;
}

// pointsText is static, so no engine is needed. In these cases the mark appears at streaks 3, 5
// and 10 only: 45 points read 45x3 at streak 3 but plain 45 at streak 1 or 11.
TEST(HouseItemText, PopUpShowsTheFruitsOwnPointsWithTheStreakMarks) {
    struct Case {
        int points, streak;
        const char* text;
    } cases[] = {{45, 3, "45x3"}, {45, 1, "45"}, {45, 11, "45"},  {45, 10, "45x10"},
                 {30, 5, "30x5"}, {75, 4, "75"}, {100, 0, "100"}, {15, 6, "15"}};
    for (const Case& c : cases)
        EXPECT_EQ(ItemFruit::pointsText(c.points, c.streak), c.text) << c.points << "/" << c.streak;
}

TEST_F(HouseItem, PopUpRisesShrinksAndFadesOverItsTween) {
    auto* fruit = star->stage().add<ItemFruit>(2);
    engine::TextField* p = fruit->popup();
    EXPECT_EQ(p->boxWidth(), 100);
    EXPECT_EQ(p->boxHeight(), 100);
    // The pivot is the centre of the 100 by 100 box, so the text shrinks about its middle. Alpha 0
    // keeps it unseen until a hit.
    EXPECT_EQ(p->pivotX(), 50);
    EXPECT_EQ(p->pivotY(), 50);
    EXPECT_EQ(p->x(), 0);
    EXPECT_EQ(p->y(), -100);
    EXPECT_EQ(p->alpha(), 0);
    EXPECT_EQ(p->fontSize(), 28);
    EXPECT_EQ(p->color(), 0xFF0000u);
    EXPECT_EQ(p->hAlign(), engine::HAlign::Center);
    EXPECT_EQ(p->font()->name(), Assets::fontName());

    // Kind 2 is worth 45 points and the argument is the streak, hence 45x3 once the tween begins.
    fruit->itemHit(3);
    // The tween's first frame comes in a later tick than the hit.
    for (int i = 0; i < 3 && p->text().empty(); ++i) ticks(1);
    EXPECT_EQ(p->text(), "45x3");
    // The tolerances allow for a first frame that has already moved the tween one step: 1/84 of
    // the way takes y from 80 to about 79 and alpha to about 0.99.
    EXPECT_NEAR(p->alpha(), 1, 0.02);
    EXPECT_NEAR(p->scaleX(), 3, 0.02);
    EXPECT_NEAR(p->y(), 80, 1.5);
    // The first frame plus 41 and then 42 ticks make 84, which is 1.4 s at 60 ticks a second. At
    // the middle each value lies halfway between its start and end, as an even tween gives.
    ticks(41);  // halfway through 1.4 s
    EXPECT_NEAR(p->y(), 40, 1.5);
    EXPECT_NEAR(p->scaleX(), 2.5, 0.02);
    EXPECT_NEAR(p->alpha(), 0.5, 0.02);
    ticks(42);
    // Compared exactly, because a finished tween has to land on its end values and not just near
    // them, and the juggler has to let go of the field.
    EXPECT_EQ(p->y(), 0);
    EXPECT_EQ(p->scaleX(), 2);
    EXPECT_EQ(p->alpha(), 0);
    EXPECT_FALSE(star->juggler().hasTweens(p));
}

// What an item looks like after a run of calls.
struct State {
    // The two visibilities are kept apart because a collected fruit hides its picture only; the
    // item itself has to stay visible for its pop-up to be seen.
    bool active, paused, shown, pictureShown;
};

void expectState(Item& item, State s, const std::string& what) {
    EXPECT_EQ(item.active(), s.active) << what << ": active";
    EXPECT_EQ(item.paused(), s.paused) << what << ": pause flag";
    EXPECT_EQ(item.visible(), s.shown) << what << ": item shown";
    EXPECT_EQ(item.picture()->visible(), s.pictureShown) << what << ": picture shown";
}

// The rows pin down these rules. A hit turns active off and sets the pause flag; a fruit then
// hides its picture, a poison hides as a whole. Reset turns active on, sets the pause flag and
// shows the picture, but leaves the item's own visibility as it was. doPause(false) shows an
// active item and does nothing to an inactive one.
TEST_F(HouseItem, StateTable) {
    using Call = std::function<void(Item&)>;
    auto pauseOn = [](Item& i) { i.doPause(true); };
    auto pauseOff = [](Item& i) { i.doPause(false); };
    auto reset = [](Item& i) { i.reset(); };
    // The two kinds take different arguments, so the call is chosen by type. The pointer cast
    // gives null for a poison; the reference cast would throw for a third kind of item.
    auto hit = [](Item& i) {
        if (auto* f = dynamic_cast<ItemFruit*>(&i))
            f->itemHit(1);
        else
            dynamic_cast<ItemPoison&>(i).itemHit();
    };
    struct Case {
        const char* what;
        bool fruit;
        std::vector<Call> calls;
        State after;
    } cases[] = {
        {"new fruit", true, {}, {true, false, true, true}},
        {"new poison", false, {}, {true, false, true, true}},
        {"held back", false, {pauseOn}, {true, true, false, true}},
        {"held back twice", true, {pauseOn, pauseOn}, {true, true, false, true}},
        {"played again", true, {pauseOn, pauseOff}, {true, false, true, true}},
        {"play without pause", true, {pauseOff}, {true, false, true, true}},
        {"collected fruit stays shown without its picture", true, {hit}, {false, true, true, false}},
        {"collected fruit held back keeps showing its pop-up", true, {hit, pauseOn}, {false, true, true, false}},
        {"collected fruit is not played again", true, {hit, pauseOff}, {false, true, true, false}},
        {"collected fruit reset shows its picture", true, {hit, reset}, {true, true, true, true}},
        {"reset fruit plays again", true, {hit, reset, pauseOff}, {true, false, true, true}},
        {"hit poison hides", false, {hit}, {false, true, false, true}},
        {"hit poison stays hidden when played", false, {hit, pauseOff}, {false, true, false, true}},
        {"second hit does nothing", false, {hit, hit}, {false, true, false, true}},
        {"reset poison stays hidden until played", false, {hit, reset}, {true, true, false, true}},
        {"reset poison shows when played", false, {hit, reset, pauseOff}, {true, false, true, true}},
        {"reset of a held-back item keeps it hidden", false, {pauseOn, reset}, {true, true, false, true}},
        {"reset of a shown item keeps it shown", true, {reset}, {true, true, true, true}},
        {"hit of a held-back poison", false, {pauseOn, hit, pauseOff}, {false, true, false, true}},
    };
    for (const Case& c : cases) {
        // Each row gets a new item, so nothing carries over between rows. No tick is run, so the
        // state has to be right as soon as the calls return.
        Item* item = c.fruit ? static_cast<Item*>(star->stage().add<ItemFruit>(0))
                             : static_cast<Item*>(star->stage().add<ItemPoison>(0));
        for (const Call& call : c.calls) call(*item);
        expectState(*item, c.after, c.what);
    }
}

TEST_F(HouseItem, ASecondHitStartsNoSecondPopUp) {
    auto* fruit = star->stage().add<ItemFruit>(4);
    fruit->itemHit(5);
    // 90 ticks outlast the 84 of the pop-up, so the first tween is over and a new one could only
    // come from the second hit.
    ticks(90);
    ASSERT_EQ(fruit->popup()->text(), "75x5");
    // If this hit counted, the text would become 75x10 and a tween would show up within the next
    // ticks.
    fruit->itemHit(10);
    ticks(2);
    EXPECT_FALSE(star->juggler().hasTweens(fruit->popup()));
    EXPECT_EQ(fruit->popup()->text(), "75x5");
    EXPECT_EQ(fruit->popup()->alpha(), 0);
}

}  // namespace
