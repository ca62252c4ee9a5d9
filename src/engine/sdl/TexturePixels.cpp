#include "TexturePixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

namespace {
unsigned currentGeneration = 1;
// Every texture's pixels, for forgetTexturesOf; never destroyed, as textures in static caches
// outlive it otherwise. Textures are also made on decoding threads, hence the lock.
std::vector<Texture::Pixels*>& live() {
    static auto* pixels = new std::vector<Texture::Pixels*>;
    return *pixels;
}
std::mutex& liveLock() {
    static auto* lock = new std::mutex;
    return *lock;
}
Uint32 native = SDL_PIXELFORMAT_ARGB8888;

SDL_Surface* toNative(SDL_Surface* s) {
    if (s->format->format == native) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, native, 0);
    SDL_FreeSurface(s);
    if (!converted) throw std::runtime_error(std::string("cannot convert image: ") + SDL_GetError());
    return converted;
}

SDL_Surface* decode(std::span<const std::byte> bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) throw std::runtime_error(std::string("cannot decode image: ") + IMG_GetError());
    return toNative(loaded);
}
}  // namespace

void setNativeFormat(Uint32 format) {
    // Keep the window's channel order and add alpha; anything unusual falls back to ARGB.
    switch (format) {
        case SDL_PIXELFORMAT_BGR888:
        case SDL_PIXELFORMAT_ABGR8888: native = SDL_PIXELFORMAT_ABGR8888; break;
        case SDL_PIXELFORMAT_RGBX8888:
        case SDL_PIXELFORMAT_RGBA8888: native = SDL_PIXELFORMAT_RGBA8888; break;
        case SDL_PIXELFORMAT_BGRX8888:
        case SDL_PIXELFORMAT_BGRA8888: native = SDL_PIXELFORMAT_BGRA8888; break;
        default: native = SDL_PIXELFORMAT_ARGB8888; break;
    }
}

Uint32 nativeFormat() { return native; }

Texture::Pixels::Pixels(SDL_Surface* surface) : surface_(toNative(surface)), width_(surface_->w), height_(surface_->h) {
    std::lock_guard hold(liveLock());
    live().push_back(this);
}

Texture::Pixels::Pixels(std::span<const std::byte> lastingImage) : Pixels(decode(lastingImage)) {
    source_ = lastingImage;
}

Texture::Pixels::~Pixels() {
    {
        std::lock_guard hold(liveLock());
        std::erase(live(), this);
    }
    if (gpu_ && generation_ == currentGeneration) SDL_DestroyTexture(gpu_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool Texture::Pixels::drawableOn(SDL_Renderer* renderer) const {
    return (gpu_ && gpuOwner_ == renderer && generation_ == currentGeneration) || surface_ || !source_.empty();
}

SDL_Texture* Texture::Pixels::gpu(SDL_Renderer* renderer) {
    if (gpu_ && gpuOwner_ == renderer && generation_ == currentGeneration) return gpu_;
    if (!drawableOn(renderer)) return nullptr;
    if (gpu_ && generation_ == currentGeneration) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    if (!surface_) surface_ = decode(source_);
    gpu_ = SDL_CreateTextureFromSurface(renderer, surface_);
    gpuOwner_ = renderer;
    generation_ = currentGeneration;
    if (gpu_) {
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
        if (!source_.empty() || uploadOnce_) {
            SDL_FreeSurface(surface_);
            surface_ = nullptr;
        }
    }
    return gpu_;
}

std::unique_ptr<Texture> textureFromSurface(SDL_Surface* surface, double scale) {
    return std::make_unique<Texture>(std::make_unique<Texture::Pixels>(surface), scale);
}

void invalidateAllTextures() { ++currentGeneration; }
unsigned textureGeneration() { return currentGeneration; }

void forgetTexturesOf(SDL_Renderer* renderer) {
    std::lock_guard hold(liveLock());
    for (Texture::Pixels* p : live()) {
        if (!p->gpu_ || p->gpuOwner_ != renderer) continue;
        if (p->generation_ == currentGeneration) SDL_DestroyTexture(p->gpu_);
        p->gpu_ = nullptr;
        p->gpuOwner_ = nullptr;
    }
}

// The public side of a texture: its pixels decoded here.
std::unique_ptr<Texture> Texture::fromImage(std::span<const std::byte> bytes, double scale) {
    return textureFromSurface(decode(bytes), scale);
}

std::unique_ptr<Texture> Texture::fromLastingImage(std::span<const std::byte> bytes, double scale) {
    return std::make_unique<Texture>(std::make_unique<Pixels>(bytes), scale);
}

}  // namespace engine
