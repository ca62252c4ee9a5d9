#pragma once
// Corrosion, tab 2: how to prevent accidents.
// Built on the frame the six advice pages share.

#include "screens/info/AdvicePage.h"

class undersideA_4 : public AdvicePage {
public:
    undersideA_4();

protected:
    void drawContent() override;
};
