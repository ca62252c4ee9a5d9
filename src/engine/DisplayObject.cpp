#include "DisplayObject.h"

#include <cmath>
#include <vector>

#include "Container.h"
#include "Stage.h"

namespace engine {

DisplayObject::~DisplayObject() {
    // removeChild clears parent_ and reports the change itself, so this covers a listener
    // destroyed while still attached.
    if (listensForFrames_ && parent_) parent_->treeChanged();
}

template <class Tell>
void DisplayObject::tellTrees(Tell tell) {
    for (DisplayObject* o = this; o; o = o->parent_)
        if (o->frameNotices_) tell(*o->frameNotices_);
}

void DisplayObject::treeChanged() {
    tellTrees([](FrameNotices& n) { n.treeChanged(); });
}

void DisplayObject::childJoined(DisplayObject* child) {
    tellTrees([child](FrameNotices& n) { n.joined(child); });
}

void DisplayObject::listeningChanged(const std::string& type, bool listening) {
    if (type != event_type::kEnterFrame) return;
    // Set before the trees are told, so that listensForFrames() already gives the new state.
    listensForFrames_ = listening;
    if (listening)
        tellTrees([this](FrameNotices& n) { n.startedListening(this); });
    else
        treeChanged();
}

DisplayObject* DisplayObject::drawnIn() const { return parent_ ? parent_ : drawnWithin_; }

void DisplayObject::showChanged() {
    for (DisplayObject* o = this; o && !o->changed_; o = o->drawnIn()) {
        o->changed_ = true;
        if (!o->shows()) return;
    }
}

void DisplayObject::showVisibilityChanged(bool shownBefore) {
    changed_ = true;
    if (!shownBefore && !shows()) return;
    if (DisplayObject* in = drawnIn()) in->showChanged();
}

void DisplayObject::setAlpha(double v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (v == alpha_) return;
    bool shownBefore = shows();
    alpha_ = v;
    showVisibilityChanged(shownBefore);
}

void DisplayObject::setVisible(bool v) {
    if (v == visible_) return;
    bool shownBefore = shows();
    visible_ = v;
    if (parent_) ++parent_->childrenRevision_;
    showVisibilityChanged(shownBefore);
}

void broadcastEnterFrame(DisplayObject* root) {
    if (!root->frameNotices_) root->frameNotices_ = std::make_unique<FrameNotices>(*root);
    root->frameNotices_->broadcast();
}

Matrix DisplayObject::transformationMatrix() const {
    // Most objects are not turned: spare them the trigonometry (bounds are asked for often).
    double cs = rotation_ == 0 ? 1 : std::cos(rotation_), sn = rotation_ == 0 ? 0 : std::sin(rotation_);
    // translate(x, y) * rotate * scale * translate(-pivot)
    Matrix m{cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, 0, 0};
    // Makes the pivot land on x_, y_: with pivot x 10, scale 2, no rotation and x 100, tx is 80,
    // and 2 * 10 + 80 = 100.
    m.tx = x_ - (m.a * pivotX_ + m.c * pivotY_);
    m.ty = y_ - (m.b * pivotX_ + m.d * pivotY_);
    return m;
}

// Without a parent the space is nullptr, and the object's own transform still applies.
double DisplayObject::width() const { return boundsIn(parent_).width; }
double DisplayObject::height() const { return boundsIn(parent_).height; }

Matrix DisplayObject::transformTo(const DisplayObject* space) const {
    Matrix m;
    // Parents multiply on the left, so the object's own transform applies first. If space is not
    // an ancestor, the walk runs on past the root.
    for (const DisplayObject* o = this; o && o != space; o = o->parent_) m = o->transformationMatrix() * m;
    return m;
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
    return transformTo(space).transformRect(localBounds());
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

bool DisplayObject::onStage() const { return dynamic_cast<const Stage*>(root()) != nullptr; }

bool DisplayObject::visibleOnStage() const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible_) return false;
    return onStage();
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::dispatchEvent(Event& event) {
    // Stays this object while the event climbs the chain.
    event.target_ = this;
    if (!event.bubbles()) {
        invokeListeners(event);
        return;
    }
    // The chain is fixed before the first listener runs, as a listener may move the object.
    std::vector<DisplayObject*> chain;
    for (DisplayObject* o = this; o; o = o->parent_) chain.push_back(o);
    for (DisplayObject* o : chain) {
        o->invokeListeners(event);
        // Keeps the event from the ancestors still to come.
        if (event.stopped()) break;
    }
}

}  // namespace engine
