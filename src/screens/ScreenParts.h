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
inline constexpr engine::Color kPlum = 0x874B8B;
inline constexpr engine::Color kLilac = 0xB176B6;
inline constexpr engine::Color kGreen = 0x2CB34E;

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

}  // namespace parts
