/*
 * Maps a decoration code to one of two shared art tables and builds the piece from it. The
 * constructor only stores the room type and a reference to the art; bars and picture are created
 * when the object first joins the stage, so `bars` is empty and `picture` null until then. The
 * listener stays registered, and a set `picture` keeps a later return to the stage from adding
 * everything twice.
 */
#include "objects/Opening.h"

#include <stdexcept>

#include "Assets.h"
#include "engine/Event.h"

namespace {
// clang-format off
constexpr FrameBar kWindowBars[] = {
    // name        w    h     x    y  pivot      turn (rad)
    {"top",      353,  25,    0,  10,  0,  0, -0.0296706},
    {"bottom",   319,  40,   15, 263,  0, 20,  0.020435},
    {"left",      30, 272,    0,  12,  0,  0, -0.0558505},
    {"right",     20, 290,  354,   1, 20,  0,  0.0741765},
    {"upright",   40, 280,  160,   6,  0,  0,  0},
    {"crossbar", 320,  50,   15, 100,  0,  0,  0},
};
constexpr FrameBar kDoorBars[] = {
    // name      w    h    x    y  pivot      turn (rad)
    {"top",    266,  25,   3,  18,  0,  0, -0.069813},
    {"right",   30, 506, 268,   2, 30,  0,  0.0296706},
    {"left",    30, 491,   3,  18,  0,  0,  0.005236},
    {"bottom", 254,  16,   0, 492,  0,  0,  0},
    {"leaf",   245, 480,  10,  20,  0,  0,  0},
};
// clang-format on
}  // namespace

const OpeningArt Opening::myWindow = {kWindowBars, "Gen_myWindow0000"};
const OpeningArt Opening::myDoor = {kDoorBars, "Gen_door0000"};

const OpeningArt& Opening::ofCode(std::string_view code) {
    if (code == "WI") return myWindow;
    if (code == "DO") return myDoor;
    throw std::invalid_argument("no decoration piece \"" + std::string(code) + "\"");
}

// `art_` is a reference, so the art passed in must outlive this object; the two static members do.
Opening::Opening(const OpeningArt& art, std::string type) : roomType(std::move(type)), art_(art) {
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        if (!picture) build();
    });
}

void Opening::build() {
    const engine::Color colour = levels::roomColor(_bgColors, roomType);
    for (const FrameBar& b : art_.bars) {
        auto* bar = add<engine::Quad>(b.w, b.h, colour);
        bar->setName(b.name);
        bar->setPivot(b.pivotX, b.pivotY);
        // The position places the pivot, not the corner: the window's "bottom" bar, pivot (0, 20)
        // at (15, 263), has its unturned top edge at y = 243.
        bar->setPosition(b.x, b.y);
        bar->setRotation(b.turn);
        bars.push_back(bar);
    }
    picture = add<engine::Picture>(Assets::elements(art_.picture));
    picture->setScale(2);
}
