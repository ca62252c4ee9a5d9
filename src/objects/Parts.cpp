/*
 * Creates a picture or text box inside a parent, sets its place and hands back the pointer for
 * further changes.
 */
#include "objects/Parts.h"

namespace parts {

engine::Picture* addPicture(engine::Container& parent, const engine::Frame& frame, double x, double y, double scale,
                            const std::string& name) {
    auto* p = parent.add<engine::Picture>(frame);
    p->setPosition(x, y);
    p->setScale(scale);
    // An empty name means the caller gave none, so the picture keeps whatever name it already had.
    if (!name.empty()) p->setName(name);
    return p;
}

engine::TextField* addText(engine::Container& parent, const std::string& name, const std::string& text, double x,
                           double y, double width, double height, double size, engine::Color color) {
    auto* t = parent.add<engine::TextField>(width, height, text, Assets::fontName(), size, color);
    t->setName(name);
    t->setPosition(x, y);
    return t;
}

}  // namespace parts
