#pragma once
// What a display tree draws, in drawing order: pictures (a pixel rectangle of a texture) and
// solid quads with a colour per corner, each the rectangle (0, 0, width, height) in the
// coordinates a matrix describes, with a tint and an opacity. Display objects only add to it
// (DisplayObject::render); a renderer consumes it: sdl/RenderSupport draws it through SDL, a
// test reads it. It carries the stage's mapping onto the device, at whose size text is
// rasterised, and asks the renderer whether a texture can still be drawn as it is. A layer
// (ComposedLayer) is one item carrying a list of its own: the renderer draws that list into a
// picture of its own when the layer's revision is new to it, and copies the picture.

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "Geometry.h"
#include "Texture.h"

namespace engine {

class DrawList {
public:
    struct Item {
        Texture* texture;  // nullptr: a solid quad in `corners`
        PixelRect src;
        Matrix m;
        double width, height;
        Color tint;
        std::array<Color, 4> corners;  // top left, top right, bottom left, bottom right
        double alpha;
        // A layer: its pieces in its own coordinates, the layer they belong to, and their
        // revision; `src` and `corners` are unused, the bounds (width, height) start at
        // `layerOrigin`; opaque: its picture is copied without blending.
        const DrawList* layer = nullptr;
        const void* layerKey = nullptr;
        unsigned long long revision = 0;
        Point layerOrigin{};
        bool opaque = false;
    };
    using CanDraw = std::function<bool(const Texture&)>;

    // `canDraw` is the renderer's (none: every texture can).
    explicit DrawList(const Matrix& stageToDevice = {}, CanDraw canDraw = nullptr)
        : stageToDevice_(stageToDevice), canDraw_(std::move(canDraw)) {}

    // A new drawing onto another mapping; the items' room is kept.
    void restart(const Matrix& stageToDevice, CanDraw canDraw) {
        items_.clear();
        stageToDevice_ = stageToDevice;
        canDraw_ = std::move(canDraw);
    }

    const Matrix& stageToDevice() const { return stageToDevice_; }
    // Whether the texture can be drawn as it is (its pixels may have gone once uploaded to
    // another renderer; see Texture::Pixels).
    bool canDraw(const Texture& texture) const { return !canDraw_ || canDraw_(texture); }

    void drawTexture(Texture& texture, const PixelRect& src, const Matrix& m, double width, double height, Color tint,
                     double alpha) {
        items_.push_back({&texture, src, m, width, height, tint, {}, alpha});
    }
    void drawColor(const Matrix& m, double width, double height, const Color corners[4], double alpha) {
        items_.push_back({nullptr, {}, m, width, height, 0, {corners[0], corners[1], corners[2], corners[3]}, alpha});
    }

    void drawLayer(const DrawList& pieces, const void* key, unsigned long long revision, const Rect& bounds,
                   const Matrix& m, bool opaque, double alpha) {
        items_.push_back({nullptr,
                          {},
                          m,
                          bounds.width,
                          bounds.height,
                          0,
                          {},
                          alpha,
                          &pieces,
                          key,
                          revision,
                          Point{bounds.x, bounds.y},
                          opaque});
    }

    const std::vector<Item>& items() const { return items_; }

private:
    Matrix stageToDevice_;
    CanDraw canDraw_;
    std::vector<Item> items_;
};

}  // namespace engine
