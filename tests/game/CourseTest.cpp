// The course is proven, not hoped for: for every room at every lap speed, a search over tap
// timings with the rules of play finds every fruit collectable, a way through without poison,
// and no obstacle that traps the boy.

#include <gtest/gtest.h>

#include <iostream>

#include "GameContext.h"
#include "engine/Engine.h"
#include "play/CourseSearch.h"
#include "play/HouseCourse.h"
#include "play/Step.h"

namespace {
// The house is sized by the pictures of the game's atlases, which need a game context and an
// engine.
class CourseTest : public ::testing::TestWithParam<int> {
protected:
    GameContext catalogues;
    engine::Engine star{[] {
        engine::EngineOptions o;
        o.headless = true;
        return o;
    }()};
};
}  // namespace

TEST_P(CourseTest, EveryRoomIsPlayableAtEveryLapSpeed) {
    int scene = GetParam();
    play::CourseSearch search(play::houseCourse());
    for (int speed : play::_arrSpeed) {
        play::CourseSearch::SceneReport r = search.checkScene(scene, speed);
        std::cout << r.describe() << '\n';
        EXPECT_TRUE(r.ok()) << r.describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, CourseTest, ::testing::Range(0, 22));
