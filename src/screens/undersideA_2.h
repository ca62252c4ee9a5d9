#pragma once
// Poisoning, tab 3: symptoms, and what to do when an accident has happened.
// Built on the frame the six advice pages share.

#include <vector>

#include "screens/info/AdvicePage.h"

class undersideA_2 : public AdvicePage {
public:
    undersideA_2();
    // The one-line list of symptoms and the bullets before each symptom, left to right.
    engine::TextField* symptomTxt = nullptr;
    std::vector<engine::Picture*> symptomBullets;

protected:
    void drawContent() override;
};
