#pragma once
// The logical stage size, as the game's code names it (the engine fits this stage to the
// screen). A holder of constants only: it cannot be constructed.

#include "engine/Engine.h"

class Constants {
public:
    Constants() = delete;
    static constexpr int STAGE_WIDTH = static_cast<int>(engine::Engine::kStageWidth);
    static constexpr int STAGE_HEIGHT = static_cast<int>(engine::Engine::kStageHeight);
};
