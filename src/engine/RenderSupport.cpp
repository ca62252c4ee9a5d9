#include "RenderSupport.h"

#include "Texture.h"

namespace engine {

namespace {
SDL_Color toColor(Color c, double alpha) {
    return {static_cast<Uint8>((c >> 16) & 0xFF), static_cast<Uint8>((c >> 8) & 0xFF), static_cast<Uint8>(c & 0xFF),
            static_cast<Uint8>(alpha * 255.0 + 0.5)};
}
}  // namespace

RenderSupport::RenderSupport(SDL_Renderer* renderer, const Matrix& stageToDevice, double deviceScale)
    : renderer_(renderer), stageToDevice_(stageToDevice), deviceScale_(deviceScale) {
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

void RenderSupport::drawTexture(Texture& texture, const SDL_Rect& src, const Matrix& m, double width, double height,
                                Color tint, double alpha) {
    SDL_Texture* gpu = texture.gpuTexture(renderer_);
    if (!gpu) return;
    float iw = 1.0f / static_cast<float>(texture.pixelWidth()), ih = 1.0f / static_cast<float>(texture.pixelHeight());
    float u0 = static_cast<float>(src.x) * iw, v0 = static_cast<float>(src.y) * ih;
    float u1 = static_cast<float>(src.x + src.w) * iw, v1 = static_cast<float>(src.y + src.h) * ih;
    SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    SDL_Color c = toColor(tint, alpha);
    SDL_Color colors[4] = {c, c, c, c};
    addQuad(gpu, m, width, height, uv, colors);
}

void RenderSupport::drawColor(const Matrix& m, double width, double height, const Color corners[4], double alpha) {
    SDL_FPoint uv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    SDL_Color colors[4];
    for (int i = 0; i < 4; ++i) colors[i] = toColor(corners[i], alpha);
    addQuad(nullptr, m, width, height, uv, colors);
}

void RenderSupport::addQuad(SDL_Texture* texture, const Matrix& m, double width, double height, const SDL_FPoint uv[4],
                            const SDL_Color colors[4]) {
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
