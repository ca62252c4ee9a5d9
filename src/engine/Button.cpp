#include "Button.h"

#include "DrawList.h"
#include "Touch.h"

namespace engine {

namespace {
constexpr double kPressedScale = 0.9;
}

Button::Button(const Frame& upState, std::string label)
    : frame_(&upState),
      labelField_(upState.width(), upState.height(), std::move(label)),
      textBounds_{0, 0, upState.width(), upState.height()} {
    setName(upState.name);
    drawAsPart(labelField_);
    labelField_.setAlign(HAlign::Center, VAlign::Center);
    labelField_.setWrap(false);  // a label keeps to its lines ("\n" breaks them)
    on<TouchEvent>(event_type::kTouch, [this](TouchEvent& e) { onTouch(e); });
}

void Button::setTextBounds(const Rect& area) {
    textBounds_ = area;
    labelField_.setPosition(area.x, area.y);
    labelField_.setSize(area.width, area.height);
}

// The whole picture rectangle counts, and the label is never the target.
DisplayObject* Button::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void Button::onTouch(TouchEvent& e) {
    const Touch& t = e.touch();
    if (t.target != this) return;
    switch (t.phase) {
        case TouchPhase::Began:
            change(pressed_, true);
            touchId_ = t.id;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (t.id == touchId_) change(pressed_, localBounds().contains(globalToLocal(t.global)));
            break;
        case TouchPhase::Ended:
            if (t.id != touchId_) break;
            touchId_ = -1;
            bool inside = localBounds().contains(globalToLocal(t.global));
            change(pressed_, false);
            if (inside && visibleOnStage()) {
                Event triggered(event_type::kTriggered, true);
                dispatchEvent(triggered);
            }
            break;
    }
}

void Button::forgetChanges() {
    DisplayObject::forgetChanges();
    labelField_.forgetChanges();
}

void Button::render(DrawList& draws, const Matrix& parentMatrix, double parentAlpha) {
    double a = parentAlpha * alpha();
    if (a <= 0) return;
    Matrix m = parentMatrix * transformationMatrix();
    if (pressed_) {
        // Shrink about the middle while held.
        double cx = frame_->width() / 2, cy = frame_->height() / 2;
        m = m * Matrix{kPressedScale, 0, 0, kPressedScale, cx * (1 - kPressedScale), cy * (1 - kPressedScale)};
    }
    draws.drawTexture(*frame_->texture, frame_->pixels, m, frame_->width(), frame_->height(), 0xFFFFFF, a);
    if (!labelField_.text().empty()) labelField_.render(draws, m, a);
}

}  // namespace engine
