#pragma once
// The smallest pieces of what the game shows, for screens and the objects on them alike:
// pictures and text boxes in the game's font, and the text colours. Each returns the object
// it added to `parent`.

#include <string>

#include "Assets.h"
#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Picture.h"
#include "engine/TextField.h"

namespace parts {

// The text colours, each dark enough to read on the light backdrop: plum and green at 4.5 : 1
// (any size), lilac at 3 : 1 (its texts are all large and bold). Plum was 0x874B8B, lilac
// 0xB176B6 and green 0x2CB34E; each keeps its hue.
inline constexpr engine::Color kPlum = 0x7B447E;
inline constexpr engine::Color kLilac = 0x906094;
inline constexpr engine::Color kGreen = 0x19662C;

// Words the art draws on a picture or a button, as its SVG source placed them: centred on
// `centreX` within `width`, the first line's baseline at `baseline`, `size` high, all in the
// SVG's units (twice the frame's).
struct ArtWords {
    double centreX, width, baseline, size;
    engine::Color color;
};
// The words drawn over the picture or button instead, in the game's font, so that they can be
// translated; they look as the art drew them. On a picture, like its drawing, they name nothing
// to the automation; on a button they are its label, what the dump, `press` and the text beside
// the game in the browser (a screen reader's name for it) give.
void addArtWords(engine::Picture& picture, const std::string& text, const ArtWords& words);
void addArtWords(engine::Button& button, const std::string& text, const ArtWords& words);

engine::Picture* addPicture(engine::Container& parent, const engine::Frame& frame, double x, double y, double scale = 2,
                            const std::string& name = {});

// A text box in the game's font, left- and top-aligned unless changed afterwards.
engine::TextField* addText(engine::Container& parent, const std::string& name, const std::string& text, double x,
                           double y, double width, double height, double size, engine::Color color);

}  // namespace parts
