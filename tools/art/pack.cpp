#include "pack.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <map>
#include <tuple>
#include <utility>

namespace pilko::art {

namespace {

std::string sizeText(long long w, long long h) { return std::to_string(w) + "x" + std::to_string(h); }

// Tries to place `rects` (already padded) in a w x h bin. On success their x/y are set.
bool tryPack(std::vector<stbrp_rect>& rects, int w, int h, int heuristic) {
    // One node per column of the bin is what stb_rect_pack needs to work with exact widths; with
    // fewer it may round them or run out of nodes.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(w));
    stbrp_context context;
    stbrp_init_target(&context, w, h, nodes.data(), w);
    stbrp_setup_heuristic(&context, heuristic);
    for (stbrp_rect& r : rects) {
        r.x = 0;
        r.y = 0;
        r.was_packed = 0;
    }
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

// A final '\n' ends the last line rather than starting an empty one: "a\nb\n" gives a and b. The
// views point into text, which must outlive them.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Double spaces aren't merged: "a  b" gives a, an empty token and b, which expectLine then rejects
// by count. An empty line gives one empty token, so tokens[0] exists in any result.
std::vector<std::string_view> splitSpaces(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    while (true) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) {
            tokens.push_back(line.substr(start));
            return tokens;
        }
        tokens.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

[[noreturn]] void lineError(std::size_t lineIndex, const std::string& what) {
    throw ArtError("atlas descriptor line " + std::to_string(lineIndex + 1) + ": " + what);
}

int parseInt(std::string_view token, std::size_t lineIndex, int minimum) {
    int value = 0;
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, value);
    // from_chars takes no leading space or plus sign. Checking ptr refuses trailing characters, as
    // in "12px", and ec also covers numbers too large for int.
    if (token.empty() || ec != std::errc() || ptr != end) {
        lineError(lineIndex, "'" + std::string(token) + "' is not an integer");
    }
    if (value < minimum) {
        lineError(lineIndex, std::string(token) + " is less than " + std::to_string(minimum));
    }
    return value;
}

std::vector<std::string_view> expectLine(const std::vector<std::string_view>& lines, std::size_t index,
                                         std::string_view keyword, std::size_t tokenCount) {
    if (index >= lines.size()) lineError(index, "missing '" + std::string(keyword) + "' line");
    std::vector<std::string_view> tokens = splitSpaces(lines[index]);
    if (tokens[0] != keyword) {
        lineError(index, "expected '" + std::string(keyword) + "', found '" + std::string(lines[index]) + "'");
    }
    if (tokens.size() != tokenCount) {
        lineError(index, "'" + std::string(keyword) + "' needs " + std::to_string(tokenCount - 1) +
                             " values separated by single spaces");
    }
    return tokens;
}

}  // namespace

bool isValidFrameName(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and
        // fail the comparison with 0x20.
        auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u != 0x7f;
    });
}

std::string frameNameFromPath(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::size_t dot = base.find_last_of('.');
    // Only the last dot counts: "run.v2.png" becomes "run.v2". A leading dot starts no extension,
    // so ".png" stays whole.
    if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
    return std::string(base);
}

Atlas packFrames(std::vector<FrameSize> sizes, int scale, const PackOptions& options) {
    if (options.padding < 0 || options.maxSize < 1) throw ArtError("invalid packing options");

    std::sort(sizes.begin(), sizes.end(), [](const FrameSize& a, const FrameSize& b) { return a.name < b.name; });
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const FrameSize& s = sizes[i];
        if (!isValidFrameName(s.name)) {
            throw ArtError("invalid frame name '" + s.name + "' (names must be non-empty and contain no spaces)");
        }
        if (i > 0 && sizes[i - 1].name == s.name) throw ArtError("frame name '" + s.name + "' appears twice");
        if (s.width <= 0 || s.height <= 0) {
            throw ArtError("frame '" + s.name + "' has an empty size " + sizeText(s.width, s.height));
        }
    }

    Atlas atlas;
    atlas.scale = scale;
    if (sizes.empty()) {
        atlas.width = 1;
        atlas.height = 1;
        return atlas;
    }

    const long long pad2 = 2LL * options.padding;
    long long area = 0;
    long long widest = 0;
    long long tallest = 0;
    std::vector<stbrp_rect> rects(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const FrameSize& s = sizes[i];
        const long long w = s.width + pad2;
        const long long h = s.height + pad2;
        if (w > options.maxSize || h > options.maxSize) {
            throw ArtError("frame '" + s.name + "' is " + sizeText(s.width, s.height) + " px; with " +
                           std::to_string(options.padding) + " px padding on every side it needs " + sizeText(w, h) +
                           " but the atlas image may be at most " + sizeText(options.maxSize, options.maxSize));
        }
        area += w * h;
        widest = std::max(widest, w);
        tallest = std::max(tallest, h);
        rects[i].id = static_cast<int>(i);
        rects[i].w = static_cast<int>(w);
        rects[i].h = static_cast<int>(h);
    }

    // Every power-of-two bin not above maxSize, smallest area first; among equal areas the
    // squarer one, then the wider one.
    std::vector<std::pair<int, int>> bins;
    for (long long w = 1; w <= options.maxSize; w *= 2) {
        for (long long h = 1; h <= options.maxSize; h *= 2) {
            if (w >= widest && h >= tallest && w * h >= area) bins.emplace_back(int(w), int(h));
        }
    }
    std::sort(bins.begin(), bins.end(), [](const auto& a, const auto& b) {
        auto key = [](const std::pair<int, int>& p) {
            return std::make_tuple(static_cast<long long>(p.first) * p.second, std::max(p.first, p.second), -p.first);
        };
        return key(a) < key(b);
    });

    for (const auto& [w, h] : bins) {
        for (int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            if (!tryPack(rects, w, h, heuristic)) continue;
            atlas.width = w;
            atlas.height = h;
            atlas.frames.reserve(sizes.size());
            for (const stbrp_rect& r : rects) {
                const FrameSize& s = sizes[static_cast<std::size_t>(r.id)];
                atlas.frames.push_back({s.name, r.x + options.padding, r.y + options.padding, s.width, s.height});
            }
            return atlas;
        }
    }

    throw ArtError(std::to_string(sizes.size()) + " frames (" + std::to_string(area) +
                   " px² with padding) do not fit in one " + sizeText(options.maxSize, options.maxSize) +
                   " image; split the atlas or make the pictures smaller");
}

Image composeAtlas(const Atlas& atlas, const std::vector<NamedImage>& images) {
    if (atlas.width <= 0 || atlas.height <= 0) throw ArtError("atlas has no size");
    std::map<std::string_view, const Image*> byName;
    for (const NamedImage& n : images) {
        if (!byName.emplace(n.name, &n.image).second) throw ArtError("two images named '" + n.name + "'");
    }
    if (byName.size() != atlas.frames.size()) {
        throw ArtError(std::to_string(images.size()) + " images for " + std::to_string(atlas.frames.size()) +
                       " frames");
    }

    const auto stride = static_cast<std::size_t>(atlas.width) * 4;
    Image out;
    out.width = atlas.width;
    out.height = atlas.height;
    out.rgba.assign(stride * static_cast<std::size_t>(atlas.height), 0);
    for (const Frame& f : atlas.frames) {
        auto it = byName.find(f.name);
        if (it == byName.end()) throw ArtError("no image for frame '" + f.name + "'");
        const Image& src = *it->second;
        if (src.width != f.width || src.height != f.height ||
            src.rgba.size() != static_cast<std::size_t>(src.width) * static_cast<std::size_t>(src.height) * 4) {
            throw ArtError("image '" + f.name + "' is " + sizeText(src.width, src.height) + ", frame is " +
                           sizeText(f.width, f.height));
        }
        if (f.x < 0 || f.y < 0 || f.x + f.width > atlas.width || f.y + f.height > atlas.height) {
            throw ArtError("frame '" + f.name + "' lies outside the atlas image");
        }
        const auto rowBytes = static_cast<std::size_t>(f.width) * 4;
        for (int row = 0; row < f.height; ++row) {
            const std::uint8_t* from = src.rgba.data() + static_cast<std::size_t>(row) * rowBytes;
            std::uint8_t* to =
                out.rgba.data() + static_cast<std::size_t>(f.y + row) * stride + static_cast<std::size_t>(f.x) * 4;
            std::copy(from, from + rowBytes, to);
        }
    }
    return out;
}

std::string formatDescriptor(const Atlas& atlas) {
    // Sorting pointers leaves the caller's atlas in its own order and copies no frame;
    // parseDescriptor refuses frames out of order. Names are written unchecked, so they must pass
    // isValidFrameName for the text to be read back.
    std::vector<const Frame*> frames;
    frames.reserve(atlas.frames.size());
    for (const Frame& f : atlas.frames) frames.push_back(&f);
    std::sort(frames.begin(), frames.end(), [](const Frame* a, const Frame* b) { return a->name < b->name; });

    std::string text = "pilko-atlas " + std::to_string(kDescriptorVersion) + "\n";
    text += "image " + std::to_string(atlas.width) + " " + std::to_string(atlas.height) + "\n";
    text += "scale " + std::to_string(atlas.scale) + "\n";
    for (const Frame* f : frames) {
        text += "frame " + f->name + " " + std::to_string(f->x) + " " + std::to_string(f->y) + " " +
                std::to_string(f->width) + " " + std::to_string(f->height) + "\n";
    }
    return text;
}

Atlas parseDescriptor(std::string_view text) {
    if (!text.empty() && text.back() != '\n') lineError(splitLines(text).size() - 1, "missing final line end");
    const std::vector<std::string_view> lines = splitLines(text);

    Atlas atlas;
    const auto header = expectLine(lines, 0, "pilko-atlas", 2);
    if (parseInt(header[1], 0, 0) != kDescriptorVersion) {
        lineError(0, "unsupported version " + std::string(header[1]));
    }
    const auto image = expectLine(lines, 1, "image", 3);
    atlas.width = parseInt(image[1], 1, 1);
    atlas.height = parseInt(image[2], 1, 1);
    atlas.scale = parseInt(expectLine(lines, 2, "scale", 2)[1], 2, 1);

    for (std::size_t i = 3; i < lines.size(); ++i) {
        const auto t = expectLine(lines, i, "frame", 6);
        Frame f;
        f.name = std::string(t[1]);
        if (!isValidFrameName(f.name)) lineError(i, "invalid frame name '" + f.name + "'");
        f.x = parseInt(t[2], i, 0);
        f.y = parseInt(t[3], i, 0);
        f.width = parseInt(t[4], i, 1);
        f.height = parseInt(t[5], i, 1);
        if (static_cast<long long>(f.x) + f.width > atlas.width ||
            static_cast<long long>(f.y) + f.height > atlas.height) {
            lineError(i, "frame '" + f.name + "' lies outside the " + sizeText(atlas.width, atlas.height) + " image");
        }
        if (!atlas.frames.empty() && !(atlas.frames.back().name < f.name)) {
            lineError(
                i, "frame '" + f.name + "' is not sorted after '" + atlas.frames.back().name + "' (or appears twice)");
        }
        atlas.frames.push_back(std::move(f));
    }
    return atlas;
}

}  // namespace pilko::art
