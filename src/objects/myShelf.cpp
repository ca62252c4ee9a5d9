/*
 * Assembles a shelf of any width on first joining the stage, adding parts from back to front:
 * shadow, brackets, board, outline. Until then the part pointers are null, and `board` marks the
 * work as done.
 */
#include "objects/myShelf.h"

#include "Assets.h"
#include "engine/Event.h"
#include "objects/BoardOutline.h"

myShelf::myShelf(double width, std::string type) : shelfWidth(width), roomType(std::move(type)) {
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        if (!board) build();
    });
}

void myShelf::build() {
    const engine::Color colour = levels::roomColor(_bgColors, roomType);
    const engine::Frame& foot = Assets::elements(_footFrames[static_cast<size_t>(levels::roomIndex(roomType))]);

    shadow = add<engine::Quad>(shelfWidth, 6, 0x000000);
    shadow->setName("shadow");
    shadow->setPosition(0, 13);
    shadow->setAlpha(0.1);

    // Left edges of the brackets: a 200 wide shelf has them at 20 and 155. Below a width of 65 the
    // second would land left of the first.
    const double bracketX[2] = {20, shelfWidth - 45};
    for (int i = 0; i < 2; ++i) {
        auto* bracket = add<engine::Picture>(foot);
        bracket->setScale(2);
        bracket->setPosition(bracketX[i], 14);
        if (roomType == "living") bracket->setAlpha(0);
        brackets[static_cast<size_t>(i)] = bracket;
    }

    board = add<engine::Quad>(shelfWidth, 15, colour);
    board->setName("board");
    addBoardOutline(*this, shelfWidth, 15);
}
