#pragma once
// Poisoning, tab 1: what can poison a child, and how poisonous products are labelled.
// Built on the frame the six advice pages share.

#include "screens/info/AdvicePage.h"

class undersideA_0 : public AdvicePage {
public:
    undersideA_0();

protected:
    void drawContent() override;
};
