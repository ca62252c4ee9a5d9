#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "FontFaces.h"
#include "TexturePixels.h"

namespace engine {

namespace {

// Decodes one UTF-8 code point; advances i. Invalid bytes read as U+FFFD.
Uint32 nextCodePoint(std::string_view s, size_t& i) {
    // The caller makes sure that i is inside the text; at least one byte is consumed, so a loop
    // over the text ends.
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for 1, 2 or 3 further bytes. For
    // C3 A9, C3 gives 3, and (3 << 6) | 0x29 is 0xE9.
    Uint32 cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}
}  // namespace

Font::Font(std::span<const std::byte> bytes) : faces_(std::make_unique<Faces>(bytes)) {
    // Faces has only stored the bytes so far; SDL_ttf must be running before at() opens the first
    // face below.
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    TTF_Font* f = faces_->at(24);
    const char* family = TTF_FontFaceFamilyName(f);
    name_ = family ? family : "font";
}

Font::~Font() {
    if (registry_) registry_->remove(this);
}

Font::Faces::~Faces() {
    for (auto& [size, face] : sizes) TTF_CloseFont(face.font);
}

TTF_Font* Font::Faces::at(int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    auto it = sizes.find(pixelSize);
    if (it != sizes.end()) {
        it->second.lastUse = ++uses;
        return it->second.font;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!f) throw std::runtime_error(std::string("cannot open font: ") + TTF_GetError());
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (sizes.size() >= kKeptSizes) {
        auto oldest = std::min_element(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        TTF_CloseFont(oldest->second.font);
        sizes.erase(oldest);
    }
    sizes[pixelSize] = Face{f, ++uses};
    return f;
}

// The font's own line skip leaves room for stacked accents and is too loose for short texts in
// boxes; lines stand a fixed 1.25 of the size apart, and each line's glyphs are centred in it.
double Font::lineHeight(double size) { return std::round(size * kLineSpacing); }

double Font::glyphOffset(double size) {
    // Half of what the line height leaves over: a line of 30 and a face 28 high give 1. It is
    // negative when the face is taller than the line.
    return (lineHeight(size) - TTF_FontHeight(faces_->at(static_cast<int>(std::lround(size))))) / 2;
}

double Font::ascent(double size) { return TTF_FontAscent(faces_->at(static_cast<int>(std::lround(size)))); }

double Font::measure(std::string_view text, double size) {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    // A string_view need not end in a zero byte, which SDL_ttf needs, hence the copy.
    TTF_SizeUTF8(faces_->at(static_cast<int>(std::lround(size))), std::string(text).c_str(), &w, &h);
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
            words.push_back(paragraph.substr(ws, sp == std::string::npos ? std::string::npos : sp - ws));
            if (sp == std::string::npos) break;
            ws = sp + 1;
        }
        // There is always a first word, though it may be empty. Empty text therefore gives one
        // empty line, and a newline at the end adds another.
        std::string line = words[0];
        for (size_t i = 1; i < words.size(); ++i) {
            std::string candidate = line + " " + words[i];
            // A line breaks only before a word, and the space there is dropped; a single word
            // wider than maxWidth stays whole. A maxWidth of 0 or less turns wrapping off. While
            // the line is still empty nothing is pushed, so leading spaces make no blank line.
            if (maxWidth > 0 && !line.empty() && measure(candidate, size) > maxWidth) {
                out.lines.push_back(line);
                line = words[i];
            } else {
                line = std::move(candidate);
            }
        }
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
    TTF_Font* f = faces_->at(24);
    for (size_t i = 0; i < text.size();) {
        Uint32 cp = nextCodePoint(text, i);
        if (cp == '\n' || cp == '\r' || cp == '\t') continue;
        // A real U+FFFD in the text counts as missing as well, since it cannot be told from an
        // invalid byte.
        if (cp == 0xFFFD || !TTF_GlyphIsProvided32(f, cp)) return false;
    }
    return true;
}

namespace {
void mergeGlyphs(SDL_Surface* line, SDL_Surface* canvas, int dx, int dy) {
    SDL_Surface* src = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!src) return;
    for (int y = 0; y < src->h; ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= canvas->h) continue;
        auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(canvas->pixels) + ty * canvas->pitch);
        for (int x = 0; x < src->w; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= canvas->w) continue;
            Uint32 a = s[x] >> 24, b = d[tx] >> 24;
            // The top byte is the coverage. The larger value replaces the smaller rather than
            // adding to it: 0x80 over 0x40 gives 0x80, and 0x40 over 0x80 changes nothing. The
            // colour stays white either way.
            if (a > b) d[tx] = (a << 24) | 0x00FFFFFFu;
        }
    }
    SDL_FreeSurface(src);
}
}  // namespace

std::unique_ptr<Texture> renderText(Font& font, int pixelSize, const std::vector<PlacedLine>& lines, int width,
                                    int height, double scale) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(canvas, nullptr, 0x00FFFFFF);  // white, fully transparent
    TTF_Font* face = font.faces().at(pixelSize);
    for (const PlacedLine& l : lines) {
        if (l.text->empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(face, l.text->c_str(), SDL_Color{255, 255, 255, 255});
        if (!line) continue;
        mergeGlyphs(line, canvas, l.x, l.y);
        SDL_FreeSurface(line);
    }
    auto texture = textureFromSurface(canvas, scale);
    texture->pixels().dropOnceUploaded();
    return texture;
}

void Font::registerFont(Font* font) {
    FontRegistry* registry = FontRegistry::last();
    if (!registry) throw std::logic_error("no font registry is open");
    registry->add(font);
}

Font* Font::find(std::string_view name) {
    FontRegistry* registry = FontRegistry::last();
    return registry ? registry->find(name) : nullptr;
}

FontRegistry::~FontRegistry() {
    for (auto& [name, font] : fonts_)
        if (font->registry_ == this) font->registry_ = nullptr;
}

void FontRegistry::add(Font* font) {
    // A font belongs to one registry at a time, so it leaves the old one before joining this one.
    if (font->registry_ && font->registry_ != this) font->registry_->remove(font);
    fonts_[font->name()] = font;
    font->registry_ = this;
}

Font* FontRegistry::find(std::string_view name) const {
    if (name.empty()) return fonts_.empty() ? nullptr : fonts_.begin()->second;
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second;
}

void FontRegistry::remove(Font* font) {
    auto it = fonts_.find(font->name());
    // The name may since have been taken by another font, whose entry must stay.
    if (it != fonts_.end() && it->second == font) fonts_.erase(it);
    if (font->registry_ == this) font->registry_ = nullptr;
}

}  // namespace engine
