// The index of where a scene's rectangles lie along x must offer every rectangle the full loop
// over the scene's list meets, so that a tick's collisions find exactly what they found when
// each tested the whole list: the same rectangles, the first in build order first.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HouseCourseFixture.h"
#include "play/Course.h"
#include "play/Step.h"
#include "play/StripIndex.h"

namespace {
using engine::Rect;
using play::StripIndex;

// The oracle: every place of `list` whose rectangle, with its scene at `sceneX` on the stage,
// overlaps `box` there, as the step tests them.
std::uint64_t metByFullLoop(const std::vector<Rect>& list, double sceneX, const Rect& box) {
    std::uint64_t met = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Rect r = list[i];
        r.x += sceneX;
        if (r.overlaps(box)) met |= std::uint64_t{1} << i;
    }
    return met;
}

// The same, testing only what the index offers for the box's stretch of x.
std::uint64_t metThroughIndex(const std::vector<Rect>& list, StripIndex::Places near, double sceneX, const Rect& box) {
    std::uint64_t met = 0;
    for (std::size_t i : near) {
        Rect r = list.at(i);
        r.x += sceneX;
        if (r.overlaps(box)) met |= std::uint64_t{1} << i;
    }
    return met;
}

// Boxes as tall as the stage and more, so that only x decides: the index knows nothing of y.
Rect stretch(double x, double width) { return {x, -10000, width, 20000}; }
}  // namespace

TEST(StripIndex, OffersEveryRectangleAStretchMeetsAtStripEdgesAndBeyondTheEnds) {
    struct Case {
        std::string name;
        std::vector<Rect> list;
    };
    const Case cases[] = {
        {"one narrow rectangle", {stretch(300, 20)}},
        {"rectangles ending and starting on strip edges", {stretch(64, 64), stretch(128, 0.5), stretch(0, 64)}},
        {"left of zero and wider than several strips", {stretch(-200, 30), stretch(-25, 900), stretch(1100, 90)}},
        {"in list order, overlapping one another", {stretch(500, 40), stretch(480, 100), stretch(510, 5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StripIndex index;
        for (std::size_t i = 0; i < c.list.size(); ++i) index.add(i, c.list[i].x, c.list[i].width);
        for (double width : {0.5, 40.0, 66.0, 140.0, 400.0})
            for (double x = -400; x <= 1400; x += 0.5) {
                const std::uint64_t met = metByFullLoop(c.list, 0, stretch(x, width));
                ASSERT_EQ(metThroughIndex(c.list, index.near(x, x + width), 0, stretch(x, width)), met)
                    << "stretch from " << x << ", " << width << " wide";
            }
        EXPECT_EQ(index.near(5000, 5050).bits, 0u) << "nothing offered far from every rectangle";
    }
    EXPECT_EQ(StripIndex{}.near(0, 100).bits, 0u) << "an empty list";
}

namespace {
class HouseIndexTest : public HouseCourseFixture<> {};
}  // namespace

// Every scene of the house at every position a tick can see it in (each half pixel over two
// scene widths either side of the boy), for the stretches a tick asks about: the feet and front
// boxes together (landing and collisions), the front box widened by the fastest move (the easy
// mode's hop off poison) and the front box with the easy mode's look ahead for poison.
TEST_F(HouseIndexTest, EachSceneOffersEveryFootholdObstacleAndItemTheFullLoopMeets) {
    const Rect feetAndFront = course.heroBtm.united(course.heroRgt), front = course.heroRgt;
    const double fastest = play::kNormalRules.lapSpeeds.back();
    const double lookAhead = play::kEasyRules.waitBeforePoison;
    const Rect boxes[] = {
        stretch(feetAndFront.x, feetAndFront.width),
        stretch(front.x, front.width + fastest),
        stretch(front.x, front.width + lookAhead),
    };
    int met = 0;
    for (std::size_t number = 0; number < course.scenes.size(); ++number) {
        SCOPED_TRACE("scene " + std::to_string(number));
        const play::CourseScene& scene = course.scenes[number];
        std::vector<Rect> items;
        for (const play::CourseItem& item : scene.items()) items.push_back(item.hit);
        for (double sceneX = -2 * play::kSceneWidth; sceneX <= 2 * play::kSceneWidth; sceneX += 0.5)
            for (Rect box : boxes) {
                box = stretch(box.x + play::heroX, box.width);
                const play::CourseScene::Near near = scene.near(box.x - sceneX, box.right() - sceneX);
                const std::uint64_t footholds = metByFullLoop(scene.footholds(), sceneX, box),
                                    obstacles = metByFullLoop(scene.obstacles(), sceneX, box),
                                    fruitAndPoison = metByFullLoop(items, sceneX, box);
                ASSERT_EQ(metThroughIndex(scene.footholds(), near.footholds, sceneX, box), footholds)
                    << "at " << sceneX;
                ASSERT_EQ(metThroughIndex(scene.obstacles(), near.obstacles, sceneX, box), obstacles)
                    << "at " << sceneX;
                ASSERT_EQ(metThroughIndex(items, near.items, sceneX, box), fruitAndPoison) << "at " << sceneX;
                met += footholds != 0 || obstacles != 0 || fruitAndPoison != 0;
            }
    }
    EXPECT_GT(met, 1000) << "the boxes meet the house's furniture and items";
}
