#pragma once
// Information page undersideA_4.

#include "screens/InfoPage.h"

namespace engine {
class Button;
class Event;
}

class undersideA_4 : public InfoPage {
public:
    undersideA_4() : InfoPage("undersideA_4") {}

protected:
    void draw() override;

private:
    void onButton(engine::Event& e);
    engine::Button* backBtn = nullptr;
    engine::Button* tabs[3] = {};
};
