#pragma once
// A solid rectangle, optionally with one colour per corner (a gradient).

#include "DisplayObject.h"

namespace engine {

class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = 0xFFFFFF) : w_(width), h_(height) { setColor(color); }

    void setColor(Color c) {
        for (Color& corner : corners_) change(corner, rgb24(c));
    }
    Color color() const { return corners_[0]; }
    // Corners: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    void setCornerColor(int corner, Color c) { change(corners_[corner & 3], rgb24(c)); }
    Color cornerColor(int corner) const { return corners_[corner & 3]; }
    void setSize(double width, double height) { change(w_, width), change(h_, height); }

    Rect localBounds() const override { return {0, 0, w_, h_}; }
    void render(DrawList& draws, const Matrix& parentMatrix, double parentAlpha) override;

private:
    double w_, h_;
    Color corners_[4];
};

}  // namespace engine
