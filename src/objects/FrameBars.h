#pragma once
// The coloured bars that windows and doors draw under their pictures: each a solid rectangle
// put by its pivot at a position and turned about it.

#include <span>
#include <vector>

#include "engine/Container.h"
#include "engine/Quad.h"

struct FrameBar {
    const char* name;
    double w, h, x, y, pivotX, pivotY, turn;
};

// Adds the bars to `piece` in the room's colour, in order, and returns them.
inline std::vector<engine::Quad*> addFrameBars(engine::Container& piece, std::span<const FrameBar> bars,
                                               engine::Color colour) {
    std::vector<engine::Quad*> made;
    for (const FrameBar& b : bars) {
        auto* bar = piece.add<engine::Quad>(b.w, b.h, colour);
        bar->setName(b.name);
        bar->setPivot(b.pivotX, b.pivotY);
        bar->setPosition(b.x, b.y);
        bar->setRotation(b.turn);
        made.push_back(bar);
    }
    return made;
}
