#include "objects/myTable.h"

#include "Assets.h"
#include "engine/Event.h"
#include "levels/HouseLayout.h"
#include "objects/BoardOutline.h"

myTable::myTable(double width, std::string type) : tableWidth(width), roomType(std::move(type)) {
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        if (!top) build();
    });
}

void myTable::build() {
    const engine::Color colour = levels::roomColor(_bgColors, roomType);
    const engine::Frame& leg = Assets::elements("Liv_tableleg0000");
    // The legs stand where the house's tables measure them (levels::kTableLegX), from the
    // left and the right end of the board.
    const double legX[2] = {levels::kTableLegX[0], tableWidth - (levels::kTableWidth - levels::kTableLegX[1])};
    for (int i = 0; i < 2; ++i) {
        auto* p = add<engine::Picture>(leg);
        p->setScale(2);
        p->setPosition(legX[i], levels::kTableLegTop);
        legs[static_cast<size_t>(i)] = p;
    }
    top = add<engine::Quad>(tableWidth, 15, colour);
    top->setName("tableTop");
    addBoardOutline(*this, tableWidth, 15);
}
