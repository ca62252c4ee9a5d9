#pragma once
// GameOver: drawn on its first initialize, then only shown and hidden.

#include "screens/Screen.h"

namespace engine {
class Button;
class Event;
}

class GameOver : public Screen {
public:
    GameOver() : Screen("GameOver") {}
    void initialize(bool sex, int totalPoints, int storedBest);
    int totalPoints = 0;

private:
    void draw();
    void onButton(engine::Event& e);
    engine::Button* frontBtn = nullptr;
    engine::Button* againBtn = nullptr;
};
