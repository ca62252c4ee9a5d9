#pragma once
// The information hub: a short introduction, the numbers to call, and the choice between the
// poisoning, the corrosion and the other dangers pages.

#include "screens/InfoPage.h"

namespace engine {
class Button;
class Event;
class TextField;
}  // namespace engine

class undersideA : public InfoPage {
public:
    undersideA() : InfoPage("undersideA") {}
    engine::TextField* introTxt = nullptr;

protected:
    void draw() override;

private:
    void onButton(engine::Event& e);
    engine::Button* backBtn = nullptr;
    engine::Button* button0 = nullptr;
    engine::Button* button1 = nullptr;
    engine::Button* button2 = nullptr;
};
