#include "TexturePixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Renderer.h"

namespace engine {

// With the pixels, whose type is the renderer's.
Texture::Texture(std::unique_ptr<Pixels> pixels, double scale)
    : pixels_(std::move(pixels)), width_(pixels_->width()), height_(pixels_->height()), scale_(scale) {}

Texture::~Texture() = default;

namespace {
// Consumes s in every case: it is returned as it is, or freed after conversion, even when the
// conversion fails and this throws.
SDL_Surface* toTextureFormat(SDL_Surface* s) {
    if (s->format->format == kTextureFormat) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, kTextureFormat, 0);
    SDL_FreeSurface(s);
    if (!converted) throw std::runtime_error(std::string("cannot convert image: ") + SDL_GetError());
    return converted;
}

// The bytes are only read during the call. The 1 makes IMG_Load_RW close the stream, on failure
// too.
SDL_Surface* decode(std::span<const std::byte> bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) throw std::runtime_error(std::string("cannot decode image: ") + IMG_GetError());
    return toTextureFormat(loaded);
}

// The texture for `renderer` made from `s`, in the renderer's own format so that drawing it
// converts nothing; nullptr if it cannot be made.
SDL_Texture* upload(SDL_Surface* s, const Renderer& renderer) {
    // The surface s stays the caller's; only a converted copy is freed here.
    if (s->format->format == renderer.textureFormat()) return SDL_CreateTextureFromSurface(renderer.get(), s);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, renderer.textureFormat(), 0);
    if (!converted) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer.get(), converted);
    SDL_FreeSurface(converted);
    return t;
}
}  // namespace

// The size is stored separately because surface_ may later be dropped while width() and height()
// are still asked for.
Texture::Pixels::Pixels(SDL_Surface* surface)
    : surface_(toTextureFormat(surface)), width_(surface_->w), height_(surface_->h) {}

// Only the span is kept, so the bytes must outlive this object.
Texture::Pixels::Pixels(std::span<const std::byte> lastingImage) : Pixels(decode(lastingImage)) {
    source_ = lastingImage;
}

Texture::Pixels::~Pixels() {
    letGo(true);
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture::Pixels::letGo(bool destroy) {
    if (!gpuOwner_) return;
    if (destroy && gpu_) SDL_DestroyTexture(gpu_);
    // Renderer's loops end only because each call removes its entry, and this must happen while
    // gpuOwner_ is still set.
    gpuOwner_->uploaded_.erase(this);
    gpu_ = nullptr;
    gpuOwner_ = nullptr;
}

bool Texture::Pixels::drawableOn(const Renderer& renderer) const {
    return (gpu_ && gpuOwner_ == &renderer) || surface_ || !source_.empty();
}

SDL_Texture* Texture::Pixels::gpu(Renderer& renderer) {
    if (gpu_ && gpuOwner_ == &renderer) return gpu_;
    if (!drawableOn(renderer)) return nullptr;
    letGo(true);
    if (!surface_) surface_ = decode(source_);
    gpu_ = upload(surface_, renderer);
    if (gpu_) {
        gpuOwner_ = &renderer;
        renderer.uploaded_.insert(this);
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
        if (std::vector<DrawRecord>* recorder = renderer.recorder())
            recorder->push_back({.kind = DrawRecord::Kind::Upload, .texture = gpu_, .src = {0, 0, width_, height_}});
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

// The public side of a texture: its pixels decoded here.
std::unique_ptr<Texture> Texture::fromImage(std::span<const std::byte> bytes, double scale) {
    return textureFromSurface(decode(bytes), scale);
}

std::unique_ptr<Texture> Texture::fromLastingImage(std::span<const std::byte> bytes, double scale) {
    return std::make_unique<Texture>(std::make_unique<Pixels>(bytes), scale);
}

}  // namespace engine
