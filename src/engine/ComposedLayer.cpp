#include "ComposedLayer.h"

namespace engine {

// A child changed since the window last drew it, or children joined, left or were shown or
// hidden. Where nothing forgets changes (a run without a window) it stays true: each drawing
// composes again, which costs what drawing the pieces did.
bool ComposedLayer::childrenChanged() const {
    if (childrenRevision() != drawnChildren_) return true;
    for (DisplayObject* c : children())
        if (c->changedSinceDrawn()) return true;
    return false;
}

void ComposedLayer::render(DrawList& draws, const Matrix& parentMatrix, double parentAlpha) {
    double a = parentAlpha * alpha();
    if (a <= 0) return;
    // Texts among the pieces are rasterised for the mapping they were composed on.
    if (childrenChanged() || !(pieces_.stageToDevice() == draws.stageToDevice())) {
        pieces_.restart(draws.stageToDevice(), nullptr);
        for (DisplayObject* c : children())
            if (c->visible()) c->render(pieces_, Matrix{}, 1);
        bounds_ = localBounds();
        drawnChildren_ = childrenRevision();
        ++revision_;
    }
    draws.drawLayer(pieces_, this, revision_, bounds_, parentMatrix * transformationMatrix(), opaque_, a);
}

}  // namespace engine
