/*
 * Builds a door from a fixed bar table once it joins the stage; before that `bars` is empty and
 * `picture` null.
 */
#include "objects/myDoor.h"

#include "Assets.h"
#include "objects/FrameBars.h"
#include "engine/Event.h"

namespace {
// clang-format off
constexpr FrameBar kBars[] = {
    // name      w    h    x    y  pivot      turn (rad)
    {"top",    266,  25,   3,  18,  0,  0, -0.069813},
    {"right",   30, 506, 268,   2, 30,  0,  0.0296706},
    {"left",    30, 491,   3,  18,  0,  0,  0.005236},
    {"bottom", 254,  16,   0, 492,  0,  0,  0},
    {"leaf",   245, 480,  10,  20,  0,  0,  0},
};
// clang-format on
}  // namespace

myDoor::myDoor(std::string type) : roomType(std::move(type)) {
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        // The listener stays active, so this check prevents a second set of parts when the door is
        // put back on the stage.
        if (!picture) build();
    });
}

void myDoor::build() {
    engine::Color colour = levels::roomColor(_bgColors, roomType);
    bars = addFrameBars(*this, kBars, colour);
    // Added after the bars so that it is drawn over them.
    picture = add<engine::Picture>(Assets::elements("Gen_door0000"));
    picture->setScale(2);
}
