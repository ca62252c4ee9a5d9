#pragma once
// HitPoisonResponse: drawn on its first initialize, then only shown and hidden.

#include "screens/Screen.h"

namespace engine {
class Button;
class Event;
}

class HitPoisonResponse : public Screen {
public:
    HitPoisonResponse() : Screen("HitPoisonResponse") {}
    void initialize();
    

private:
    void draw();
    void onButton(engine::Event& e);
    engine::Button* continueBtn = nullptr;
};
