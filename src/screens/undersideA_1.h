#pragma once
// Information page undersideA_1.

#include "screens/InfoPage.h"

namespace engine {
class Button;
class Event;
}

class undersideA_1 : public InfoPage {
public:
    undersideA_1() : InfoPage("undersideA_1") {}

protected:
    void draw() override;

private:
    void onButton(engine::Event& e);
    engine::Button* backBtn = nullptr;
    engine::Button* tabs[3] = {};
};
