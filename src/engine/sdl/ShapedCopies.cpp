#include "ShapedCopies.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr size_t kMaxCopies = 32;
constexpr long long kMaxBytes = 4ll << 20;
constexpr size_t kMaxSeenOnce = 64;

// The source's colour, opacity and blend mode, set aside while it is drawn plain.
struct PlainDrawing {
    SDL_Texture* texture;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    explicit PlainDrawing(SDL_Texture* t) : texture(t) {
        SDL_GetTextureColorMod(t, &r, &g, &b);
        SDL_GetTextureAlphaMod(t, &a);
        SDL_GetTextureBlendMode(t, &blend);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    }
    ~PlainDrawing() {
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        SDL_SetTextureBlendMode(texture, blend);
    }
};
}  // namespace

bool ShapedCopies::Shape::operator==(const Shape& o) const {
    return source == o.source && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w && src.h == o.src.h &&
           width == o.width && height == o.height && degrees == o.degrees && flipped == o.flipped;
}

ShapedCopies::~ShapedCopies() { clear(true); }

bool ShapedCopies::reshapes(const SDL_Rect& src, const SDL_FRect& dst, double degrees, bool flipped) {
    // The software renderer takes the destination's size in whole pixels, cut towards zero.
    return degrees != 0 || flipped || static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h;
}

bool ShapedCopies::draw(SDL_Renderer* renderer, Uint32 format, const Shape& shape, const SDL_FRect& dst) {
    auto kept = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.shape == shape; });
    Kept* copy = kept != kept_.end() ? &*kept : nullptr;
    if (!copy) {
        auto seen = std::find(seenOnce_.begin(), seenOnce_.end(), shape);
        if (seen == seenOnce_.end()) {
            if (seenOnce_.size() >= kMaxSeenOnce) seenOnce_.erase(seenOnce_.begin());
            seenOnce_.push_back(shape);
            return false;
        }
        seenOnce_.erase(seen);
        copy = make(renderer, format, shape);
        if (!copy) return false;
    }
    copy->lastUse = ++uses_;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(shape.source, &r, &g, &b);
    SDL_GetTextureAlphaMod(shape.source, &a);
    SDL_GetTextureBlendMode(shape.source, &blend);
    SDL_SetTextureColorMod(copy->texture, r, g, b);
    SDL_SetTextureAlphaMod(copy->texture, a);
    SDL_SetTextureBlendMode(copy->texture, blend);
    // Where SDL puts its own worked-out picture: from the destination's corner in whole pixels.
    SDL_FRect at{static_cast<float>(static_cast<int>(dst.x) + copy->offsetX),
                 static_cast<float>(static_cast<int>(dst.y) + copy->offsetY), static_cast<float>(copy->width),
                 static_cast<float>(copy->height)};
    SDL_RenderCopyF(renderer, copy->texture, nullptr, &at);
    return true;
}

ShapedCopies::Kept* ShapedCopies::make(SDL_Renderer* renderer, Uint32 format, const Shape& shape) {
    const int w = static_cast<int>(shape.width), h = static_cast<int>(shape.height);
    if (w <= 0 || h <= 0) return nullptr;
    // Room for the turned rectangle around the destination, with pixels to spare.
    int marginX = 0, marginY = 0;
    if (shape.degrees != 0) {
        double c = std::abs(std::cos(shape.degrees * M_PI / 180)), s = std::abs(std::sin(shape.degrees * M_PI / 180));
        marginX = static_cast<int>(std::ceil((w * c + h * s - w) / 2)) + 2;
        marginY = static_cast<int>(std::ceil((w * s + h * c - h) / 2)) + 2;
    }
    const int tw = w + 2 * marginX, th = h + 2 * marginY;
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, tw, th);
    if (made_) made_(tw, th);
    if (!texture) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, texture);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    {
        // Unblended onto clear pixels: SDL's own worked-out picture, its colour and opacity
        // left for the copy, as SDL leaves them for its blit.
        PlainDrawing plain(shape.source);
        SDL_FRect at{static_cast<float>(marginX), static_cast<float>(marginY), shape.width, shape.height};
        if (shape.degrees == 0 && !shape.flipped)
            SDL_RenderCopyF(renderer, shape.source, &shape.src, &at);
        else
            SDL_RenderCopyExF(renderer, shape.source, &shape.src, &at, shape.degrees, nullptr,
                              shape.flipped ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        SDL_RenderFlush(renderer);  // while the source still has its plain settings
    }
    SDL_SetRenderTarget(renderer, target);
    const long long bytes = static_cast<long long>(tw) * th * 4;
    while (!kept_.empty() && (kept_.size() >= kMaxCopies || keptBytes_ + bytes > kMaxBytes)) dropOldest();
    keptBytes_ += bytes;
    kept_.push_back({shape, texture, -marginX, -marginY, tw, th, 0});
    return &kept_.back();
}

void ShapedCopies::dropOldest() {
    auto oldest = std::min_element(kept_.begin(), kept_.end(),
                                   [](const Kept& a, const Kept& b) { return a.lastUse < b.lastUse; });
    SDL_DestroyTexture(oldest->texture);
    keptBytes_ -= static_cast<long long>(oldest->width) * oldest->height * 4;
    kept_.erase(oldest);
}

void ShapedCopies::forget(SDL_Texture* source) {
    for (auto k = kept_.begin(); k != kept_.end();) {
        if (k->shape.source != source) {
            ++k;
            continue;
        }
        SDL_DestroyTexture(k->texture);
        keptBytes_ -= static_cast<long long>(k->width) * k->height * 4;
        k = kept_.erase(k);
    }
    std::erase_if(seenOnce_, [source](const Shape& s) { return s.source == source; });
}

void ShapedCopies::clear(bool destroy) {
    if (destroy)
        for (const Kept& k : kept_) SDL_DestroyTexture(k.texture);
    kept_.clear();
    seenOnce_.clear();
    keptBytes_ = 0;
}

}  // namespace engine
