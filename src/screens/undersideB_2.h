#pragma once
// Information page undersideB_2.

#include "screens/InfoPage.h"

namespace engine {
class Button;
class Event;
}

class undersideB_2 : public InfoPage {
public:
    undersideB_2() : InfoPage("undersideB_2") {}

protected:
    void draw() override;

private:
    void onButton(engine::Event& e);
    engine::Button* backBtn = nullptr;
};
