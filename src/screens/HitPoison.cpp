#include "screens/HitPoison.h"

#include "GameText.h"
#include "Sounds.h"
#include "events/NavigationEvent.h"
#include "events/NavigationIds.h"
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
    // The sister calls from the middle, the bubble's tail ending just above her head, and
    // leaves the bottom right corner to "Videre"; the poison lies about beside them.
    auto* dou = parts::addPicture(*this, Assets::layout("giftDou0000"), 800, 470, 1.4, "giftDou");
    dou->setAlpha(0.6);
    auto* dou2 = parts::addPicture(*this, Assets::layout("giftDou20000"), 0, 605, 1.5, "giftDou2");
    dou2->setAlpha(0.6);

    parts::addPicture(*this, Assets::character("sisterNo0000"), 470, 190, 2, "sisterNo");
    parts::addPicture(*this, Assets::character("stopBobble0000"), 330, 30, 2, "stopBobble");

    badBrother = add<BadBrother>();
    badBrother->setPosition(90, 300);

    continueBtn = parts::addGoArrow(*this, "continueBtn", 800, 652, tr("Videre"));

    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
    screenDrawn = true;
    badBrother->initialize(which);
}

void HitPoison::onButton(engine::Event& e) {
    if (e.target() != continueBtn) return;
    if (stopCall) stopCall->stop();
    raiseChangeScreen(*this, {.id = nav::kToHitPoisonExplain, .whichPoison = which});
}
