#pragma once
// Information page undersideA.

#include "screens/InfoPage.h"

namespace engine {
class Button;
class Event;
}

class undersideA : public InfoPage {
public:
    undersideA() : InfoPage("undersideA") {}

protected:
    void draw() override;

private:
    void onButton(engine::Event& e);
    engine::Button* backBtn = nullptr;
    engine::Button* button0 = nullptr;
    engine::Button* button1 = nullptr;
};
