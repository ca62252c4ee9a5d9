#include "Touch.h"

#include "Focus.h"
#include "Stage.h"

namespace engine {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Stationary: return "stationary";
        case TouchPhase::Ended: return "ended";
    }
    return "";
}

void TouchInput::push(int id, TouchPhase phase, Point stagePoint) { queue_.push_back({id, phase, stagePoint}); }

void TouchInput::clear() {
    queue_.clear();
    keys_.clear();
    open_.clear();
}

void TouchInput::process(Stage& stage) {
    auto queue = std::move(queue_);
    queue_.clear();
    for (const Pending& p : queue) {
        DisplayObject* target = nullptr;
        if (p.phase == TouchPhase::Began && focusRing_ && p.id != FocusRing::kTouchId) focusRing_->pointerUsed();
        if (p.phase == TouchPhase::Began) {
            bool inside = stage.localBounds().contains(p.point);
            target = inside ? stage.hitTest(p.point) : nullptr;
            if (!target) continue;
            open_[p.id] = target;
        } else {
            auto it = open_.find(p.id);
            if (it == open_.end()) continue;
            target = it->second;
            if (p.phase == TouchPhase::Ended) open_.erase(it);
        }
        TouchEvent e(Touch{p.id, p.phase, p.point, target});
        target->dispatchEvent(e);
    }
    auto keys = std::move(keys_);
    keys_.clear();
    for (const std::string& k : keys) {
        KeyEvent e(k);
        stage.dispatchEvent(e);
        if (!focusRing_) continue;
        if (e.stopped())
            focusRing_->keyTaken();
        else
            focusRing_->handleKey(k);
    }
}

}  // namespace engine
