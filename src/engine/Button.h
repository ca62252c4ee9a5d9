#pragma once
// A picture button with an optional label. It triggers (a bubbling "triggered" event) when a
// touch that began on it ends inside it, and looks pressed while held. Its name starts as its
// picture's frame name.

#include <string>

#include "DisplayObject.h"
#include "TextField.h"
#include "Texture.h"

namespace engine {

class Button : public DisplayObject {
public:
    explicit Button(const Frame& upState, std::string label = {});

    // What the button says: a plain label, or the words of its picture drawn over it so that
    // they can be translated. Either is what the automation and the text beside the game name.
    const std::string& label() const { return labelField_.text(); }
    void setLabel(std::string text) { labelField_.setText(std::move(text)); }
    // The label's text field, for its font, size, colour and alignment (centred by default).
    TextField& labelField() { return labelField_; }
    const TextField& labelField() const { return labelField_; }
    // The label's area in the button's coordinates; it starts as the whole button.
    void setTextBounds(const Rect& area);
    Rect textBounds() const { return textBounds_; }
    // The address the button opens (https:, tel:), for the text beside the game, where it
    // stands as a link; empty for a button that stays in the game.
    const std::string& linkAddress() const { return linkAddress_; }
    void setLinkAddress(std::string address) { linkAddress_ = std::move(address); }
    bool pressed() const { return pressed_; }
    const Frame& frame() const { return *frame_; }

    Rect localBounds() const override { return {0, 0, frame_->width(), frame_->height()}; }
    DisplayObject* hitTest(Point local) override;
    void render(DrawList& draws, const Matrix& parentMatrix, double parentAlpha) override;
    void forgetChanges() override;
    const char* automationKind() const override { return "button"; }
    std::string automationText() const override { return label(); }

private:
    void onTouch(class TouchEvent& e);
    const Frame* frame_;
    TextField labelField_;
    Rect textBounds_;
    std::string linkAddress_;
    bool pressed_ = false;
    int touchId_ = -1;
};

}  // namespace engine
