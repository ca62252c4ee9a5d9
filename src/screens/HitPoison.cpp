/*
 * Starts the stop call, shows the brother with the given poison and, on continue, passes the
 * poison's number on with the screen change. The pictures are built once; later calls only
 * initialize the brother again.
 */
#include "screens/HitPoison.h"

#include "Sounds.h"
#include "events/NavigationEvent.h"
#include "objects/BadBrother.h"
#include "screens/ScreenParts.h"

void HitPoison::initialize(int which) {
    stopCall = Sounds::muted() ? nullptr : Sounds::gamePoisonStop().play();
    // Set before draw, which ends by initializing the brother with it.
    this->which = which;
    if (!screenDrawn)
        draw();
    else
        badBrother->initialize(which);
    setVisible(true);
}

void HitPoison::disposeTemporarily() {
    // The brother does not exist until the first draw.
    if (screenDrawn) badBrother->disposeTemporarily();
    setVisible(false);
}

void HitPoison::draw() {
    setVisible(false);
    parts::addBackdrop(*this);
    auto* dou = parts::addPicture(*this, Assets::layout("giftDou0000"), 380, 585, 1.6, "giftDou");
    dou->setAlpha(0.6);
    auto* dou2 = parts::addPicture(*this, Assets::layout("giftDou20000"), 0, 605, 1.5, "giftDou2");
    dou2->setAlpha(0.6);

    parts::addPicture(*this, Assets::character("sisterNo0000"), 640, 190, 2, "sisterNo");
    parts::addPicture(*this, Assets::character("stopBobble0000"), 415, 40, 2, "stopBobble");

    badBrother = add<BadBrother>();
    badBrother->setPosition(90, 300);

    continueBtn = parts::addGoArrow(*this, "continueBtn", 800, 652, "Videre");

    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
    screenDrawn = true;
    badBrother->initialize(which);
}

void HitPoison::onButton(engine::Event& e) {
    if (e.target() != continueBtn) return;
    // Null when the screen was opened muted, so there may be no call to stop.
    if (stopCall) stopCall->stop();
    raiseChangeScreen(*this, {.id = "toHitPoisonExplain", .whichPoison = which});
}
