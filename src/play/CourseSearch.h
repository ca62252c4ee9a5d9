#pragma once
// The course checker: it proves for each room and speed that every fruit can be collected,
// that a way through touches no poison and that no obstacle traps the boy. From the boy's
// entry into the room, every choice between tapping and not tapping is tried on copies of the
// state of play, and a state already seen is not tried again.

#include <array>
#include <string>
#include <vector>

#include "play/Course.h"
#include "play/PlayState.h"
#include "play/StateIndex.h"

namespace play {

class CourseSearch {
public:
    explicit CourseSearch(const Course& course) : course(course) {}

    // What the checker found for one room at one speed.
    struct SceneReport {
        int scene = 0, speed = 0;
        Mode mode = Mode::Normal;
        int fruits = 0, fruitsReachable = 0;
        bool passWithoutPoison = false;
        bool noTrap = false;
        int states = 0;
        std::vector<std::string> missedFruit;  // "kind@x,y" of fruit no path collects
        std::string trapAt;                    // where the boy can no longer get through
        bool ok() const { return fruitsReachable == fruits && passWithoutPoison && noTrap; }
        std::string describe() const;
    };
    // Puts `scene` in front of the boy as the cycle brings it in from the right, at `speed`
    // (one of the mode's lap speeds) by the rules of `mode`, with him running on the floor, and
    // searches every way through it.
    SceneReport checkScene(int scene, int speed, Mode mode = Mode::Normal);

private:
    const Course& course;
    // Kept from one room to the next, so that their memory is not asked for again: the states
    // seen, and per state where its two choices lead.
    StateIndex seen;
    std::vector<std::array<int, 2>> ways;
};

}  // namespace play
