#pragma once
// Information page undersideA_0.

#include "screens/InfoPage.h"

namespace engine {
class Button;
class Event;
}

class undersideA_0 : public InfoPage {
public:
    undersideA_0() : InfoPage("undersideA_0") {}

protected:
    void draw() override;

private:
    void onButton(engine::Event& e);
    engine::Button* backBtn = nullptr;
    engine::Button* tabs[3] = {};
};
