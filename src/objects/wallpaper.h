#pragma once
// The wall of a room scene: wall colour, wallpaper strips or tiles, the floor and the
// skirting board. The first child of every scene.

#include <string>

#include "engine/Container.h"
#include "engine/Picture.h"
#include "engine/Quad.h"
#include "levels/RoomColors.h"

class wallpaper : public engine::Container {
public:
    static constexpr const levels::RoomColumn& _WallColors = levels::kWallColors;
    static constexpr const levels::RoomColumn& _FootColors = levels::kFootColors;
    static constexpr const levels::RoomColumn& _FloorColorsTop = levels::kFloorColorsTop;
    static constexpr const levels::RoomColumn& _FloorColorsBottom = levels::kFloorColorsBottom;

    // Builds its parts when added to the stage; an unknown room type throws then.
    explicit wallpaper(std::string roomType);

    const std::string roomType;
    engine::Quad* wall = nullptr;
    engine::PictureBatch* pattern = nullptr;
    engine::Quad* floor = nullptr;
    engine::Quad* footboard = nullptr;

private:
    void build();
};
