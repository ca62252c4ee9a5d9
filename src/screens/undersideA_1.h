#pragma once
// Poisoning, tab 2: how to prevent accidents.
// Built on the frame the six advice pages share.

#include "screens/info/AdvicePage.h"

class undersideA_1 : public AdvicePage {
public:
    undersideA_1();

protected:
    void drawContent() override;
};
