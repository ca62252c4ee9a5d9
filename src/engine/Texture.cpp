#include "Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {
unsigned currentGeneration = 1;
// Every texture, for forgetRenderer; never destroyed, as textures in static caches outlive it
// otherwise. Textures are also made on decoding threads, hence the lock.
std::vector<Texture*>& live() {
    static auto* textures = new std::vector<Texture*>;
    return *textures;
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
}  // namespace

void Texture::setNativeFormat(Uint32 format) {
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

Uint32 Texture::nativeFormat() { return native; }

SDL_Surface* Texture::decode(std::span<const std::byte> bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) throw std::runtime_error(std::string("cannot decode image: ") + IMG_GetError());
    return toNative(loaded);
}

std::unique_ptr<Texture> Texture::fromImage(std::span<const std::byte> bytes, double scale) {
    return std::make_unique<Texture>(decode(bytes), scale);
}

std::unique_ptr<Texture> Texture::fromLastingImage(std::span<const std::byte> bytes, double scale) {
    auto t = fromImage(bytes, scale);
    t->source_ = bytes;
    return t;
}

Texture::Texture(SDL_Surface* surface, double scale)
    : surface_(toNative(surface)), width_(surface_->w), height_(surface_->h), scale_(scale) {
    std::lock_guard hold(liveLock());
    live().push_back(this);
}

Texture::~Texture() {
    {
        std::lock_guard hold(liveLock());
        std::erase(live(), this);
    }
    if (gpu_ && generation_ == currentGeneration) SDL_DestroyTexture(gpu_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<Texture> Texture::uploadedOnce(SDL_Surface* surface, double scale) {
    auto t = std::make_unique<Texture>(surface, scale);
    t->uploadOnce_ = true;
    return t;
}

bool Texture::drawableOn(SDL_Renderer* renderer) const {
    return (gpu_ && gpuOwner_ == renderer && generation_ == currentGeneration) || surface_ || !source_.empty();
}

SDL_Texture* Texture::gpuTexture(SDL_Renderer* renderer) {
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

void Texture::invalidateAll() { ++currentGeneration; }
unsigned Texture::generation() { return currentGeneration; }

void Texture::forgetRenderer(SDL_Renderer* renderer) {
    std::lock_guard hold(liveLock());
    for (Texture* t : live()) {
        if (!t->gpu_ || t->gpuOwner_ != renderer) continue;
        if (t->generation_ == currentGeneration) SDL_DestroyTexture(t->gpu_);
        t->gpu_ = nullptr;
        t->gpuOwner_ = nullptr;
    }
}

TextureAtlas::TextureAtlas(std::unique_ptr<Texture> texture, std::string_view descriptor)
    : texture_(std::move(texture)) {
    std::istringstream in{std::string(descriptor)};
    std::string word;
    int version = 0;
    if (!(in >> word >> version) || word != "pilko-atlas" || version != 1)
        throw std::runtime_error("atlas descriptor: bad header");
    while (in >> word) {
        if (word == "image") {
            int w, h;
            in >> w >> h;
        } else if (word == "scale") {
            double s = 0;
            if (!(in >> s) || s <= 0) throw std::runtime_error("atlas descriptor: bad scale");
            texture_->scale_ = s;
        } else if (word == "frame") {
            Frame f;
            f.texture = texture_.get();
            if (!(in >> f.name >> f.pixels.x >> f.pixels.y >> f.pixels.w >> f.pixels.h))
                throw std::runtime_error("atlas descriptor: bad frame line");
            if (f.pixels.x < 0 || f.pixels.y < 0 || f.pixels.w <= 0 || f.pixels.h <= 0 ||
                f.pixels.x + f.pixels.w > texture_->pixelWidth() || f.pixels.y + f.pixels.h > texture_->pixelHeight())
                throw std::runtime_error("atlas descriptor: frame outside the image: " + f.name);
            frames_.push_back(std::move(f));
        } else {
            throw std::runtime_error("atlas descriptor: unknown line: " + word);
        }
    }
    std::sort(frames_.begin(), frames_.end(), [](const Frame& a, const Frame& b) { return a.name < b.name; });
}

const Frame* TextureAtlas::getTexture(std::string_view name) const {
    auto it = std::lower_bound(frames_.begin(), frames_.end(), name,
                               [](const Frame& f, std::string_view n) { return f.name < n; });
    return it != frames_.end() && it->name == name ? &*it : nullptr;
}

std::vector<const Frame*> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<const Frame*> out;
    auto it = std::lower_bound(frames_.begin(), frames_.end(), prefix,
                               [](const Frame& f, std::string_view n) { return f.name < n; });
    for (; it != frames_.end() && std::string_view(it->name).starts_with(prefix); ++it) out.push_back(&*it);
    return out;
}

}  // namespace engine
