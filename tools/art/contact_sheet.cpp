// contact_sheet [--font <ttf>] <atlas.png> <atlas.atlas> <out.png>
//
// Draws every frame of an atlas at 1:1 on a grey checker (the checker shows through wherever
// the picture is transparent) with its name and pixel size underneath, so the whole atlas can
// be judged at a glance. A thin outline shows each frame's rectangle; a fully transparent
// frame is outlined in red and labelled "empty".

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "io.h"
#include "pack.h"

namespace {

using pilko::art::ArtError;
using pilko::art::Atlas;
using pilko::art::Frame;
using pilko::art::Image;

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr Rgb kSheet{0xe6, 0xe6, 0xe6};
constexpr Rgb kCheckerLight{0xc4, 0xc4, 0xc4};
constexpr Rgb kCheckerDark{0x9c, 0x9c, 0x9c};
constexpr Rgb kOutline{0x60, 0x60, 0x60};
constexpr Rgb kWarning{0xd0, 0x20, 0x20};
constexpr Rgb kText{0x20, 0x20, 0x20};
constexpr Rgb kSubtleText{0x50, 0x50, 0x50};
constexpr int kChecker = 8;

// Turns UTF-8 bytes into the code points Font::run needs. The lead byte tells how many bytes
// follow: "×" is stored as C3 97, 0xC3 >> 5 is 6, so one follows; C3 & 0x1f is 3, and (3 << 6) |
// 0x17 is U+00D7.
std::vector<char32_t> decodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A byte that can't start a sequence, or whose sequence would run past the end, becomes
        // '?' and is skipped alone, so the loop moves on and the next byte is tried as a lead.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : static_cast<char32_t>(c & (0x3f >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xc0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3f);
        }
        out.push_back(ok ? cp : U'?');
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

class Canvas {
public:
    // The size goes into image_ first because fillRect paints through blend, which clips against
    // it. The resize leaves transparent zeros; the fill makes the sheet opaque.
    Canvas(int w, int h, Rgb fill) : image_{w, h, {}} {
        image_.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        fillRect(0, 0, w, h, fill);
    }

    const Image& image() const { return image_; }

    // Blends colour `c` with coverage `a` (0..255) over pixel (x, y); clips.
    void blend(int x, int y, Rgb c, int a) {
        if (x < 0 || y < 0 || x >= image_.width || y >= image_.height || a <= 0) return;
        std::uint8_t* p = pixel(x, y);
        const int inv = 255 - a;
        // Weighted mean of new and old colour, with 127 added so the division rounds to nearest.
        // Text 0x20 at coverage 128 over 0xe6 gives (32 * 128 + 230 * 127 + 127) / 255 = 131. With
        // a = 255 the result is exactly c, so fillRect can use it to overwrite.
        p[0] = static_cast<std::uint8_t>((c.r * a + p[0] * inv + 127) / 255);
        p[1] = static_cast<std::uint8_t>((c.g * a + p[1] * inv + 127) / 255);
        p[2] = static_cast<std::uint8_t>((c.b * a + p[2] * inv + 127) / 255);
        p[3] = 255;
    }

    void fillRect(int x0, int y0, int w, int h, Rgb c) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) blend(x, y, c, 255);
    }

    // Draws one-pixel sides inside the w x h area. makeSheet passes the frame size plus 2, so the
    // line surrounds the picture without covering its edge pixels.
    void outline(int x0, int y0, int w, int h, Rgb c) {
        fillRect(x0, y0, w, 1, c);
        fillRect(x0, y0 + h - 1, w, 1, c);
        fillRect(x0, y0, 1, h, c);
        fillRect(x0 + w - 1, y0, 1, h, c);
    }

    // Squares are counted from (x0, y0), not from the canvas origin, so the pattern starts with a
    // light square at that corner. Column 8 of row 0 gives 1 + 0, dark; column 8 of row 8 gives 1
    // + 1, light.
    void checker(int x0, int y0, int w, int h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                blend(x0 + x, y0 + y, ((x / kChecker + y / kChecker) % 2) ? kCheckerDark : kCheckerLight, 255);
    }

    // Copies the sub-rectangle `f` of `src` with its alpha over the canvas at (x0, y0).
    void drawFrame(const Image& src, const Frame& f, int x0, int y0) {
        for (int y = 0; y < f.height; ++y) {
            for (int x = 0; x < f.width; ++x) {
                const std::uint8_t* s =
                    src.rgba.data() + (static_cast<std::size_t>(f.y + y) * static_cast<std::size_t>(src.width) +
                                       static_cast<std::size_t>(f.x + x)) *
                                          4;
                blend(x0 + x, y0 + y, {s[0], s[1], s[2]}, s[3]);
            }
        }
    }

private:
    std::uint8_t* pixel(int x, int y) {
        return image_.rgba.data() +
               (static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) + static_cast<std::size_t>(x)) * 4;
    }

    Image image_;
};

class Font {
public:
    // The bytes are loaded into data_ first because info_ keeps a pointer into them and reads
    // glyphs from there later. Keep a Font where it was built: the info_ of a copy would still
    // point at the first object's data.
    Font(const std::string& path, float pixelHeight) : data_(pilko::art::readFile(path)) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(data_.data());
        const int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
        if (offset < 0 || stbtt_InitFont(&info_, bytes, offset) == 0) throw ArtError("cannot use font " + path);
        // This scale makes ascent minus descent equal pixelHeight. descent is normally negative,
        // so subtracting it below adds the depth under the baseline.
        scale_ = stbtt_ScaleForPixelHeight(&info_, pixelHeight);
        int ascent = 0;
        int descent = 0;
        int lineGap = 0;
        stbtt_GetFontVMetrics(&info_, &ascent, &descent, &lineGap);
        ascent_ = static_cast<int>(std::ceil(static_cast<float>(ascent) * scale_));
        lineHeight_ = static_cast<int>(std::ceil(static_cast<float>(ascent - descent + lineGap) * scale_));
    }

    int lineHeight() const { return lineHeight_; }

    int measure(std::string_view text) const { return run(text, nullptr, 0, 0, {}); }

    // Draws `text` with its top-left corner at (x, y); returns its width.
    int draw(Canvas& canvas, int x, int y, std::string_view text, Rgb colour) const {
        return run(text, &canvas, x, y, colour);
    }

private:
    int run(std::string_view text, Canvas* canvas, int x, int y, Rgb colour) const {
        const std::vector<char32_t> cps = decodeUtf8(text);
        float pen = 0;
        int right = 0;
        std::vector<unsigned char> glyph;
        for (std::size_t i = 0; i < cps.size(); ++i) {
            const int cp = static_cast<int>(cps[i]);
            int advance = 0;
            int bearing = 0;
            stbtt_GetCodepointHMetrics(&info_, cp, &advance, &bearing);
            const float shift = pen - std::floor(pen);
            int x0 = 0;
            int y0 = 0;
            int x1 = 0;
            int y1 = 0;
            stbtt_GetCodepointBitmapBoxSubpixel(&info_, cp, scale_, scale_, shift, 0, &x0, &y0, &x1, &y1);
            const int gx = static_cast<int>(std::floor(pen)) + x0;
            right = std::max(right, gx + (x1 - x0));
            if (canvas != nullptr && x1 > x0 && y1 > y0) {
                const int w = x1 - x0;
                const int h = y1 - y0;
                glyph.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
                stbtt_MakeCodepointBitmapSubpixel(&info_, glyph.data(), w, h, w, scale_, scale_, shift, 0, cp);
                for (int gy = 0; gy < h; ++gy)
                    for (int gxi = 0; gxi < w; ++gxi)
                        canvas->blend(x + gx + gxi, y + ascent_ + y0 + gy, colour,
                                      glyph[static_cast<std::size_t>(gy * w + gxi)]);
            }
            pen += static_cast<float>(advance) * scale_;
            if (i + 1 < cps.size()) {
                pen += scale_ *
                       static_cast<float>(stbtt_GetCodepointKernAdvance(&info_, cp, static_cast<int>(cps[i + 1])));
            }
        }
        return std::max(right, static_cast<int>(std::ceil(pen)));
    }

    std::string data_;
    stbtt_fontinfo info_{};
    float scale_ = 1;
    int ascent_ = 0;
    int lineHeight_ = 0;
};

bool isEmpty(const Image& img, const Frame& f) {
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            if (img.rgba[(static_cast<std::size_t>(f.y + y) * static_cast<std::size_t>(img.width) +
                          static_cast<std::size_t>(f.x + x)) *
                             4 +
                         3] != 0) {
                return false;
            }
        }
    }
    return true;
}

// One frame's place on the sheet. makeSheet first measures width and height, labels included, and
// later sets x and y. frame points into the atlas's frame list, which must outlive the cells and
// not be resized.
struct Cell {
    const Frame* frame;
    bool empty;
    std::string sizeLabel;
    int width;
    int height;
    int x = 0;
    int y = 0;
};

std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void makeSheet(const std::string& pngPath, const std::string& atlasPath, const std::string& outPath,
               const std::string& fontPath) {
    const Image atlasImage = pilko::art::loadPng(pngPath);
    const Atlas atlas = pilko::art::parseDescriptor(pilko::art::readFile(atlasPath));
    if (atlas.width != atlasImage.width || atlas.height != atlasImage.height) {
        throw ArtError(atlasPath + " describes a " + std::to_string(atlas.width) + "x" + std::to_string(atlas.height) +
                       " image but " + pngPath + " is " + std::to_string(atlasImage.width) + "x" +
                       std::to_string(atlasImage.height));
    }

    const Font label(fontPath, 16);
    const Font title(fontPath, 22);
    constexpr int kMargin = 24;
    constexpr int kGap = 24;
    constexpr int kLabelGap = 6;
    constexpr int kMinSheetWidth = 1600;

    std::vector<Cell> cells;
    int widest = 0;
    for (const Frame& f : atlas.frames) {
        Cell c{&f, isEmpty(atlasImage, f), std::to_string(f.width) + "\u00d7" + std::to_string(f.height) + " px", 0, 0};
        if (c.empty) c.sizeLabel += "  empty";
        c.width = std::max({f.width + 2, label.measure(f.name), label.measure(c.sizeLabel)});
        c.height = f.height + 2 + kLabelGap + 2 * label.lineHeight();
        widest = std::max(widest, c.width);
        cells.push_back(std::move(c));
    }

    const std::string heading = baseName(pngPath) + "   \u00b7   image " + std::to_string(atlas.width) + "\u00d7" +
                                std::to_string(atlas.height) + "   \u00b7   scale " + std::to_string(atlas.scale) +
                                "   \u00b7   " + std::to_string(atlas.frames.size()) + " frames";
    const std::string legend =
        "checker = transparent   \u00b7   grey line = frame rectangle   \u00b7   sizes in image pixels   \u00b7   "
        "red = empty frame";
    const int sheetWidth = std::max({kMinSheetWidth, widest + 2 * kMargin, title.measure(heading) + 2 * kMargin,
                                     label.measure(legend) + 2 * kMargin});

    // Rows left to right in name order.
    int x = kMargin;
    int y = kMargin + title.lineHeight() + label.lineHeight() + kGap;
    int rowHeight = 0;
    for (Cell& c : cells) {
        if (x > kMargin && x + c.width > sheetWidth - kMargin) {
            x = kMargin;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        c.x = x;
        c.y = y;
        x += c.width + kGap;
        rowHeight = std::max(rowHeight, c.height);
    }
    const int sheetHeight = y + rowHeight + kMargin;

    Canvas canvas(sheetWidth, sheetHeight, kSheet);
    title.draw(canvas, kMargin, kMargin, heading, kText);
    label.draw(canvas, kMargin, kMargin + title.lineHeight(), legend, kSubtleText);
    for (const Cell& c : cells) {
        const Frame& f = *c.frame;
        const bool warn = c.empty;
        canvas.outline(c.x, c.y, f.width + 2, f.height + 2, warn ? kWarning : kOutline);
        canvas.checker(c.x + 1, c.y + 1, f.width, f.height);
        canvas.drawFrame(atlasImage, f, c.x + 1, c.y + 1);
        const int textY = c.y + f.height + 2 + kLabelGap;
        label.draw(canvas, c.x, textY, f.name, kText);
        label.draw(canvas, c.x, textY + label.lineHeight(), c.sizeLabel, warn ? kWarning : kSubtleText);
    }
    pilko::art::writePng(outPath, canvas.image());
}

}  // namespace

int main(int argc, char** argv) {
    std::string font = kDefaultFont;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--font" && i + 1 < argc) {
            font = argv[++i];
        } else {
            positional.emplace_back(arg);
        }
    }
    if (positional.size() != 3) {
        std::fputs("usage: contact_sheet [--font <ttf>] <atlas.png> <atlas.atlas> <out.png>\n", stderr);
        return 2;
    }
    // ArtError derives from std::runtime_error, so it is caught here along with library exceptions
    // such as std::bad_alloc. Exit status 1 means a failed run, 2 wrong usage.
    try {
        makeSheet(positional[0], positional[1], positional[2], font);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contact_sheet: error: %s\n", e.what());
        return 1;
    }
    return 0;
}
