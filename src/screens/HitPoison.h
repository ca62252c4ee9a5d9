#pragma once
// The first screen of the poison episode: the sister calls stop while her little brother holds
// the poison he picked up. Drawn on its first initialize, then only shown and hidden.

#include <memory>

#include "screens/Screen.h"

namespace engine {
class Button;
class SoundChannel;
class Event;
class Picture;
}  // namespace engine
class BadBrother;

class HitPoison : public Screen {
public:
    HitPoison() : Screen("HitPoison") {}
    // Plays the stop call unless muted ("Videre" stops it) and shows the brother with poison `which` (0 to 5).
    void initialize(int which);
    // Hides the brother's hand and the screen.
    void disposeTemporarily() override;
    int which = 0;

    BadBrother* badBrother = nullptr;
    engine::Button* continueBtn = nullptr;

private:
    void draw();
    std::shared_ptr<engine::SoundChannel> stopCall;
    void onButton(engine::Event& e);
};
