#include "screens/HitPoisonExplain.h"

#include "Sounds.h"
#include "events/NavigationEvent.h"
#include "screens/ScreenParts.h"

void HitPoisonExplain::initialize(bool sex, int which) {
    this->which = which;
    (void)sex;
    if (!screenDrawn) draw();
    setVisible(true);
}

void HitPoisonExplain::draw() {
    parts::addBackdrop(*this);
    continueBtn = parts::addButton(*this, "continueBtn", Assets::layout("greenArrow0000"), 820, 640, "Videre", 18, 0xFFFFFF, -10);
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
    screenDrawn = true;
}

void HitPoisonExplain::onButton(engine::Event& e) {
    if (e.target() == continueBtn) raiseChangeScreen(*this, "toHitPoisonResponse");
}
