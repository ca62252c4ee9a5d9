#include "screens/HitPoison.h"

#include "Sounds.h"
#include "events/NavigationEvent.h"
#include "screens/ScreenParts.h"

void HitPoison::initialize(bool sex, int which) {
    this->which = which;
    (void)sex;
    if (!Sounds::muted()) Sounds::gamePoisonStop().play();
    if (!screenDrawn) draw();
    setVisible(true);
}

void HitPoison::draw() {
    parts::addBackdrop(*this);
    continueBtn = parts::addButton(*this, "continueBtn", Assets::layout("greenArrow0000"), 820, 640, "Videre", 18, 0xFFFFFF, -10);
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
    screenDrawn = true;
}

void HitPoison::onButton(engine::Event& e) {
    if (e.target() == continueBtn) raiseChangeScreen(*this, "toHitPoisonExplain");
}
