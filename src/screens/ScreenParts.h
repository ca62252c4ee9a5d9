#pragma once
// Pieces many screens share: the green backdrop, pictures, labelled buttons and text boxes in
// the game's font. Each returns the object it added to `parent`.

#include <string>

#include "Assets.h"
#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Picture.h"
#include "engine/Quad.h"
#include "engine/TextField.h"

namespace parts {

inline constexpr engine::Color kBackdropGreen = 0xB5E2C4;
// The text colours, each dark enough to read on the light backdrop: plum and green at 4.5 : 1
// (any size), lilac at 3 : 1 (its texts are all large and bold). Plum was 0x874B8B, lilac
// 0xB176B6 and green 0x2CB34E; each keeps its hue.
inline constexpr engine::Color kPlum = 0x7B447E;
inline constexpr engine::Color kLilac = 0x906094;
inline constexpr engine::Color kGreen = 0x19662C;

// The light-green rectangle over the whole stage with "bgImage0000" at double size over it.
void addBackdrop(engine::Container& parent, const char* rectName = "greenBg", const char* pictureName = "bgImage");

engine::Picture* addPicture(engine::Container& parent, const engine::Frame& frame, double x, double y,
                            double scale = 2, const std::string& name = {});

// A text box in the game's font, left- and top-aligned unless changed afterwards.
engine::TextField* addText(engine::Container& parent, const std::string& name, const std::string& text, double x,
                           double y, double width, double height, double size, engine::Color color);

// A picture button (double size by default) with an optional label. The label's size and
// `labelShiftX` (which moves the label's area left when negative) are in the button's own
// units, so they grow with the button's scale.
engine::Button* addButton(engine::Container& parent, const std::string& name, const engine::Frame& frame, double x,
                          double y, const std::string& label = {}, double labelSize = 18,
                          engine::Color labelColor = 0xFFFFFF, double labelShiftX = 0, double scale = 2);

// The green go arrow with its white label ("Start spil", "Videre"), which stays on the arrow:
// on its shaft and the wide part of its head.
engine::Button* addGoArrow(engine::Container& parent, const std::string& name, double x, double y,
                           const std::string& label, double scale = 2);

}  // namespace parts
