#pragma once
// HitPoisonExplain: drawn on its first initialize, then only shown and hidden.

#include "screens/Screen.h"

namespace engine {
class Button;
class Event;
}

class HitPoisonExplain : public Screen {
public:
    HitPoisonExplain() : Screen("HitPoisonExplain") {}
    void initialize(bool sex, int which);
    int which = 0;

private:
    void draw();
    void onButton(engine::Event& e);
    engine::Button* continueBtn = nullptr;
};
