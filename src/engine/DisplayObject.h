#pragma once
// The display tree's node: position, scale, pivot, rotation, alpha, visibility, touchability,
// a name, bounds, and bubbling events.
//
// Rules the game relies on:
// - Invisible objects are neither drawn nor touched; alpha 0 is not drawn but stays touchable,
//   which is how invisible touch surfaces and hit rectangles work.
// - A negative scale mirrors.
// - Bubbling events travel from the object up through every parent to the stage root.

#include <memory>
#include <string>

#include "Event.h"
#include "FrameNotices.h"
#include "Geometry.h"

namespace engine {

class Container;
class DrawList;

class DisplayObject : public EventDispatcher {
public:
    DisplayObject() = default;
    ~DisplayObject() override;

    // --- transform (parent coordinates) ---
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { change(x_, v); }
    void setY(double v) { change(y_, v); }
    void setPosition(double px, double py) { change(x_, px), change(y_, py); }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { change(scaleX_, v); }
    void setScaleY(double v) { change(scaleY_, v); }
    void setScale(double v) { change(scaleX_, v), change(scaleY_, v); }
    void setScale(double sx, double sy) { change(scaleX_, sx), change(scaleY_, sy); }
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivot(double px, double py) { change(pivotX_, px), change(pivotY_, py); }
    double rotation() const { return rotation_; }  // radians, clockwise on screen
    void setRotation(double radians) { change(rotation_, radians); }
    double alpha() const { return alpha_; }
    void setAlpha(double v);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Local (untransformed) bounds: what the object covers in its own coordinates.
    virtual Rect localBounds() const = 0;
    // Size in parent coordinates, with scale and rotation.
    double width() const;
    double height() const;

    Matrix transformationMatrix() const;
    // Transform from this object's coordinates to those of `space` (an ancestor, or nullptr for the root's parent).
    Matrix transformTo(const DisplayObject* space) const;
    // Bounds in the coordinates of `space` (an ancestor; nullptr: the coordinates above the root).
    Rect boundsIn(const DisplayObject* space) const;
    // Bounds in stage coordinates.
    Rect stageBounds() const { return boundsIn(nullptr); }
    Point localToGlobal(Point p) const { return transformTo(nullptr).apply(p); }
    Point globalToLocal(Point p) const { return transformTo(nullptr).inverted().apply(p); }

    Container* parent() const { return parent_; }
    // The topmost ancestor (the stage root when the object is on the stage).
    const DisplayObject* root() const;
    bool onStage() const;
    // Visible, and so are all its ancestors.
    bool visibleOnStage() const;

    // The topmost object at `local` that takes touches, or nullptr.
    virtual DisplayObject* hitTest(Point local);
    // Draws the object with the accumulated transform and alpha of its parents.
    virtual void render(DrawList& draws, const Matrix& parentMatrix, double parentAlpha) = 0;

    // Dispatches on this object and, if the event bubbles, on each parent in turn.
    void dispatchEvent(Event& event) override;

    // What the automation dump calls this object: "button", "text", "picture", or empty for others.
    virtual const char* automationKind() const { return ""; }
    virtual std::string automationText() const { return {}; }

    // Whether it listens for the frame notice.
    bool listensForFrames() const { return listensForFrames_; }

    // Whether anything it shows (or anything below it shows) changed since it was last drawn
    // into the window: a property, a picture, a text, a child added, removed or moved.
    bool changedSinceDrawn() const { return changed_; }
    // It and everything below it have been drawn as they are now.
    virtual void forgetChanges() { changed_ = false; }

protected:
    void listeningChanged(const std::string& type, bool listening) override;
    // Something this object shows changed: it and each object it is drawn within hear of it,
    // up to the first that is hidden (invisible or transparent: nothing below it shows). An
    // object already marked stops the walk: either it is hidden, or everything it is drawn
    // within was marked with it and has not been drawn since.
    void showChanged();
    // Sets a field that shows, and marks a change only when its value changes.
    template <class T>
    void change(T& field, T value) {
        if (field == value) return;
        field = value;
        showChanged();
    }
    // `part` is not a child but drawn as part of this object (a button's label).
    void drawAsPart(DisplayObject& part) { part.drawnWithin_ = this; }

private:
    friend class Container;
    friend void broadcastEnterFrame(DisplayObject* root);
    // The trees this object is in (it and each ancestor that frame notices are sent to) hear
    // of a change of shape below it, or of `child` just added to it.
    void treeChanged();
    void childJoined(DisplayObject* child);
    template <class Tell>
    void tellTrees(Tell tell);
    Container* parent_ = nullptr;
    // Whether it is drawn at all.
    bool shows() const { return visible_ && alpha_ > 0; }
    // What it is drawn within: its parent, or the object it is a part of.
    DisplayObject* drawnIn() const;
    // Its visibility or alpha changed: what it is drawn within hears of it even when it is
    // hidden now or was until now, but not when it stays hidden.
    void showVisibilityChanged(bool shownBefore);
    DisplayObject* drawnWithin_ = nullptr;  // the object it is drawn as a part of, if not a child
    bool changed_ = true;                   // not drawn since it was made or changed
    bool listensForFrames_ = false;
    std::unique_ptr<FrameNotices> frameNotices_;  // made when a frame notice is first sent here
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, pivotX_ = 0, pivotY_ = 0, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    std::string name_;
};

}  // namespace engine
