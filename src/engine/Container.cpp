#include "Container.h"

#include <algorithm>

#include "Stage.h"

namespace engine {

void Container::adopt(std::unique_ptr<DisplayObject> child) {
    DisplayObject* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    ++childrenRevision_;
    showChanged();
    childJoined(raw);
    if (onStage()) broadcastAddedToStage(raw);
}

void Container::moveToTop(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    if (it + 1 != children_.end()) ++childrenRevision_, showChanged();
    std::rotate(it, it + 1, children_.end());
    treeChanged();
}

std::unique_ptr<DisplayObject> Container::removeChild(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<DisplayObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    ++childrenRevision_;
    showChanged();
    treeChanged();
    return owned;
}

int Container::childIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

std::vector<DisplayObject*> Container::children() const {
    std::vector<DisplayObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

Rect Container::localBounds() const {
    Rect r;
    // Invisible children count too.
    for (auto& c : children_) r = r.united(c->boundsIn(this));
    return r;
}

DisplayObject* Container::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject* c = it->get();
        if (!c->visible() || !c->touchable()) continue;
        // For an unrotated child at x 100 with scale 2 and no pivot, local x 140 becomes 20.
        Point p = c->transformationMatrix().inverted().apply(local);
        if (DisplayObject* hit = c->hitTest(p)) return hit;
    }
    return nullptr;
}

void Container::render(DrawList& draws, const Matrix& parentMatrix, double parentAlpha) {
    double a = parentAlpha * alpha();
    if (a <= 0) return;
    Matrix m = parentMatrix * transformationMatrix();
    for (DisplayObject* c : children())
        if (c->visible()) c->render(draws, m, a);
}

void Container::forgetChanges() {
    // Only the marked paths: an object not marked has nothing marked below it.
    if (!changedSinceDrawn()) return;
    DisplayObject::forgetChanges();
    for (auto& c : children_) c->forgetChanges();
}

namespace {
void collect(DisplayObject* o, std::vector<DisplayObject*>& out) {
    out.push_back(o);
    if (auto* c = dynamic_cast<Container*>(o))
        for (DisplayObject* child : c->children()) collect(child, out);
}
}  // namespace

void broadcastAddedToStage(DisplayObject* object) {
    std::vector<DisplayObject*> all;
    collect(object, all);
    for (DisplayObject* o : all) {
        // An earlier listener may have taken this object off the stage.
        if (!o->onStage()) continue;
        Event e(event_type::kAddedToStage);
        o->dispatchEvent(e);
    }
}

}  // namespace engine
