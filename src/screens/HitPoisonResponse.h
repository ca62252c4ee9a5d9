#pragma once
// The last screen of the poison episode: the sister reminds the player that her brother may
// only have fruit and grants one more chance, read aloud at once. The same for every kind.
// Drawn on its first initialize, then only shown and hidden.

#include <memory>

#include "screens/ReadAloud.h"
#include "screens/Screen.h"

namespace engine {
class Button;
class Event;
class TextField;
}  // namespace engine

class HitPoisonResponse : public Screen {
public:
    HitPoisonResponse() : Screen("HitPoisonResponse") {}
    // Shows the screen and starts reading aloud.
    void initialize();
    // Plays the second-chance line from its start, muted or not, with the stop button shown.
    void playReadLoudSound();

    engine::TextField* reminder = nullptr;
    engine::TextField* chance = nullptr;
    engine::TextField* instruction = nullptr;
    engine::Button* continueBtn = nullptr;
    std::unique_ptr<ReadAloud> readLoud;

private:
    void draw();
    void onButton(engine::Event& e);
};
