#pragma once
// A display object that holds children, drawn in child order (later children on top).
//
// Children are owned by their container. Nothing in a run destroys display objects, so raw
// pointers to children stay valid. Walks over the children (drawing, hit tests, frame notices)
// go over a copy of the child list, so a handler may add or remove children while it runs.

#include <memory>
#include <vector>

#include "DisplayObject.h"

namespace engine {

class Container : public DisplayObject {
public:
    // Adds the child on top of the others and returns it. If the container is on the stage,
    // the child and its subtree receive "addedToStage" before this returns.
    template <class T>
    T* addChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        adopt(std::unique_ptr<DisplayObject>(std::move(child)));
        return raw;
    }
    // Constructs a child in place: add<Quad>(100, 20).
    template <class T, class... Args>
    T* add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Moves one of this container's children to the top of the drawing order.
    void moveToTop(DisplayObject* child);
    // Detaches a child and hands it back; nullptr if it is not a child.
    std::unique_ptr<DisplayObject> removeChild(DisplayObject* child);

    int numChildren() const { return static_cast<int>(children_.size()); }
    // Changes whenever a child joins, leaves, moves to the top, or is shown or hidden: what
    // is worked out from the visible children needs doing again only then.
    unsigned long long childrenRevision() const { return childrenRevision_; }
    DisplayObject* childAt(int index) const { return children_.at(static_cast<size_t>(index)).get(); }
    int childIndex(const DisplayObject* child) const;
    // Snapshot of the children in drawing order.
    std::vector<DisplayObject*> children() const;

    Rect localBounds() const override;
    DisplayObject* hitTest(Point local) override;
    void render(DrawList& draws, const Matrix& parentMatrix, double parentAlpha) override;
    void forgetChanges() override;

private:
    friend class DisplayObject;  // a child shown or hidden
    void adopt(std::unique_ptr<DisplayObject> child);
    std::vector<std::unique_ptr<DisplayObject>> children_;
    unsigned long long childrenRevision_ = 0;
};

// Sends "addedToStage" to `object` and its subtree, parents before children.
void broadcastAddedToStage(DisplayObject* object);
// Sends one "enterFrame" notice to every listener of the tree under `root`, a container before
// its children, in child order. The root keeps the tree's order for the next time (FrameNotices.h).
void broadcastEnterFrame(DisplayObject* root);

}  // namespace engine
