#pragma once
// Corrosion, tab 3: symptoms, and what to do.
// Built on the frame the six advice pages share.

#include "screens/info/AdvicePage.h"

class undersideA_5 : public AdvicePage {
public:
    undersideA_5();

protected:
    void drawContent() override;
};
