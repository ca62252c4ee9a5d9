/*
 * Builds a window from a fixed bar table when it first joins the stage, which is when the room's
 * colour is looked up; an existing `picture` blocks a second build.
 */
#include "objects/myWindow.h"

#include "Assets.h"
#include "objects/FrameBars.h"
#include "engine/Event.h"

namespace {
// clang-format off
constexpr FrameBar kBars[] = {
    // name        w    h     x    y  pivot      turn (rad)
    {"top",      353,  25,    0,  10,  0,  0, -0.0296706},
    {"bottom",   319,  40,   15, 263,  0, 20,  0.020435},
    {"left",      30, 272,    0,  12,  0,  0, -0.0558505},
    {"right",     20, 290,  354,   1, 20,  0,  0.0741765},
    {"upright",   40, 280,  160,   6,  0,  0,  0},
    {"crossbar", 320,  50,   15, 100,  0,  0,  0},
};
// clang-format on
}  // namespace

myWindow::myWindow(std::string type) : roomType(std::move(type)) {
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        if (!picture) build();
    });
}

// `bars` keeps the pointers that `addFrameBars` returns, and the picture is added last to lie on
// top.
void myWindow::build() {
    engine::Color colour = levels::roomColor(_bgColors, roomType);
    bars = addFrameBars(*this, kBars, colour);
    picture = add<engine::Picture>(Assets::elements("Gen_myWindow0000"));
    picture->setScale(2);
}
