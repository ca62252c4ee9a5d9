#pragma once
// Information page undersideA_2.

#include "screens/InfoPage.h"

namespace engine {
class Button;
class Event;
}

class undersideA_2 : public InfoPage {
public:
    undersideA_2() : InfoPage("undersideA_2") {}

protected:
    void draw() override;

private:
    void onButton(engine::Event& e);
    engine::Button* backBtn = nullptr;
    engine::Button* tabs[3] = {};
};
