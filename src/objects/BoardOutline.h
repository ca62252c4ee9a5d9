#pragma once
// The soft dark outline every piece of furniture has, for the plain boards of shelves and
// tables: four thin bars along the edges of the board, inside its bounds, so that the piece
// keeps its size.

#include "engine/Container.h"
#include "engine/Quad.h"

inline void addBoardOutline(engine::Container& piece, double width, double height) {
    constexpr engine::Color kOutline = 0x3D2B3A;
    constexpr double kLine = 3;
    const double bars[4][4] = {{0, 0, width, kLine},
                               {0, height - kLine, width, kLine},
                               {0, 0, kLine, height},
                               {width - kLine, 0, kLine, height}};
    for (const auto& b : bars) {
        auto* bar = piece.add<engine::Quad>(b[2], b[3], kOutline);
        bar->setName("outline");
        bar->setPosition(b[0], b[1]);
    }
}
