#include "screens/HitPoisonExplain.h"

#include "GameText.h"
#include "Sounds.h"
#include "events/NavigationEvent.h"
#include "events/NavigationIds.h"
#include "objects/Girl.h"
#include "objects/speakBubblesExplain.h"
#include "screens/ScreenParts.h"

void HitPoisonExplain::initialize(int which) {
    this->which = which;
    if (!screenDrawn)
        draw();
    else
        panel->initialize(which);
    setVisible(true);
    // Comes after draw, which creates readLoud.
    playReadLoudSound();
}

void HitPoisonExplain::disposeTemporarily() {
    if (screenDrawn) panel->disposeTemporarily();
    setVisible(false);
}

void HitPoisonExplain::playReadLoudSound() { readLoud->play(Sounds::poisonAdvice(which)); }

void HitPoisonExplain::draw() {
    setVisible(false);
    parts::addBackdrop(*this);
    // The sister, close up, stands right of the middle and leaves the bottom right corner to
    // "Videre". Both bubbles' tails end on her, clear of her: the heading's from above her head,
    // the tall one's (the lead with the advice under it) from the left, below her ponytail.
    parts::addPicture(*this, Assets::character("sisterCloseUp0000"), 520, 305, 1.85, "sisterCloseUp");
    auto* top = add<SpeakBubbles>(2);
    top->setName("textBobble01");
    top->setPosition(540, 16);
    top->setScale(1.25, 1.7);
    auto* below = add<SpeakBubbles>(1);
    below->setName("textBobble02");
    below->setPosition(575, 221);
    below->setScale(-1.36, 1.76);  // mirrored: its tail points right

    panel = add<speakBubblesExplain>();
    panel->heading->setContainer(top);
    panel->lead->setContainer(below);
    panel->advice->setContainer(below);

    auto* start = parts::addButton(*this, "readLoudBtnStart", Assets::layout("readLoudBtnStart0000"), 20, 20);
    auto* stop = parts::addButton(*this, "readLoudBtnStop", Assets::layout("readLoudBtnStop0000"), 20, 20);
    readLoud = std::make_unique<ReadAloud>(start, stop, true);

    continueBtn = parts::addGoArrow(*this, "continueBtn", 800, 652, tr("Videre"));

    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
    screenDrawn = true;
    panel->initialize(which);
}

void HitPoisonExplain::onButton(engine::Event& e) {
    if (e.target() == continueBtn) {
        raiseChangeScreen(*this, nav::kToHitPoisonResponse);
        readLoud->stop();
    } else if (e.target() == readLoud->startBtn) {
        playReadLoudSound();
    } else if (e.target() == readLoud->stopBtn) {
        readLoud->stop();
    }
}
