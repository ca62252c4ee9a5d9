/*
 * Opens one font's bytes at each pixel size asked for and keeps the handles until the font is
 * destroyed. Measuring, layout and rendering all get their handle from at(), so the first use of a
 * size opens it. Stage sizes are rounded to whole pixels for that lookup. A map shared by all
 * fonts finds them by name.
 */
#include "Font.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// Built on first use, so it exists whenever the first font registers. The transparent comparison
// lets find() take a string_view without making a string.
std::map<std::string, Font*, std::less<>>& registry() {
    static std::map<std::string, Font*, std::less<>> fonts;
    return fonts;
}

// Decodes one UTF-8 code point; advances i. Invalid bytes read as U+FFFD.
Uint32 nextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    // The lead byte tells how many bytes follow: 0xE2 gives 2. A continuation byte in the lead
    // position (0x80 to 0xBF) gives -1.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Drops the length bits of the lead byte. For C3 A9, extra is 1 and the mask 0x1F, leaving 3;
    // the loop then makes 3 * 64 + 0x29 = 0xE9.
    Uint32 cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}
}  // namespace

Font::Font(std::span<const std::byte> bytes) : bytes_(bytes) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    // Opening one size here makes bad data throw from the constructor rather than at the first
    // drawing.
    TTF_Font* f = at(24);
    const char* family = TTF_FontFaceFamilyName(f);
    name_ = family ? family : "font";
}

Font::~Font() {
    for (auto& [size, f] : sizes_) TTF_CloseFont(f);
}

TTF_Font* Font::at(int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    auto it = sizes_.find(pixelSize);
    if (it != sizes_.end()) return it->second;
    // The stream reads the bytes in place, so they must outlive every handle opened from them.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    // The 1 hands the stream over to SDL_ttf, which closes it, also when opening fails.
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!f) throw std::runtime_error(std::string("cannot open font: ") + TTF_GetError());
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    sizes_[pixelSize] = f;
    return f;
}

// The font's own line skip leaves room for stacked accents and is too loose for short texts in
// boxes; lines stand a fixed 1.25 of the size apart, and each line's glyphs are centred in it.
double Font::lineHeight(double size) { return std::round(size * kLineSpacing); }

// At size 20 the line box is 25 high; a font height of 28 gives -1.5.
double Font::glyphOffset(double size) {
    return (lineHeight(size) - TTF_FontHeight(at(static_cast<int>(std::lround(size))))) / 2;
}

double Font::measure(std::string_view text, double size) {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    // The copy supplies the terminating zero that a string_view need not have.
    TTF_SizeUTF8(at(static_cast<int>(std::lround(size))), std::string(text).c_str(), &w, &h);
    return w;
}

TextLayout Font::layout(const std::string& text, double size, double maxWidth) {
    TextLayout out;
    out.lineHeight = lineHeight(size);
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string paragraph = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // Words split at single spaces; empty words keep runs of spaces.
        std::vector<std::string> words;
        size_t ws = 0;
        while (true) {
            size_t sp = paragraph.find(' ', ws);
            // Two spaces between a and b give the words "a", "" and "b"; joining them with single
            // spaces restores both.
            words.push_back(paragraph.substr(ws, sp == std::string::npos ? std::string::npos : sp - ws));
            if (sp == std::string::npos) break;
            ws = sp + 1;
        }
        std::string line = words[0];
        for (size_t i = 1; i < words.size(); ++i) {
            std::string candidate = line + " " + words[i];
            // A single word wider than maxWidth is not broken but stands on its own line. The test
            // for an empty line keeps a leading space from leaving a blank line above such a word.
            if (maxWidth > 0 && !line.empty() && measure(candidate, size) > maxWidth) {
                out.lines.push_back(line);
                line = words[i];
            } else {
                line = std::move(candidate);
            }
        }
        // Each paragraph ends in a line, even an empty one: "" gives one line and "a\n" gives two.
        out.lines.push_back(line);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    for (const std::string& l : out.lines) {
        double w = measure(l, size);
        out.lineWidths.push_back(w);
        out.width = std::max(out.width, w);
    }
    out.height = out.lineHeight * static_cast<double>(out.lines.size());
    return out;
}

bool Font::hasGlyphs(std::string_view text) {
    TTF_Font* f = at(24);
    for (size_t i = 0; i < text.size();) {
        Uint32 cp = nextCodePoint(text, i);
        if (cp == '\n' || cp == '\r' || cp == '\t') continue;
        // A U+FFFD written in the text itself also counts as missing.
        if (cp == 0xFFFD || !TTF_GlyphIsProvided32(f, cp)) return false;
    }
    return true;
}

SDL_Surface* Font::renderLine(const std::string& line, int pixelSize) {
    // The caller must expect null for an empty line, and otherwise owns the surface.
    if (line.empty()) return nullptr;
    return TTF_RenderUTF8_Blended(at(pixelSize), line.c_str(), SDL_Color{255, 255, 255, 255});
}

// A later font of the same name replaces the earlier one.
void Font::registerFont(Font* font) { registry()[font->name()] = font; }

Font* Font::find(std::string_view name) {
    if (name.empty()) return registry().empty() ? nullptr : registry().begin()->second;
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

}  // namespace engine
