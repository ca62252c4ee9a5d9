#pragma once
// A TrueType font from embedded data, registered under its name, opened at any pixel size.
//
// Layout is measured at the text's own size in stage units, so line breaks are the same on
// every screen; drawing renders the same lines at the device's size, so text stays crisp.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "MadeLast.h"

namespace engine {

class FontRegistry;
class Texture;

struct TextLayout {
    std::vector<std::string> lines;
    std::vector<double> lineWidths;
    double lineHeight = 0;
    double width = 0;   // widest line
    double height = 0;  // lines × line height
};

class Font {
public:
    // `bytes` must stay alive as long as the font (embedded data does). Throws std::runtime_error on bad data.
    Font(std::span<const std::byte> bytes);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The font opened at each pixel size asked for (sdl/FontFaces.h).
    struct Faces;
    Faces& faces() { return *faces_; }

    // The family name from the font file ("Andika").
    const std::string& name() const { return name_; }

    static constexpr double kLineSpacing = 1.25;
    double lineHeight(double size);
    // Where a rendered line's top stands relative to its line box (negative: above it).
    double glyphOffset(double size);
    // How far a rendered line's baseline stands below its top.
    double ascent(double size);
    double measure(std::string_view text, double size);
    // Breaks `text` into lines: at each "\n", and between words where a line would grow wider
    // than `maxWidth` (no wrapping when maxWidth <= 0). Runs of spaces are kept.
    TextLayout layout(const std::string& text, double size, double maxWidth);
    // True if the font has a glyph for every character of the UTF-8 text.
    bool hasGlyphs(std::string_view text);

    // Fonts by name, for text fields that name their font, in the registry made last
    // (std::logic_error when there is none); a font leaves it when destroyed.
    static void registerFont(Font* font);
    // nullptr when there is no such font (for an empty name: when there is none at all).
    static Font* find(std::string_view name);

private:
    friend class FontRegistry;
    std::unique_ptr<Faces> faces_;
    std::string name_;
    FontRegistry* registry_ = nullptr;  // the one it is registered in
};

// The fonts text fields find by name. The engine keeps one; a test may make its own.
class FontRegistry : public MadeLast<FontRegistry> {
public:
    FontRegistry() = default;
    ~FontRegistry();

    void add(Font* font);
    // The font of this name; for an empty name the first by name; nullptr when there is none.
    Font* find(std::string_view name) const;

private:
    friend class Font;
    void remove(Font* font);
    std::map<std::string, Font*, std::less<>> fonts_;
};

// One line of text and where its top left lands on the canvas, in pixels.
struct PlacedLine {
    const std::string* text;
    int x, y;
};
// White lines (drawn by the font backend, sdl/Font.cpp) on a transparent canvas of `width` × `height` pixels, at a
// whole pixel size, as a texture whose pixels go once uploaded. Lines may overlap a little (accents reach into the line
// above): the stronger coverage wins.
std::unique_ptr<Texture> renderText(Font& font, int pixelSize, const std::vector<PlacedLine>& lines, int width,
                                    int height, double scale);

}  // namespace engine
