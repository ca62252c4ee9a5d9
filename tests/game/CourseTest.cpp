// The course is proven, not hoped for: for every room at every lap speed, a search over tap
// timings with the game's own tick finds every fruit collectable, a way through without
// poison, and no obstacle that traps the boy.

#include <iostream>

#include "GameFixture.h"
#include "events/NavigationEvent.h"
#include "objects/CourseSearch.h"
#include "play/Step.h"
#include "screens/InGame.h"
#include "screens/Welcome.h"
#include "screens/gameIntro.h"

namespace {
class CourseTest : public GameFixture, public ::testing::WithParamInterface<int> {
protected:
    InGame* game = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        startGame();
        game = main->screenInGame;
    }
};
}  // namespace

TEST_P(CourseTest, EveryRoomIsPlayableAtEveryLapSpeed) {
    int scene = GetParam();
    CourseSearch search(*game);
    for (int speed : play::_arrSpeed) {
        CourseSearch::SceneReport r = search.checkScene(scene, speed);
        std::cout << r.describe() << '\n';
        EXPECT_TRUE(r.ok()) << r.describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, CourseTest, ::testing::Range(0, 22));
