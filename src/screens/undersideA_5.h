#pragma once
// Information page undersideA_5.

#include "screens/InfoPage.h"

namespace engine {
class Button;
class Event;
}

class undersideA_5 : public InfoPage {
public:
    undersideA_5() : InfoPage("undersideA_5") {}

protected:
    void draw() override;

private:
    void onButton(engine::Event& e);
    engine::Button* backBtn = nullptr;
    engine::Button* tabs[3] = {};
};
