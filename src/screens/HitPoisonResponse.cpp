#include "screens/HitPoisonResponse.h"

#include "Sounds.h"
#include "events/NavigationEvent.h"
#include "screens/ScreenParts.h"

void HitPoisonResponse::initialize() {
    
    if (!screenDrawn) draw();
    setVisible(true);
}

void HitPoisonResponse::draw() {
    parts::addBackdrop(*this);
    continueBtn = parts::addButton(*this, "continueBtn", Assets::layout("greenArrow0000"), 820, 640, "Videre", 18, 0xFFFFFF, -10);
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
    screenDrawn = true;
}

void HitPoisonResponse::onButton(engine::Event& e) {
    if (e.target() == continueBtn) raiseChangeScreen(*this, "playAfterDead");
}
