#include "objects/wallpaper.h"

#include "Assets.h"
#include "engine/Event.h"
#include "play/Rules.h"

wallpaper::wallpaper(std::string type) : roomType(std::move(type)) {
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        if (!wall) build();
    });
}

void wallpaper::build() {
    wall = add<engine::Quad>(play::kSceneWidth, play::kSceneHeight, levels::roomColor(_WallColors, roomType));
    wall->setName("wall");

    pattern = add<engine::PictureBatch>();
    pattern->setName("pattern");
    if (roomType == "bath") {
        const engine::Frame& tile = Assets::elements("Bath_tiles0000");
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 3; ++j) pattern->add(tile, 5 + 192 * i, 5 + 192 * j, 2, 2);
    } else {
        const engine::Frame& strip = Assets::elements("Kit_wallpaper0000");
        for (int i = 0; i < 10; ++i) pattern->add(strip, 12 + 113 * i, 0, 2, 2);
    }

    // A vertical gradient: both top corners in one colour, both bottom corners in the other.
    floor = add<engine::Quad>(play::kSceneWidth, 188);
    floor->setName("floor");
    floor->setPosition(0, 580);
    engine::Color top = levels::roomColor(_FloorColorsTop, roomType);
    engine::Color bottom = levels::roomColor(_FloorColorsBottom, roomType);
    floor->setCornerColor(0, top);
    floor->setCornerColor(1, top);
    floor->setCornerColor(2, bottom);
    floor->setCornerColor(3, bottom);

    // Over the top of the floor.
    footboard = add<engine::Quad>(play::kSceneWidth, 24, levels::roomColor(_FootColors, roomType));
    footboard->setName("footboard");
    footboard->setPosition(0, 575);
}
