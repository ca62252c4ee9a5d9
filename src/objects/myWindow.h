#pragma once
// A window: six frame bars in the room's colour, then the window picture over them, so that
// the bars show through its transparent parts.

#include <string>
#include <vector>

#include "engine/Container.h"
#include "engine/Picture.h"
#include "engine/Quad.h"
#include "levels/RoomColors.h"

class myWindow : public engine::Container {
public:
    static constexpr const levels::RoomColumn& _bgColors = levels::kOpeningColors;

    explicit myWindow(std::string roomType);

    const std::string roomType;
    // top, bottom, left, right, upright, crossbar
    std::vector<engine::Quad*> bars;
    engine::Picture* picture = nullptr;

private:
    void build();
};
