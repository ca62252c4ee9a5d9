#pragma once
// Drawing into an SDL renderer in batches.
//
// Display objects hand over quads in stage units; RenderSupport maps them onto the device
// viewport. On a GPU renderer it collects consecutive quads of the same texture into one
// SDL_RenderGeometry call, with alpha and tint in the vertex colours (geometry ignores texture
// colour mods). SDL's software renderer fills geometry triangle by triangle, which is many
// times slower than its blitter, so there each picture is a rotated, scaled copy, an opaque
// solid rectangle a plain fill without blending, and a gradient a copy of its pixels, worked
// out once per colours and size and kept. A composed layer is drawn into a picture kept for it
// when its revision is new to this renderer, and that picture copied.

#include <SDL.h>

#include <vector>

#include "Renderer.h"
#include "engine/DrawList.h"
#include "engine/Geometry.h"

namespace engine {

class DisplayObject;
class Texture;
struct PixelRect;

class RenderSupport {
public:
    // `stageToDevice` maps stage units to device pixels (the fitted viewport).
    RenderSupport(Renderer& renderer, const Matrix& stageToDevice, double deviceScale);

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
    // Draws `object` as its parent's `parentMatrix` and opacity place it: the tree fills a
    // draw list, which is then drawn item by item.
    void draw(DisplayObject& object, const Matrix& parentMatrix, double parentAlpha);
    void draw(const DrawList& list);
    // Sends what has been collected to the renderer.
    void flush();
    int drawCalls() const { return drawCalls_; }

private:
    void drawItem(const DrawList::Item& item);
    // A composed layer: its picture copied where it stands upright, else its pieces drawn.
    void drawLayer(const DrawList::Item& layer);
    // The layer's pieces drawn under the mapping `toDevice` (only recorded when `recordOnly`).
    void drawPieces(const DrawList& pieces, const Matrix& toDevice, double alpha, bool recordOnly);
    // What is being drawn is recorded, unless it is drawn into a layer's picture.
    std::vector<DrawRecord>* recorder() const { return composing_ ? nullptr : renderer_.recorder(); }
    void addQuad(SDL_Texture* texture, const Matrix& m, double width, double height, const SDL_FPoint uv[4],
                 const SDL_Color colors[4]);
    Renderer& renderer_;
    bool software_;
    Matrix stageToDevice_;
    double deviceScale_;
    SDL_Texture* current_ = nullptr;
    bool hasBatch_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
    bool composing_ = false;   // drawing into a layer's picture
    bool recordOnly_ = false;  // recording a layer's pieces as a plain program draws them
    DrawList list_;
};

}  // namespace engine
