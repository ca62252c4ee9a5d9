#pragma once
// Information page undersideA_3.

#include "screens/InfoPage.h"

namespace engine {
class Button;
class Event;
}

class undersideA_3 : public InfoPage {
public:
    undersideA_3() : InfoPage("undersideA_3") {}

protected:
    void draw() override;

private:
    void onButton(engine::Event& e);
    engine::Button* backBtn = nullptr;
    engine::Button* tabs[3] = {};
};
