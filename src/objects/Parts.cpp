#include "objects/Parts.h"

#include <algorithm>

namespace parts {

namespace {
// Where the words stand in the frame's units: as wide as the art allows, as tall as their lines,
// the first baseline where the art had it.
engine::Rect wordsArea(const std::string& text, const ArtWords& w) {
    engine::Font& font = Assets::getFont();
    const double size = w.size / 2;
    const double top = w.baseline / 2 - font.glyphOffset(size) - font.ascent(size);
    const double lines = 1 + static_cast<double>(std::count(text.begin(), text.end(), '\n'));
    return {(w.centreX - w.width / 2) / 2, top, w.width / 2, font.lineHeight(size) * lines};
}
}  // namespace

void addArtWords(engine::Picture& picture, const std::string& text, const ArtWords& words) {
    engine::TextField& t =
        picture.setCaption(text, Assets::fontName(), words.size / 2, words.color, wordsArea(text, words));
    t.setAlign(engine::HAlign::Center, engine::VAlign::Top);
}

void addArtWords(engine::Button& button, const std::string& text, const ArtWords& words) {
    button.setLabel(text);
    engine::TextField& t = button.labelField();
    t.setFontSize(words.size / 2);
    t.setColor(words.color);
    t.setAlign(engine::HAlign::Center, engine::VAlign::Top);
    button.setTextBounds(wordsArea(text, words));
}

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
