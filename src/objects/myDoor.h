#pragma once
// A door: four frame bars and the leaf in the room's colour (the windows' colour), then the
// door picture over them.

#include <string>
#include <vector>

#include "engine/Container.h"
#include "engine/Picture.h"
#include "engine/Quad.h"
#include "levels/RoomColors.h"

class myDoor : public engine::Container {
public:
    static constexpr const levels::RoomColumn& _bgColors = levels::kOpeningColors;

    explicit myDoor(std::string roomType);

    const std::string roomType;
    // top, right, left, bottom, leaf
    std::vector<engine::Quad*> bars;
    engine::Picture* picture = nullptr;

private:
    void build();
};
