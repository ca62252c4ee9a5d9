#pragma once
// The hint at the start of every game: "Tryk på skærmen for at hoppe", with an up arrow and a
// finger that taps in a loop. It never changes the game; it only shows and hides itself.

#include "engine/Container.h"

namespace engine {
class Picture;
class TextField;
}  // namespace engine

class NaviGuide : public engine::Container {
public:
    NaviGuide();
    void initialize();
    // Dismisses the guide with a short fade.
    void disposeTemporarily();
    // Hides the whole guide at once.
    void out();
    bool active = false;
    engine::TextField* hint = nullptr;
    engine::Picture* arrow = nullptr;
    engine::Picture* finger = nullptr;

private:
    void tapLoop();
};
