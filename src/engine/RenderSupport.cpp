/*
 * Turns textured and coloured quads into SDL draw calls. drawTexture and drawColor hand their
 * quads to addQuad, which gathers neighbours sharing a texture until another texture or a flush
 * sends them as one SDL_RenderGeometry call. On a software renderer, unskewed textures and plain
 * upright rectangles are drawn at once instead, after a flush so that earlier quads stay
 * underneath. Quads still gathered reach the renderer only through flush, so one must follow the
 * last draw.
 */
#include "RenderSupport.h"

#include "Texture.h"

#include <cmath>

namespace engine {

namespace {
SDL_Color toColor(Color c, double alpha) {
    return {static_cast<Uint8>((c >> 16) & 0xFF), static_cast<Uint8>((c >> 8) & 0xFF), static_cast<Uint8>(c & 0xFF),
            static_cast<Uint8>(alpha * 255.0 + 0.5)};
}
}  // namespace

RenderSupport::RenderSupport(SDL_Renderer* renderer, const Matrix& stageToDevice, double deviceScale)
    : renderer_(renderer), stageToDevice_(stageToDevice), deviceScale_(deviceScale) {
    // Room for 1024 quads, at four vertices and six indices each, before the arrays have to grow.
    vertices_.reserve(4096);
    indices_.reserve(6144);
    SDL_RendererInfo info{};
    // If the query fails this stays false and everything goes through the batch.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool RenderSupport::copyTexture(SDL_Texture* texture, const SDL_Rect& src, const Matrix& full, double width,
                                double height, Color tint, double alpha) {
    // Decompose into rotation, scale and a flip; a skewed transform cannot be a copy.
    double sx = std::hypot(full.a, full.b);
    // A collapsed x axis covers no area: true counts it as drawn, and the division below never
    // sees zero.
    if (sx == 0) return true;
    double det = full.a * full.d - full.b * full.c;
    // The sign carries any mirroring. A horizontal mirror (a = -1, d = 1) gives sx 1, sy -1 and an
    // angle of 180 degrees: a vertical flip plus a half turn.
    double sy = det / sx;
    double angle = std::atan2(full.b, full.a);
    double skew = full.a * full.c + full.b * full.d;
    // The dot product of the two axes is zero when they are perpendicular. The tolerance grows
    // with their lengths, and the constant covers sy = 0.
    if (std::abs(skew) > 1e-6 * sx * std::abs(sy) + 1e-9) return false;
    // SDL turns the copy about the centre of dst, so dst is the unrotated rectangle laid around
    // the transformed centre.
    Point centre = full.apply({width / 2, height / 2});
    double w = width * sx, h = height * std::abs(sy);
    SDL_FRect dst{static_cast<float>(centre.x - w / 2), static_cast<float>(centre.y - h / 2), static_cast<float>(w),
                  static_cast<float>(h)};
    SDL_SetTextureColorMod(texture, (tint >> 16) & 0xFF, (tint >> 8) & 0xFF, tint & 0xFF);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(alpha * 255.0 + 0.5));
    SDL_RendererFlip flip = sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    double degrees = angle * 180.0 / M_PI;
    if (std::abs(degrees) < 1e-6 && flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer_, texture, &src, &dst);
    else SDL_RenderCopyExF(renderer_, texture, &src, &dst, degrees, nullptr, flip);
    ++drawCalls_;
    return true;
}

void RenderSupport::drawTexture(Texture& texture, const SDL_Rect& src, const Matrix& m, double width, double height,
                                Color tint, double alpha) {
    SDL_Texture* gpu = texture.gpuTexture(renderer_);
    if (!gpu) return;
    if (software_) {
        // Needed even when the copy is then refused, because it would draw ahead of quads still
        // waiting in the batch.
        flush();
        if (copyTexture(gpu, src, stageToDevice_ * m, width, height, tint, alpha)) return;
    }
    // Pixel positions become fractions of the texture: x 64, width 32 in a 256 pixel texture gives
    // u from 0.25 to 0.375.
    float iw = 1.0f / static_cast<float>(texture.pixelWidth()), ih = 1.0f / static_cast<float>(texture.pixelHeight());
    float u0 = static_cast<float>(src.x) * iw, v0 = static_cast<float>(src.y) * ih;
    float u1 = static_cast<float>(src.x + src.w) * iw, v1 = static_cast<float>(src.y + src.h) * ih;
    SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    SDL_Color c = toColor(tint, alpha);
    SDL_Color colors[4] = {c, c, c, c};
    addQuad(gpu, m, width, height, uv, colors);
}

void RenderSupport::drawColor(const Matrix& m, double width, double height, const Color corners[4], double alpha) {
    if (software_ && corners[0] == corners[1] && corners[0] == corners[2] && corners[0] == corners[3] && m.b == 0 &&
        m.c == 0) {
        // An upright solid rectangle: the software renderer fills it directly.
        flush();
        Matrix full = stageToDevice_ * m;
        Point p0 = full.apply({0, 0}), p1 = full.apply({width, height});
        // A negative scale swaps the corners, hence min and abs: x from 100 to 40 becomes a
        // rectangle at 40, 60 wide.
        SDL_FRect r{static_cast<float>(std::min(p0.x, p1.x)), static_cast<float>(std::min(p0.y, p1.y)),
                    static_cast<float>(std::abs(p1.x - p0.x)), static_cast<float>(std::abs(p1.y - p0.y))};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, (corners[0] >> 16) & 0xFF, (corners[0] >> 8) & 0xFF, corners[0] & 0xFF,
                               static_cast<Uint8>(alpha * 255.0 + 0.5));
        SDL_RenderFillRectF(renderer_, &r);
        ++drawCalls_;
        return;
    }
    SDL_FPoint uv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    SDL_Color colors[4];
    for (int i = 0; i < 4; ++i) colors[i] = toColor(corners[i], alpha);
    addQuad(nullptr, m, width, height, uv, colors);
}

void RenderSupport::addQuad(SDL_Texture* texture, const Matrix& m, double width, double height, const SDL_FPoint uv[4],
                            const SDL_Color colors[4]) {
    // Null is a valid batch texture (plain colour), so hasBatch_ tells whether a batch is open,
    // not current_.
    if (hasBatch_ && texture != current_) flush();
    current_ = texture;
    hasBatch_ = true;
    Matrix full = stageToDevice_ * m;
    Point corners[4] = {full.apply({0, 0}), full.apply({width, 0}), full.apply({0, height}),
                        full.apply({width, height})};
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(
            {{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)}, colors[i], uv[i]});
    // Two triangles share the edge from corner 1 to 2; the second quad in a batch has base 4 and
    // adds 4, 5, 6, 5, 7, 6.
    for (int idx : {0, 1, 2, 1, 3, 2}) indices_.push_back(base + idx);
}

void RenderSupport::flush() {
    if (!hasBatch_ || vertices_.empty()) {
        hasBatch_ = false;
        return;
    }
    SDL_RenderGeometry(renderer_, current_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
    hasBatch_ = false;
}

}  // namespace engine
