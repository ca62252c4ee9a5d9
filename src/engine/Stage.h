#pragma once
// The root of the display tree: a container the size of the logical stage.

#include "Container.h"

namespace engine {

class Stage : public Container {
public:
    Stage(double width, double height) : width_(width), height_(height) {}
    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    // The stage covers its whole area, so a touch that meets nothing else hits the stage.
    Rect localBounds() const override { return {0, 0, width_, height_}; }
    DisplayObject* hitTest(Point local) override {
        if (DisplayObject* hit = Container::hitTest(local)) return hit;
        return localBounds().contains(local) ? this : nullptr;
    }

private:
    double width_, height_;
};

}  // namespace engine
