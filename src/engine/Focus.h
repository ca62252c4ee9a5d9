#pragma once
// Keyboard and game-controller access to whatever buttons the stage shows, so that screens
// need nothing of their own for it.
//
// The buttons a tap could reach (visible, touchable, and the topmost object at their own
// centre) are taken in reading order: rows from top to bottom, each from left to right. Keys
// that no listener on the stage took (see KeyEvent) move a ring from one to the next, and press
// the button inside it by a tap at its centre, so that it works exactly as when touched:
//   next:     tab, right, down, button_right, button_down
//   previous: backtab, left, up, button_left, button_up
//   press:    return, space, button_a (with no ring in sight: the screen's first choice if it
//             is a preferred one; otherwise the first key only shows the ring)
//   back:     escape, button_b (presses the button named as a way back, if the screen has one)
// The ring shows from the first key used until a touch, or until a listener takes a key (the
// game's own keys in play). When its button goes away it moves to the one that took its place,
// or else to the screen's first button: a preferred name first, otherwise reading order.

#include <string>
#include <vector>

#include "Geometry.h"

namespace engine {

class Button;
class Container;
class DisplayObject;
class Stage;
class TouchInput;

class FocusRing {
public:
    // The touch id of the ring's own presses, which do not count as the player touching.
    static constexpr int kTouchId = 0x7FFD0000;

    FocusRing(Stage& stage, TouchInput& input);

    // Button names that take the focus first on a screen, most preferred first.
    void setPreferred(std::vector<std::string> names) { preferred_ = std::move(names); }
    // Button names that lead back, pressed by escape and button_b.
    void setBackNames(std::vector<std::string> names) { backNames_ = std::move(names); }

    // A key that no listener took; true if the ring used it.
    bool handleKey(const std::string& key);
    // A listener took a key: the ring hides until a key reaches it again.
    void keyTaken() { shown_ = false; }
    // The player touched the screen: the ring hides.
    void pointerUsed() { shown_ = false; }
    // Once per tick: keeps the ring on its button, which may move or go away.
    void update();

    // The button in the ring, or nullptr.
    Button* focused() const { return focused_; }
    bool shown() const { return shown_ && focused_; }
    // The ring's frame, drawn over everything while shown.
    const DisplayObject* frame() const;
    // The buttons that can take the focus now, in reading order.
    std::vector<Button*> buttons() const;

private:
    bool reachable(const Button* button) const;
    Button* firstOf(const std::vector<Button*>& buttons) const;
    bool isPreferred(const Button* button) const;
    Button* successor(const std::vector<Button*>& buttons) const;
    void press(Button* button);
    void place();

    Stage& stage_;
    TouchInput& input_;
    std::vector<std::string> preferred_;
    std::vector<std::string> backNames_;
    Button* focused_ = nullptr;
    const Container* focusedParent_ = nullptr;
    Rect focusedBounds_;
    bool shown_ = false;
    Container* frame_ = nullptr;
};

}  // namespace engine
