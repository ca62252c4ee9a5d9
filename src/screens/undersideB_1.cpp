#include "screens/undersideB_1.h"

#include <string>

#include "events/NavigationEvent.h"
#include "screens/ScreenParts.h"

void undersideB_1::draw() {
    parts::addBackdrop(*this);
    parts::addText(*this, "headerTxt", "Om Hjertebo", 70, 100, 880, 60, 42, parts::kGreen);
    backBtn = parts::addButton(*this, "backBtn", Assets::layout("backBtn0000"), 18, 16);
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
}

void undersideB_1::onButton(engine::Event& e) {
    if (e.target() == backBtn) raiseChangeScreen(*this, "backBtnUndersideB_1");
}
