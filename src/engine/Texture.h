#pragma once
// Pictures in memory and on the GPU, atlas frames.
//
// A Texture holds its pixels in one fixed format until they are uploaded to a renderer, which
// takes them in its own format (so that drawing copies them without converting). A texture
// decoded from data that lasts the whole run (an embedded image) then lets its pixels go and
// decodes them again only if they are needed once more (another renderer, a lost GPU
// context): one copy of the pixels either way. Its size in texture units is its pixel size
// divided by its scale (scale 2: a 120-pixel image is 60 units wide). The pixels and the GPU
// copies are the renderer's side (sdl/TexturePixels.h).

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Geometry.h"

namespace engine {

class Texture {
public:
    // The pixels and GPU copies, kept by the renderer (sdl/TexturePixels.h).
    struct Pixels;

    // Decodes a PNG (or any format SDL_image reads) and keeps its pixels. Throws
    // std::runtime_error on bad data.
    static std::unique_ptr<Texture> fromImage(std::span<const std::byte> bytes, double scale);
    // The same for data that outlives the texture (embedded files): the pixels are dropped
    // once uploaded. Safe to call on any thread.
    static std::unique_ptr<Texture> fromLastingImage(std::span<const std::byte> bytes, double scale);
    Texture(std::unique_ptr<Pixels> pixels, double scale);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    double scale() const { return scale_; }
    double width() const { return width_ / scale_; }
    double height() const { return height_ / scale_; }

    Pixels& pixels() { return *pixels_; }
    const Pixels& pixels() const { return *pixels_; }

private:
    friend class TextureAtlas;
    std::unique_ptr<Pixels> pixels_;
    int width_, height_;
    double scale_;
};

// A rectangle of pixels in an image.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// A named rectangle of a texture.
struct Frame {
    std::string name;
    Texture* texture = nullptr;
    PixelRect pixels;  // in the texture's image
    double width() const { return pixels.w / texture->scale(); }
    double height() const { return pixels.h / texture->scale(); }
};

class TextureAtlas {
public:
    // Reads the descriptor (see assets/art/ATLAS_FORMAT.md). Throws std::runtime_error on a bad descriptor.
    TextureAtlas(std::unique_ptr<Texture> texture, std::string_view descriptor);

    // The frame with exactly this name, or nullptr.
    const Frame* getTexture(std::string_view name) const;
    // Every frame whose name begins with `prefix`, in alphabetical order of the names.
    std::vector<const Frame*> getTextures(std::string_view prefix) const;
    // Every frame, in alphabetical order.
    const std::vector<Frame>& frames() const { return frames_; }
    Texture& texture() { return *texture_; }

private:
    std::unique_ptr<Texture> texture_;
    std::vector<Frame> frames_;  // sorted by name
};

}  // namespace engine
