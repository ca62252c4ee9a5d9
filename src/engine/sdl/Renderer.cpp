#include "Renderer.h"

#include <algorithm>

#include "TexturePixels.h"

namespace engine {

namespace {
constexpr size_t kMaxGradients = 32;
// The two room scenes on screen (3.5 MB each): one entering takes the picture of the one that
// left; a step back composes the scene it returns to again.
constexpr size_t kMaxLayers = 2;

// The target's channel order with alpha; anything unusual falls back to the decoded format.
Uint32 withAlpha(Uint32 targetFormat) {
    // A target without alpha maps to the format with the same channel order plus alpha, for
    // instance BGR888 to ABGR8888.
    switch (targetFormat) {
        case SDL_PIXELFORMAT_BGR888:
        case SDL_PIXELFORMAT_ABGR8888: return SDL_PIXELFORMAT_ABGR8888;
        case SDL_PIXELFORMAT_RGBX8888:
        case SDL_PIXELFORMAT_RGBA8888: return SDL_PIXELFORMAT_RGBA8888;
        case SDL_PIXELFORMAT_BGRX8888:
        case SDL_PIXELFORMAT_BGRA8888: return SDL_PIXELFORMAT_BGRA8888;
        default: return kTextureFormat;
    }
}
}  // namespace

std::unique_ptr<Renderer> Renderer::into(SDL_Surface* target) {
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    return r ? std::make_unique<Renderer>(r, target->format->format) : nullptr;
}

Renderer::Renderer(SDL_Renderer* renderer, Uint32 targetFormat)
    : renderer_(renderer), textureFormat_(withAlpha(targetFormat)) {
    // If there is no renderer or the query fails, software_ ends up false.
    SDL_RendererInfo info{};
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Renderer::~Renderer() {
    while (!uploaded_.empty()) (*uploaded_.begin())->letGo(true);
    dropGradients();
    for (const KeptLayer& k : layers_) SDL_DestroyTexture(k.picture.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

void Renderer::contextLost() {
    while (!uploaded_.empty()) (*uploaded_.begin())->letGo(false);
    gradients_.clear();
    layers_.clear();
}

void Renderer::dropGradients() {
    for (const Gradient& g : gradients_) SDL_DestroyTexture(g.texture);
    gradients_.clear();
}

SDL_Texture* Renderer::gradient(const Color corners[4], int width, int height) {
    for (const Gradient& g : gradients_)
        if (std::equal(corners, corners + 4, g.corners) && g.width == width && g.height == height) return g.texture;
    // This destroys textures handed out earlier, so callers should use a returned gradient at once
    // and not keep it.
    if (gradients_.size() >= kMaxGradients) dropGradients();
    // Each pixel at its centre, blended between the corners as the two triangles would be.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, textureFormat_);
    if (!s) return nullptr;
    for (int y = 0; y < height; ++y) {
        double v = (y + 0.5) / height;
        // The pitch is in bytes and may exceed width * 4, so each row is located through it.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) {
            // At width 2, u is 0.25 and 0.75: corners of 0 on the left and 200 on the right give
            // 50 and 150.
            double u = (x + 0.5) / width;
            Uint8 c[3];
            for (int k = 0; k < 3; ++k) {
                int shift = 16 - 8 * k;
                double top = colorChannel(corners[0], shift) * (1 - u) + colorChannel(corners[1], shift) * u;
                double bottom = colorChannel(corners[2], shift) * (1 - u) + colorChannel(corners[3], shift) * u;
                c[k] = static_cast<Uint8>(top * (1 - v) + bottom * v + 0.5);
            }
            row[x] = SDL_MapRGBA(s->format, c[0], c[1], c[2], 255);
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    // A failed upload is not cached, so the next request tries again.
    if (t) gradients_.push_back({{corners[0], corners[1], corners[2], corners[3]}, width, height, t});
    return t;
}

Renderer::LayerPicture* Renderer::layerPicture(const void* layer, int width, int height) {
    auto kept = std::find_if(layers_.begin(), layers_.end(), [layer](const KeptLayer& k) { return k.layer == layer; });
    if (kept != layers_.end() && (kept->width != width || kept->height != height)) {
        SDL_DestroyTexture(kept->picture.texture);
        layers_.erase(kept);
        kept = layers_.end();
    }
    if (kept == layers_.end()) {
        if (layers_.size() >= kMaxLayers) {
            auto oldest = std::min_element(layers_.begin(), layers_.end(), [](const KeptLayer& a, const KeptLayer& b) {
                return a.lastUse < b.lastUse;
            });
            SDL_DestroyTexture(oldest->picture.texture);
            layers_.erase(oldest);
        }
        SDL_Texture* t = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!t) return nullptr;
        layers_.push_back({layer, width, height, 0, {t, 0, {}}});
        kept = layers_.end() - 1;
    }
    kept->lastUse = ++layerUses_;
    return &kept->picture;
}

}  // namespace engine
