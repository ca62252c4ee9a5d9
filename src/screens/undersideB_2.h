#pragma once
// About the national poison hotline, DUDEVAVIDI.

#include "screens/info/AboutPage.h"

class undersideB_2 : public AboutPage {
public:
    undersideB_2();

protected:
    void drawContent() override;
};
