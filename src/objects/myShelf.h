#pragma once
// A wall shelf: a faint shadow strip, two brackets and the board on top. Living-room shelves
// show no brackets (they are there, fully transparent).

#include <array>
#include <string>
#include <string_view>

#include "engine/Container.h"
#include "engine/Picture.h"
#include "engine/Quad.h"
#include "levels/RoomColors.h"

class myShelf : public engine::Container {
public:
    static constexpr const levels::RoomColumn& _bgColors = levels::kBoardColors;
    // Bracket art by room: utility, kitchen, living, bath.
    static constexpr std::array<std::string_view, 4> _footFrames = {"Util_shelfefoot0000", "Kit_shelfefoot0000",
                                                                    "Kit_shelfefoot0000", "Bath_shelfefoot0000"};

    myShelf(double width, std::string roomType);

    const double shelfWidth;
    const std::string roomType;
    engine::Quad* shadow = nullptr;
    std::array<engine::Picture*, 2> brackets{};
    engine::Quad* board = nullptr;

private:
    void build();
};
