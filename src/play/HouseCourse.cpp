/*
 * Builds the course from atlas frame sizes on the first call; every later call returns a reference
 * to that same static object.
 */
#include "play/HouseCourse.h"

#include "Assets.h"

namespace play {

const Course& houseCourse() {
    static const Course course = Course::fromLevels(
        [](std::string_view name) {
            const engine::Frame& f = Assets::elements(name);
            return engine::Point{f.width(), f.height()};
        },
        [] {
            const engine::Frame& run = Assets::character("run0000");
            return engine::Point{run.width(), run.height()};
        }());
    return course;
}

}  // namespace play
