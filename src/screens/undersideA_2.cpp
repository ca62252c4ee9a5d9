#include "screens/undersideA_2.h"

#include <string>

#include "events/NavigationEvent.h"
#include "screens/ScreenParts.h"

void undersideA_2::draw() {
    parts::addBackdrop(*this);
    const char* labels[3] = {"Hvad kan give forgiftninger?", "Forebyg ulykker", "Når uheldet er ude!"};
    const double xs[3] = {78, 400, 715};
    for (int i = 0; i < 3; ++i) {
        bool own = 0 + i == 2;
        tabs[i] = parts::addButton(*this, {}, Assets::layout(own ? "faneBtn0000" : "faneBtn0001"), xs[i], 72, labels[i], 13,
                                   own ? 0x7E247B : parts::kGreen);
    }
    auto* panel = add<engine::Quad>(1024, 628, parts::kBackdropGreen);
    panel->setPosition(0, 140);
    moveToTop(tabs[0]);
    moveToTop(tabs[1]);
    moveToTop(tabs[2]);
    parts::addText(*this, "headerTxt", "Når uheldet er ude", 70, 165, 880, 60, 42, parts::kGreen);
    backBtn = parts::addButton(*this, "backBtn", Assets::layout("backBtn0000"), 18, 16);
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
}

void undersideA_2::onButton(engine::Event& e) {
    if (e.target() == backBtn) raiseChangeScreen(*this, "backBtnUndersideA_2");
    for (int i = 0; i < 3; ++i) {
        if (e.target() != tabs[i] || 0 + i == 2) continue;
        raiseChangeScreen(*this, "toUndersideA_" + std::to_string(0 + i) + "from2");
    }
}
