#pragma once
// Atlas packing and the atlas descriptor (assets/art/ATLAS_FORMAT.md), without any file I/O,
// so the logic can be tested without running the atlas_pack process.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pilko::art {

// An error the user has to fix (too large, duplicate name, malformed descriptor, ...).
struct ArtError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// 8-bit RGBA, straight (not premultiplied) alpha, rows top to bottom, no row padding.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

struct Frame {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Frame&, const Frame&) = default;
};

struct Atlas {
    int width = 0;  // image size in pixels
    int height = 0;
    int scale = 0;              // pixels per texture unit: 2 for the normal image, 4 for @2x
    std::vector<Frame> frames;  // sorted by name, names unique
    friend bool operator==(const Atlas&, const Atlas&) = default;
};

struct FrameSize {
    std::string name;
    int width = 0;
    int height = 0;
};

struct PackOptions {
    int padding = 2;     // transparent pixels around every frame (so 2*padding between frames)
    int maxSize = 8192;  // largest image side
};

inline constexpr int kDescriptorVersion = 1;

// True if `name` can be a frame name: non-empty, printable ASCII or UTF-8, no whitespace.
bool isValidFrameName(std::string_view name);

// "some/dir/run0001.png" -> "run0001" (base name without the last extension).
std::string frameNameFromPath(std::string_view path);

// Places every frame (no rotation) in the smallest power-of-two image (each side a power of
// two, up to maxSize) that holds them all with `padding` transparent pixels around each frame.
// The result does not depend on the order of `sizes`. Throws ArtError if a name is invalid or
// repeated, a size is not positive, or the frames do not fit in maxSize x maxSize.
// With no frames the result is a 1x1 image without frames.
Atlas packFrames(std::vector<FrameSize> sizes, int scale, const PackOptions& options = {});

struct NamedImage {
    std::string name;
    Image image;
};

// The atlas image: every frame's pixels copied to its rectangle, everything else transparent
// (0,0,0,0). Throws ArtError if a frame has no image or its image size differs.
Image composeAtlas(const Atlas& atlas, const std::vector<NamedImage>& images);

// The descriptor text, exactly as described in ATLAS_FORMAT.md ('\n' line ends).
std::string formatDescriptor(const Atlas& atlas);

// Parses and checks a descriptor (header, sorted unique names, frames inside the image).
// Throws ArtError naming the line on any problem.
Atlas parseDescriptor(std::string_view text);

}  // namespace pilko::art
