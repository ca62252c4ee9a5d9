#pragma once
// Pieces many screens share: the green backdrop and labelled buttons, besides the pictures,
// text boxes and text colours of objects/Parts.h. Each returns the object it added to `parent`.

#include <string>

#include "Assets.h"
#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Quad.h"
#include "objects/Parts.h"

namespace parts {

inline constexpr engine::Color kBackdropGreen = 0xB5E2C4;

// The light-green rectangle over the whole stage with "bgImage0000" at double size over it.
void addBackdrop(engine::Container& parent, const char* rectName = "greenBg", const char* pictureName = "bgImage");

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
