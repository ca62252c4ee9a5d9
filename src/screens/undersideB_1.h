#pragma once
// About the foundation Hjertebo, for which the game was made.

#include "screens/info/AboutPage.h"

class undersideB_1 : public AboutPage {
public:
    undersideB_1();

protected:
    void drawContent() override;
};
