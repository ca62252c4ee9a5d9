#pragma once
// A texture's pixels in an SDL surface and its copy on a renderer (see Texture.h).

#include <SDL.h>

#include <cstddef>
#include <span>

#include "engine/Texture.h"

namespace engine {

struct Texture::Pixels {
    // Takes ownership of a 32-bit surface; it is converted to the native format if need be.
    explicit Pixels(SDL_Surface* surface);
    // Pixels decoded from data that lasts the whole run: dropped once uploaded, decoded again
    // when needed.
    explicit Pixels(std::span<const std::byte> lastingImage);
    ~Pixels();
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The GPU copy for this renderer, made on first use and again after `invalidateAllTextures`;
    // nullptr if it cannot be made.
    SDL_Texture* gpu(SDL_Renderer* renderer);
    // Whether gpu() can give a copy for this renderer.
    bool drawableOn(SDL_Renderer* renderer) const;
    // For pixels their maker can make again (rendered text): they are dropped once uploaded,
    // and drawableOn tells when they must be made anew.
    void dropOnceUploaded() { uploadOnce_ = true; }

private:
    friend void forgetTexturesOf(SDL_Renderer* renderer);
    SDL_Surface* surface_;
    std::span<const std::byte> source_;  // set when the pixels can be decoded again
    bool uploadOnce_ = false;
    int width_, height_;
    SDL_Texture* gpu_ = nullptr;
    SDL_Renderer* gpuOwner_ = nullptr;
    unsigned generation_ = 0;
};

// A texture made from a 32-bit surface it takes over.
std::unique_ptr<Texture> textureFromSurface(SDL_Surface* surface, double scale);

// Forgets every GPU copy (the renderer was reset); the next draw uploads again.
void invalidateAllTextures();
// Counts resets: a GPU texture made under an older generation is gone.
unsigned textureGeneration();
// Destroys every GPU copy made for a renderer that is about to be destroyed (a new one may
// come at the same address).
void forgetTexturesOf(SDL_Renderer* renderer);

// The pixel format textures are kept in: the one the window draws in, with alpha.
void setNativeFormat(Uint32 format);
Uint32 nativeFormat();

}  // namespace engine
