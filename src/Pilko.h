#pragma once
// The entry: fits the stage to the screen, shows the launch picture until the root exists,
// creates the root (the router Main) and answers the operating system's deactivate and
// activate notices by stopping and starting the engine. It owns the run's catalogues: the
// root and everything the game made go with it.

#include <string>

#include "Assets.h"
#include "GameContext.h"
#include "engine/Event.h"

namespace engine {
class Engine;
class Picture;
}  // namespace engine
class Main;

class Pilko {
public:
    // The game shows and speaks `language` (one of GameText::languages()).
    explicit Pilko(engine::Engine& star, const std::string& language = GameText::kSourceLanguage);
    ~Pilko();
    Pilko(const Pilko&) = delete;
    Pilko& operator=(const Pilko&) = delete;

    // 1 below a 1536-pixel-wide viewport, 2 from there on: which launch picture to show.
    static int scaleFactor(double viewportWidth) { return viewportWidth < Assets::kDoubleResolutionWidth ? 1 : 2; }

    Main& root() { return *main_; }

private:
    void stage_deactivateHandler();
    void stage_activateHandler();
    GameContext catalogues_;  // first made, last gone
    engine::Engine& star;
    Main* main_ = nullptr;
    engine::ListenerId deactivateListener = 0;
    engine::ListenerId activateListener = 0;
};
