#pragma once
// Drawing into an SDL renderer in batches.
//
// Display objects hand over quads in stage units; RenderSupport maps them onto the device
// viewport. On a GPU renderer it collects consecutive quads of the same texture into one
// SDL_RenderGeometry call, with alpha and tint in the vertex colours (geometry ignores texture
// colour mods). SDL's software renderer fills geometry triangle by triangle, which is many
// times slower than its blitter, so there each picture is a rotated, scaled copy, an opaque
// solid rectangle a plain fill without blending, and a gradient a copy of its pixels, worked
// out once per colours and size and kept.

#include <SDL.h>

#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Texture;
struct PixelRect;

// One thing drawn, in device pixels, as a plain SDL program would draw it (benchmarks replay
// a frame from these).
struct DrawRecord {
    enum class Kind { Picture, Fill, Gradient };
    Kind kind = Kind::Picture;
    SDL_Texture* texture = nullptr;  // pictures
    SDL_Rect src{};                  // pictures: the pixels shown
    SDL_FRect dst{};
    double degrees = 0;     // pictures: turned about the centre, clockwise
    bool flipped = false;   // pictures: mirrored vertically
    Color tint = 0xFFFFFF;  // pictures
    Color corners[4]{};     // fills: corners[0]; gradients: top left, top right, bottom left, bottom right
    Uint8 alpha = 255;
};

class RenderSupport {
public:
    // `stageToDevice` maps stage units to device pixels (the fitted viewport).
    RenderSupport(SDL_Renderer* renderer, const Matrix& stageToDevice, double deviceScale);

    // Device pixels per stage unit: text is rendered at this multiple of its size.
    double deviceScale() const { return deviceScale_; }
    const Matrix& stageToDevice() const { return stageToDevice_; }
    // Whether the texture can be drawn here as it is (see Texture::Pixels::dropOnceUploaded).
    bool canDraw(const Texture& texture) const;

    // A textured rectangle (0, 0, width, height) in the coordinates described by `m`, showing
    // the pixel rectangle `src` of `texture`, multiplied by `tint` and `alpha`.
    void drawTexture(Texture& texture, const PixelRect& src, const Matrix& m, double width, double height, Color tint,
                     double alpha);
    // A solid rectangle with one colour per corner: top left, top right, bottom left, bottom right.
    void drawColor(const Matrix& m, double width, double height, const Color corners[4], double alpha);
    // Sends what has been collected to the renderer.
    void flush();
    int drawCalls() const { return drawCalls_; }

    // While set, every upright or turned rectangle drawn is also appended here.
    static void recordInto(std::vector<DrawRecord>* records);
    // Lets go of what is kept for a renderer about to be destroyed.
    static void forgetRenderer(SDL_Renderer* renderer);

private:
    void addQuad(SDL_Texture* texture, const Matrix& m, double width, double height, const SDL_FPoint uv[4],
                 const SDL_Color colors[4]);
    SDL_Texture* gradient(const Color corners[4], int width, int height);
    SDL_Renderer* renderer_;
    bool software_ = false;
    Matrix stageToDevice_;
    double deviceScale_;
    SDL_Texture* current_ = nullptr;
    bool hasBatch_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace engine
