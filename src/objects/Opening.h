#pragma once
// A window or a door: solid bars in the room's colour (the frame, and the cross bars or the
// leaf), then the picture over them, so that the bars show through its transparent parts.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Container.h"
#include "engine/Picture.h"
#include "engine/Quad.h"
#include "levels/RoomColors.h"

// A solid rectangle put by its pivot at a position and turned about it.
struct FrameBar {
    const char* name;
    double w, h, x, y, pivotX, pivotY, turn;
};

// One kind of opening: its bars in drawing order, and its picture.
struct OpeningArt {
    std::span<const FrameBar> bars;
    const char* picture;
};

class Opening : public engine::Container {
public:
    static constexpr const levels::RoomColumn& _bgColors = levels::kOpeningColors;

    // The window (bars top, bottom, left, right, upright, crossbar) and the door (top, right,
    // left, bottom, leaf).
    static const OpeningArt myWindow;
    static const OpeningArt myDoor;
    // The opening of a decoration code: "WI" the window, "DO" the door; any other is an error.
    static const OpeningArt& ofCode(std::string_view code);

    Opening(const OpeningArt& art, std::string roomType);

    const std::string roomType;
    std::vector<engine::Quad*> bars;
    engine::Picture* picture = nullptr;

private:
    void build();
    const OpeningArt& art_;
};
