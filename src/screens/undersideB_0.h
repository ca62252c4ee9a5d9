#pragma once
// A page about another campaign of the foundation, with buttons to the two about pages.

#include "screens/info/AboutPage.h"

class undersideB_0 : public AboutPage {
public:
    undersideB_0();

protected:
    void drawContent() override;
    void onOtherButton(engine::Button* b) override;

private:
    engine::Button* button0 = nullptr;
    engine::Button* button1 = nullptr;
};
