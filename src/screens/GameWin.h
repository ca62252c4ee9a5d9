#pragma once
// GameWin: drawn on its first initialize, then only shown and hidden.

#include "screens/Screen.h"

namespace engine {
class Button;
class Event;
}

class GameWin : public Screen {
public:
    GameWin() : Screen("GameWin") {}
    void initialize(bool sex, int livesLeft, int totalPoints, int storedBest);
    int livesPoints = 0;
    int totalPoints = 0;

private:
    void draw();
    void onButton(engine::Event& e);
    engine::Button* frontBtn = nullptr;
    engine::Button* againBtn = nullptr;
};
