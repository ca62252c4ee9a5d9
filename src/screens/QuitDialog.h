#pragma once
// Asks whether to close the game, in words and with the little brother's faces: over the front
// page when Escape is pressed there, and over any screen when the window is closed. "Luk
// spillet" ends the run; "Spil videre", Escape and the controller's B take the question away.
// Drawn once, over a dimmed stage that no touch gets through.

#include "screens/Screen.h"

namespace engine {
class Button;
class Event;
}  // namespace engine

class QuitDialog : public Screen {
public:
    // Made before the other screens, so that its keys come before theirs.
    QuitDialog();
    // Shows the question.
    void initialize();

private:
    void build();
    void onButton(engine::Event& e);
    void onKey(engine::Event& e);
    engine::Button* quitYesBtn = nullptr;
    engine::Button* quitNoBtn = nullptr;
};
