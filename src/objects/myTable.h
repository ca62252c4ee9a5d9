#pragma once
// A table: two legs and the top, in the shelves' colour of the room.

#include <array>
#include <string>

#include "engine/Container.h"
#include "engine/Picture.h"
#include "engine/Quad.h"
#include "levels/RoomColors.h"

class myTable : public engine::Container {
public:
    static constexpr const levels::RoomColumn& _bgColors = levels::kBoardColors;

    myTable(double width, std::string roomType);

    const double tableWidth;
    const std::string roomType;
    std::array<engine::Picture*, 2> legs{};
    engine::Quad* top = nullptr;

private:
    void build();
};
