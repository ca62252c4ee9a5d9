#pragma once
// The second screen of the poison episode: the sister, close up, explains in two bubbles what
// the poison is and what to do if a child has swallowed it, and reads it aloud at once. Drawn
// on its first initialize, then only shown and hidden.

#include <memory>

#include "screens/ReadAloud.h"
#include "screens/Screen.h"

namespace engine {
class Button;
class Event;
}  // namespace engine
class speakBubblesExplain;

class HitPoisonExplain : public Screen {
public:
    HitPoisonExplain() : Screen("HitPoisonExplain") {}
    // Fills the panel for poison `which` (0 to 5), shows the screen and starts reading aloud.
    void initialize(int which);
    // Hides the panel's poison picture and the screen. A voice line goes on: continue stops it.
    void disposeTemporarily() override;
    // Plays the kind's advice from its start, muted or not, with the stop button shown.
    void playReadLoudSound();
    int which = 0;

    speakBubblesExplain* panel = nullptr;
    engine::Button* continueBtn = nullptr;
    std::unique_ptr<ReadAloud> readLoud;

private:
    void draw();
    void onButton(engine::Event& e);
};
