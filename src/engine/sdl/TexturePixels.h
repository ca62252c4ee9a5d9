#pragma once
// A texture's pixels in an SDL surface and its copy on a renderer (see Texture.h).

#include <SDL.h>

#include <cstddef>
#include <span>

#include "engine/Texture.h"

namespace engine {

class Renderer;

struct Texture::Pixels {
    // Takes ownership of a 32-bit surface; it is converted to kTextureFormat if need be.
    explicit Pixels(SDL_Surface* surface);
    // Pixels decoded from data that lasts the whole run: dropped once uploaded, decoded again
    // when needed.
    explicit Pixels(std::span<const std::byte> lastingImage);
    ~Pixels();
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The GPU copy for this renderer, made on first use and again after its context was lost;
    // nullptr if it cannot be made. One copy is kept, for the renderer that drew it last.
    SDL_Texture* gpu(Renderer& renderer);
    // Whether gpu() can give a copy for this renderer.
    bool drawableOn(const Renderer& renderer) const;
    // For pixels their maker can make again (rendered text): they are dropped once uploaded,
    // and drawableOn tells when they must be made anew.
    void dropOnceUploaded() { uploadOnce_ = true; }

private:
    friend class Renderer;
    // The GPU copy goes (destroyed with it, or already gone with a lost context).
    void letGo(bool destroy);
    SDL_Surface* surface_;
    std::span<const std::byte> source_;  // set when the pixels can be decoded again
    bool uploadOnce_ = false;
    int width_, height_;
    SDL_Texture* gpu_ = nullptr;
    Renderer* gpuOwner_ = nullptr;
};

// A texture made from a 32-bit surface it takes over.
std::unique_ptr<Texture> textureFromSurface(SDL_Surface* surface, double scale);

// The pixel format textures are decoded into, on any thread and before any window is open: the
// one the usual desktop window and the offscreen camera draw in, with alpha. A renderer that
// draws in another order has them converted once, when they are uploaded to it.
inline constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

}  // namespace engine
