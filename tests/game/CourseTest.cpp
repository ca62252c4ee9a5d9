// The course is proven, not hoped for: for every room at every lap speed, a search over tap
// timings with the rules of play finds every fruit collectable, a way through without poison,
// and no obstacle that traps the boy.

#include <gtest/gtest.h>

#include <iostream>

#include "HouseCourseFixture.h"
#include "play/CourseSearch.h"
#include "play/Step.h"

namespace {
class CourseTest : public HouseCourseFixture<::testing::TestWithParam<int>> {};
}  // namespace

TEST_P(CourseTest, EveryRoomIsPlayableAtEveryLapSpeed) {
    int scene = GetParam();
    play::CourseSearch search(course);
    for (int speed : play::_arrSpeed) {
        play::CourseSearch::SceneReport r = search.checkScene(scene, speed);
        std::cout << r.describe() << '\n';
        EXPECT_TRUE(r.ok()) << r.describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, CourseTest, ::testing::Range(0, 22));
