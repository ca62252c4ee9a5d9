// The course is proven, not hoped for: for every room at every lap speed of both modes, a
// search over tap timings with the mode's rules of play finds every fruit collectable, a way
// through without poison, and no obstacle that traps the boy.

#include <gtest/gtest.h>

#include <iostream>

#include "HouseCourseFixture.h"
#include "play/CourseSearch.h"
#include "play/Step.h"

namespace {
class CourseTest : public HouseCourseFixture<::testing::TestWithParam<int>> {};
}  // namespace

TEST_P(CourseTest, EveryRoomIsPlayableAtEveryLapSpeedOfBothModes) {
    int scene = GetParam();
    play::CourseSearch search(course);
    for (play::Mode mode : {play::Mode::Normal, play::Mode::Easy}) {
        const auto& speeds = play::rulesOf(mode).lapSpeeds;
        for (size_t lap = 0; lap < speeds.size(); ++lap) {
            if (play::lapOf(play::rulesOf(mode), speeds[lap]) != static_cast<int>(lap)) continue;  // checked already
            play::CourseSearch::SceneReport r = search.checkScene(scene, speeds[lap], mode);
            std::cout << r.describe() << '\n';
            EXPECT_TRUE(r.ok()) << r.describe();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, CourseTest, ::testing::Range(0, 22));
