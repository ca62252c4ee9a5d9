#pragma once
// A container whose children stand still while what is around them moves (a room's walls and
// furniture under a scrolling house): drawn once into a picture of its own and then copied as
// that one picture, until a child changes. It adds one layer item to the draw list, carrying
// its children's drawing in its own coordinates and a revision that changes with them; the
// renderer draws the children again only for a new revision (DrawList::Item::layer).

#include "Container.h"
#include "DrawList.h"

namespace engine {

class ComposedLayer : public Container {
public:
    // `opaque`: the children cover the layer's bounds with opaque pixels (a wall first), so
    // the picture is copied without blending.
    explicit ComposedLayer(bool opaque) : opaque_(opaque) {}

    void render(DrawList& draws, const Matrix& parentMatrix, double parentAlpha) override;
    // Changes whenever what the children show changes.
    unsigned long long revision() const { return revision_; }

private:
    bool childrenChanged() const;
    bool opaque_;
    DrawList pieces_;
    Rect bounds_;
    unsigned long long revision_ = 0;
    unsigned long long drawnChildren_ = ~0ull;  // the children's revision drawn into pieces_
};

}  // namespace engine
