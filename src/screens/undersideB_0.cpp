#include "screens/undersideB_0.h"

#include <string>

#include "events/NavigationEvent.h"
#include "screens/ScreenParts.h"

void undersideB_0::draw() {
    parts::addBackdrop(*this);
    button0 = parts::addButton(*this, {}, Assets::layout("frontBtnClean0000"), 150, 400, "Hjertebo", 24, parts::kLilac);
    button1 = parts::addButton(*this, {}, Assets::layout("frontBtnClean0000"), 530, 400, "DUDEVAVIDI", 24, parts::kLilac);
    parts::addText(*this, "headerTxt", "Kampagne", 70, 100, 880, 60, 42, parts::kGreen);
    backBtn = parts::addButton(*this, "backBtn", Assets::layout("backBtn0000"), 18, 16);
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
}

void undersideB_0::onButton(engine::Event& e) {
    if (e.target() == backBtn) raiseChangeScreen(*this, "backBtnUndersideB");
    if (e.target() == button0) raiseChangeScreen(*this, "omFondenBtn");
    if (e.target() == button1) raiseChangeScreen(*this, "omForeningenBtn");
}
