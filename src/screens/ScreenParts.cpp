#include "screens/ScreenParts.h"

#include "Constants.h"

namespace parts {

void addBackdrop(engine::Container& parent, const char* rectName, const char* pictureName) {
    auto* bg = parent.add<engine::Quad>(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT, kBackdropGreen);
    bg->setName(rectName);
    addPicture(parent, Assets::layout("bgImage0000"), 0, 0, 2, pictureName);
}

engine::Button* addButton(engine::Container& parent, const std::string& name, const engine::Frame& frame, double x,
                          double y, const std::string& label, double labelSize, engine::Color labelColor,
                          double labelShiftX, double scale) {
    auto* b = parent.add<engine::Button>(frame, label);
    // An empty name leaves the button with whatever name it already has.
    if (!name.empty()) b->setName(name);
    b->setPosition(x, y);
    b->setScale(scale);
    Assets::getFont();
    auto& field = b->labelField();
    field.setFontSize(labelSize);  // in the button's own units: it grows with the button
    field.setColor(labelColor);
    // Only x changes, so the area slides without being resized: the go arrow's -5 at scale 2 moves
    // its label 10 of the parent's units left.
    engine::Rect area = b->textBounds();
    area.x += labelShiftX;
    b->setTextBounds(area);
    return b;
}

engine::Button* addGoArrow(engine::Container& parent, const std::string& name, double x, double y,
                           const std::string& label, double scale) {
    constexpr double kLabelSize = 14, kLabelShift = -5;
    return addButton(parent, name, Assets::layout("greenArrow0000"), x, y, label, kLabelSize, 0xFFFFFF, kLabelShift,
                     scale);
}

}  // namespace parts
