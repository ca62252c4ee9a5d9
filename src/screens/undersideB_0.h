#pragma once
// Information page undersideB_0.

#include "screens/InfoPage.h"

namespace engine {
class Button;
class Event;
}

class undersideB_0 : public InfoPage {
public:
    undersideB_0() : InfoPage("undersideB_0") {}

protected:
    void draw() override;

private:
    void onButton(engine::Event& e);
    engine::Button* backBtn = nullptr;
    engine::Button* button0 = nullptr;
    engine::Button* button1 = nullptr;
};
