#pragma once
// A font's SDL_ttf faces, one per pixel size, and text drawn with them (see Font.h).

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Texture.h"

namespace engine {

struct Font::Faces {
    explicit Faces(std::span<const std::byte> bytes) : bytes(bytes) {}
    ~Faces();
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    // The face at this pixel size, opened on first use. Throws std::runtime_error on bad data.
    // Valid until the next call: of the sizes used, only the latest kKeptSizes stay open.
    TTF_Font* at(int pixelSize);

    // Sizes follow the window's size (texts are drawn at the size they cover on the device):
    // each resize would otherwise leave faces and their glyph caches open at sizes no longer
    // used. About as many as one screen's texts use at one window size, for their layout and
    // their drawing.
    static constexpr std::size_t kKeptSizes = 16;

    struct Face {
        TTF_Font* font;
        unsigned long lastUse;
    };
    std::span<const std::byte> bytes;
    std::map<int, Face> sizes;
    unsigned long uses = 0;
};

}  // namespace engine
