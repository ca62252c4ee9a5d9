#include "screens/undersideA.h"

#include <string>

#include "events/NavigationEvent.h"
#include "screens/ScreenParts.h"

void undersideA::draw() {
    parts::addBackdrop(*this);
    button0 = parts::addButton(*this, {}, Assets::layout("giftBtn0000"), 150, 400);
    button1 = parts::addButton(*this, {}, Assets::layout("aetsBtn0000"), 530, 400);
    parts::addText(*this, "headerTxt", "Om giftige ting i hjemmet", 70, 100, 880, 60, 42, parts::kGreen);
    backBtn = parts::addButton(*this, "backBtn", Assets::layout("backBtn0000"), 18, 16);
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
}

void undersideA::onButton(engine::Event& e) {
    if (e.target() == backBtn) raiseChangeScreen(*this, "backBtnUndersideA");
    if (e.target() == button0) raiseChangeScreen(*this, "forgiftning");
    if (e.target() == button1) raiseChangeScreen(*this, "aetsning");
}
