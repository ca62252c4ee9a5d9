#pragma once
// Touch input: several simultaneous touches, each with its target and phase. A mouse press
// counts as one touch.
//
// A touch finds its target when it begins (the topmost visible, touchable object under it)
// and keeps it until it ends. Each phase change is delivered as one TouchEvent on the
// target, which bubbles to the stage root.

#include <map>
#include <string>
#include <vector>

#include "Event.h"
#include "Geometry.h"

namespace engine {

class DisplayObject;
class FocusRing;
class Stage;

enum class TouchPhase { Began, Moved, Stationary, Ended };
const char* touchPhaseName(TouchPhase phase);

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point global;  // stage coordinates
    DisplayObject* target = nullptr;
};

class TouchEvent : public Event {
public:
    explicit TouchEvent(Touch touch) : Event(event_type::kTouch, true), touch_(touch) {}
    const Touch& touch() const { return touch_; }

private:
    Touch touch_;
};

// A key, or a game controller's button, dispatched on the stage. A listener that uses it calls
// stopPropagation(), so that the focus ring leaves it alone.
class KeyEvent : public Event {
public:
    explicit KeyEvent(std::string key) : Event(event_type::kKeyDown, false), key_(std::move(key)) {}
    // Keys: "space", "return", "tab", "backtab" (shift+tab), "up", "down", "left", "right",
    // "escape", "p", "f11". Controller buttons: "button_a", "button_b", "button_start",
    // "button_up", "button_down", "button_left", "button_right".
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

// Collects pointer input between ticks and delivers it at the start of the next tick.
class TouchInput {
public:
    // `stagePoint` may lie outside the stage (in the strips beside it): such a touch hits nothing.
    void push(int id, TouchPhase phase, Point stagePoint);
    void pushKey(std::string key) { keys_.push_back(std::move(key)); }
    // Keys no listener takes go to the ring; touches hide it.
    void setFocusRing(FocusRing* ring) { focusRing_ = ring; }
    // Delivers everything queued, in order.
    void process(Stage& stage);
    // Forgets queued input and open touches (the engine was stopped).
    void clear();
    bool pending() const { return !queue_.empty() || !keys_.empty(); }

private:
    struct Pending {
        int id;
        TouchPhase phase;
        Point point;
    };
    std::vector<Pending> queue_;
    std::vector<std::string> keys_;
    std::map<int, DisplayObject*> open_;
    FocusRing* focusRing_ = nullptr;
};

}  // namespace engine
