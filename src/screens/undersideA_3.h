#pragma once
// Corrosion, tab 1: what can corrode, and how such products are labelled.
// Built on the frame the six advice pages share.

#include "screens/info/AdvicePage.h"

class undersideA_3 : public AdvicePage {
public:
    undersideA_3();

protected:
    void drawContent() override;
};
