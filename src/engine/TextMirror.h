#pragma once
// What a shown tree says, as text: the page around the game in a browser keeps it as real
// text beside the canvas (for a screen reader, translation and the browser's zoom), and the
// parents' pages are written from it as a static page. It is read from the display tree as
// shown, so every screen's own texts appear as they are.
//
// Visible text fields with text (a paragraph unless they carry another role), and visible
// buttons with a label or an address, in drawing order; objects drawn fully transparent or
// lying wholly off the stage are left out, as nobody sees them.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Geometry.h"

namespace engine {

class DisplayObject;

// How a text field reads: the screens set it on their headings and bulleted lines.
enum class TextRole : unsigned char { Paragraph, Heading, ListItem };

struct MirrorEntry {
    enum class Kind : unsigned char { Paragraph, Heading, ListItem, Button, Link };
    Kind kind = Kind::Paragraph;
    std::string text;
    std::string address;  // a link's (https:, tel:)
    Rect bounds;          // on the stage
    double fontSize = 0;  // in stage units, as drawn

    bool operator==(const MirrorEntry&) const = default;
};

std::vector<MirrorEntry> textMirror(const DisplayObject& root);

// {"kind": "heading"|"paragraph"|"item"|"button"|"link", "text", "address" (links only),
//  "x", "y", "w", "h", "size"} for each entry.
nlohmann::json mirrorJson(const std::vector<MirrorEntry>& entries);

}  // namespace engine
