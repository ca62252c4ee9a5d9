#include "RenderSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "TexturePixels.h"
#include "engine/DisplayObject.h"

namespace engine {

namespace {
// Expects alpha in 0..1, since the cast does not clamp. The added 0.5 rounds to nearest: 0xFF8000
// at alpha 0.5 gives {255, 128, 0, 128}.
SDL_Color toColor(Color c, double alpha) {
    return {static_cast<Uint8>((c >> 16) & 0xFF), static_cast<Uint8>((c >> 8) & 0xFF), static_cast<Uint8>(c & 0xFF),
            static_cast<Uint8>(alpha * 255.0 + 0.5)};
}

Uint8 alphaByte(double alpha) { return static_cast<Uint8>(alpha * 255.0 + 0.5); }

// A rectangle under a transform without skew: where it lands, turned and mirrored how.
struct Placement {
    // The rectangle before turning; SDL turns it about its centre.
    SDL_FRect dst;
    double degrees;
    bool flipped;
};

// Splits the matrix into a turn, two scales and a mirror. With a=0, b=2, c=-3, d=0, sx is 2, the
// determinant is 6, so sy is 3, the skew is 0 and the turn is 90 degrees. Nullopt means skewed,
// which only geometry can draw.
std::optional<Placement> place(const Matrix& full, double width, double height) {
    double sx = std::hypot(full.a, full.b);
    // Avoids dividing by zero below. The empty rectangle lets software callers skip the draw
    // instead of falling back to geometry.
    if (sx == 0) return Placement{{0, 0, 0, 0}, 0, false};
    double det = full.a * full.d - full.b * full.c;
    double sy = det / sx;
    double skew = full.a * full.c + full.b * full.d;
    // The dot product of the two axes is 0 when they are perpendicular. The tolerance grows with
    // both scales, so rounding in composed turns does not count as skew.
    if (std::abs(skew) > 1e-6 * sx * std::abs(sy) + 1e-9) return std::nullopt;
    // SDL turns a copy about its centre, so the rectangle is built around the transformed centre,
    // not the transformed top left corner.
    Point centre = full.apply({width / 2, height / 2});
    double w = width * sx, h = height * std::abs(sy);
    double degrees = std::atan2(full.b, full.a) * 180.0 / M_PI;
    // Callers compare with exactly 0 to choose the plain copy, so rounding noise must not look
    // like a turn.
    if (std::abs(degrees) < 1e-6) degrees = 0;
    return Placement{{static_cast<float>(centre.x - w / 2), static_cast<float>(centre.y - h / 2), static_cast<float>(w),
                      static_cast<float>(h)},
                     degrees,
                     sy < 0};
}

}  // namespace

RenderSupport::RenderSupport(Renderer& renderer, const Matrix& stageToDevice, double deviceScale)
    : renderer_(renderer), software_(renderer.software()), stageToDevice_(stageToDevice), deviceScale_(deviceScale) {
    // Room for 1024 quads, at 4 vertices and 6 indices each.
    if (!software_) {
        vertices_.reserve(4096);
        indices_.reserve(6144);
    }
}

bool RenderSupport::canDraw(const Texture& texture) const { return texture.pixels().drawableOn(renderer_); }

void RenderSupport::drawTexture(Texture& texture, const PixelRect& pixels, const Matrix& m, double width, double height,
                                Color tint, double alpha) {
    SDL_Texture* gpu = texture.pixels().gpu(renderer_);
    if (!gpu) return;
    const SDL_Rect src{pixels.x, pixels.y, pixels.w, pixels.h};
    Matrix full = stageToDevice_ * m;
    std::optional<Placement> p = place(full, width, height);
    if (std::vector<DrawRecord>* recorder = this->recorder(); recorder && p) {
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(gpu, &blend);
        recorder->push_back(
            {DrawRecord::Kind::Picture, gpu, src, p->dst, p->degrees, p->flipped, tint, {}, alphaByte(alpha), blend});
    }
    if (recordOnly_) return;
    if (software_ && p) {
        if (p->dst.w == 0) return;
        SDL_SetTextureColorMod(gpu, colorChannel(tint, 16), colorChannel(tint, 8), colorChannel(tint, 0));
        SDL_SetTextureAlphaMod(gpu, alphaByte(alpha));
        if (p->degrees == 0 && !p->flipped)
            SDL_RenderCopyF(renderer_.get(), gpu, &src, &p->dst);
        else
            SDL_RenderCopyExF(renderer_.get(), gpu, &src, &p->dst, p->degrees, nullptr,
                              p->flipped ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        ++drawCalls_;
        return;
    }
    float iw = 1.0f / static_cast<float>(texture.pixelWidth()), ih = 1.0f / static_cast<float>(texture.pixelHeight());
    float u0 = static_cast<float>(src.x) * iw, v0 = static_cast<float>(src.y) * ih;
    float u1 = static_cast<float>(src.x + src.w) * iw, v1 = static_cast<float>(src.y + src.h) * ih;
    SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    SDL_Color c = toColor(tint, alpha);
    SDL_Color colors[4] = {c, c, c, c};
    addQuad(gpu, m, width, height, uv, colors);
    if (software_) flush();  // the software renderer draws each call at once: keep the order
}

void RenderSupport::drawColor(const Matrix& m, double width, double height, const Color corners[4], double alpha) {
    bool solid = corners[0] == corners[1] && corners[0] == corners[2] && corners[0] == corners[3];
    Matrix full = stageToDevice_ * m;
    std::optional<Placement> p;
    if (m.b == 0 && m.c == 0) p = place(full, width, height);
    std::vector<DrawRecord>* recorder = p ? this->recorder() : nullptr;
    // Colours are opaque: only a faded rectangle needs blending.
    SDL_BlendMode blend = alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // Recorded as drawn: a gradient the software renderer copies from its worked-out pixels
    // is a picture of them.
    auto record = [&](DrawRecord::Kind kind, SDL_Texture* texture, SDL_Rect src) {
        if (recorder)
            recorder->push_back({kind,
                                 texture,
                                 src,
                                 p->dst,
                                 0,
                                 false,
                                 0xFFFFFF,
                                 {corners[0], corners[1], corners[2], corners[3]},
                                 alphaByte(alpha),
                                 blend});
    };
    if (software_ && p) {
        if (p->dst.w <= 0 || p->dst.h <= 0) return;
        if (solid) {
            record(DrawRecord::Kind::Fill, nullptr, {});
            if (recordOnly_) return;
            SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
            SDL_SetRenderDrawColor(renderer_.get(), colorChannel(corners[0], 16), colorChannel(corners[0], 8),
                                   colorChannel(corners[0], 0), alphaByte(alpha));
            SDL_RenderFillRectF(renderer_.get(), &p->dst);
            ++drawCalls_;
            return;
        }
        int w = static_cast<int>(std::lround(p->dst.w)), h = static_cast<int>(std::lround(p->dst.h));
        bool upright = p->degrees == 0 && !p->flipped;
        if (SDL_Texture* t = upright && w > 0 && h > 0 ? renderer_.gradient(corners, w, h) : nullptr) {
            record(DrawRecord::Kind::Picture, t, {0, 0, w, h});
            if (recordOnly_) return;
            SDL_SetTextureBlendMode(t, blend);
            SDL_SetTextureAlphaMod(t, alphaByte(alpha));
            SDL_RenderCopyF(renderer_.get(), t, nullptr, &p->dst);
            ++drawCalls_;
            return;
        }
    }
    record(solid ? DrawRecord::Kind::Fill : DrawRecord::Kind::Gradient, nullptr, {});
    if (recordOnly_) return;
    SDL_FPoint uv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    SDL_Color colors[4];
    for (int i = 0; i < 4; ++i) colors[i] = toColor(corners[i], alpha);
    addQuad(nullptr, m, width, height, uv, colors);
    if (software_) flush();
}

void RenderSupport::addQuad(SDL_Texture* texture, const Matrix& m, double width, double height, const SDL_FPoint uv[4],
                            const SDL_Color colors[4]) {
    // A null texture is a valid batch key, used for plain colours, so hasBatch_ and not current_
    // tells whether a batch is open.
    if (hasBatch_ && texture != current_) flush();
    current_ = texture;
    hasBatch_ = true;
    Matrix full = stageToDevice_ * m;
    Point corners[4] = {full.apply({0, 0}), full.apply({width, 0}), full.apply({0, height}),
                        full.apply({width, height})};
    // Indices count from the start of the batch: the second quad has base 4 and adds 4, 5, 6, 5,
    // 7, 6.
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)}, colors[i], uv[i]});
    // Two triangles sharing the edge from top right to bottom left. This relies on the corner
    // order used above and by the uv and colour arrays.
    for (int idx : {0, 1, 2, 1, 3, 2}) indices_.push_back(base + idx);
}

void RenderSupport::flush() {
    if (!hasBatch_ || vertices_.empty()) {
        hasBatch_ = false;
        return;
    }
    SDL_RenderGeometry(renderer_.get(), current_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    // Clearing keeps the vectors' capacity, so later batches reuse the memory.
    vertices_.clear();
    indices_.clear();
    hasBatch_ = false;
}

void RenderSupport::draw(DisplayObject& object, const Matrix& parentMatrix, double parentAlpha) {
    list_.restart(stageToDevice_, [this](const Texture& t) { return canDraw(t); });
    object.render(list_, parentMatrix, parentAlpha);
    draw(list_);
}

void RenderSupport::draw(const DrawList& list) {
    for (const DrawList::Item& i : list.items()) drawItem(i);
}

void RenderSupport::drawItem(const DrawList::Item& i) {
    if (i.layer)
        drawLayer(i);
    else if (i.texture)
        drawTexture(*i.texture, i.src, i.m, i.width, i.height, i.tint, i.alpha);
    else
        drawColor(i.m, i.width, i.height, i.corners.data(), i.alpha);
}

void RenderSupport::drawPieces(const DrawList& pieces, const Matrix& toDevice, double alpha, bool recordOnly) {
    Matrix kept = stageToDevice_;
    bool keptRecordOnly = recordOnly_;
    stageToDevice_ = toDevice;
    recordOnly_ = recordOnly;
    for (const DrawList::Item& i : pieces.items()) {
        DrawList::Item faded = i;
        faded.alpha *= alpha;
        drawItem(faded);
    }
    stageToDevice_ = kept;
    recordOnly_ = keptRecordOnly;
}

void RenderSupport::drawLayer(const DrawList::Item& layer) {
    Matrix toDevice = stageToDevice_ * layer.m;
    Matrix full = toDevice * Matrix{1, 0, 0, 1, layer.layerOrigin.x, layer.layerOrigin.y};
    int w = static_cast<int>(std::ceil(layer.width * full.a - 1e-9));
    int h = static_cast<int>(std::ceil(layer.height * full.d - 1e-9));
    // Turned, mirrored, inside another layer's picture, or no picture to be had: the pieces.
    bool upright = full.b == 0 && full.c == 0 && full.a > 0 && full.d > 0 && w > 0 && h > 0;
    Renderer::LayerPicture* picture = upright && !composing_ ? renderer_.layerPicture(layer.layerKey, w, h) : nullptr;
    if (!picture) {
        drawPieces(*layer.layer, toDevice, layer.alpha, false);
        return;
    }
    // The pieces at the layer's scale onto its picture's pixels, which are copied to whole
    // pixels: where the layer stands on whole pixels (the stage at the window's size) each
    // lands where it would have been drawn directly.
    Matrix mapping{full.a, 0, 0, full.d, -full.a * layer.layerOrigin.x, -full.d * layer.layerOrigin.y};
    if (picture->revision != layer.revision || !(picture->mapping == mapping)) {
        flush();
        SDL_Renderer* r = renderer_.get();
        SDL_Texture* target = SDL_GetRenderTarget(r);
        SDL_SetRenderTarget(r, picture->texture);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        composing_ = true;
        drawPieces(*layer.layer, mapping, 1, false);
        flush();
        composing_ = false;
        SDL_SetRenderTarget(r, target);
        picture->revision = layer.revision;
        picture->mapping = mapping;
    }
    SDL_FRect dst{static_cast<float>(std::round(full.tx)), static_cast<float>(std::round(full.ty)),
                  static_cast<float>(w), static_cast<float>(h)};
    SDL_BlendMode blend = layer.opaque && layer.alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (std::vector<DrawRecord>* recorder = this->recorder()) {
        drawPieces(*layer.layer, toDevice, layer.alpha, true);
        DrawRecord copy{DrawRecord::Kind::Picture,
                        picture->texture,
                        {0, 0, w, h},
                        dst,
                        0,
                        false,
                        0xFFFFFF,
                        {},
                        alphaByte(layer.alpha),
                        blend};
        copy.layerCopy = true;
        recorder->push_back(copy);
    }
    flush();
    SDL_SetTextureBlendMode(picture->texture, blend);
    SDL_SetTextureColorMod(picture->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture->texture, alphaByte(layer.alpha));
    SDL_RenderCopyF(renderer_.get(), picture->texture, nullptr, &dst);
    ++drawCalls_;
}

}  // namespace engine
