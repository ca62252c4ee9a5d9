#pragma once
// Information page undersideB_1.

#include "screens/InfoPage.h"

namespace engine {
class Button;
class Event;
}

class undersideB_1 : public InfoPage {
public:
    undersideB_1() : InfoPage("undersideB_1") {}

protected:
    void draw() override;

private:
    void onButton(engine::Event& e);
    engine::Button* backBtn = nullptr;
};
