#pragma once
// The hint at the start of every game: "Tryk på skærmen for at hoppe", with an up arrow and a
// finger that taps in a loop beside the boy, where a child already looks, and (when asked) the
// sister's spoken "Tryk på skærmen, så hopper Pilko!". It never changes the game; it only shows
// and hides itself, and speaks.

#include "engine/Container.h"

namespace engine {
class Picture;
class TextField;
}  // namespace engine

class NaviGuide : public engine::Container {
public:
    NaviGuide();
    // Shows the guide and starts its animation; `withVoice`: the sister says the hint too.
    // Every showing of the guide goes through here.
    void initialize(bool withVoice);
    // Dismisses the guide with a short fade.
    void disposeTemporarily();
    // Hides the whole guide at once.
    void out();
    engine::TextField* hint = nullptr;
    engine::Picture* arrow = nullptr;
    engine::Picture* finger = nullptr;

private:
    void tapLoop();
};
