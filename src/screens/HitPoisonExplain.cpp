/*
 * Builds the explaining screen once, then refills its panel for each poison and starts the advice.
 * The stored poison number drives both the panel and the voice, so it is set before either is
 * used. Button events reach one handler, which starts or stops the voice or moves on.
 */
#include "screens/HitPoisonExplain.h"

#include "Sounds.h"
#include "events/NavigationEvent.h"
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
    parts::addPicture(*this, Assets::character("sisterCloseUp0000"), 675, 193, 2.3, "sisterCloseUp");

    // The top bubble holds the heading and the poison, the one below it the lead; the advice
    // stands under them. Both are mirrored so that their tails point right, at the sister.
    auto* top = add<SpeakBubbles>(2);
    top->setName("textBobble01");
    // A negative x scale draws leftwards from the position, so this x is the right edge: 125 + 494
    // = 619, with 380 units of width reaching back to 125.
    top->setPosition(125 + 380 * 1.3, 18);
    top->setScale(-1.3, 1);
    auto* below = add<SpeakBubbles>(2);
    below->setName("textBobble02");
    below->setPosition(30 + 380 * 1.35, 212);
    below->setScale(-1.35, 1.4);

    panel = add<speakBubblesExplain>();
    panel->heading->setContainer(top);
    panel->lead->setContainer(below);

    auto* start = parts::addButton(*this, "readLoudBtnStart", Assets::layout("readLoudBtnStart0000"), 20, 20);
    auto* stop = parts::addButton(*this, "readLoudBtnStop", Assets::layout("readLoudBtnStop0000"), 20, 20);
    readLoud = std::make_unique<ReadAloud>(start, stop, true);

    continueBtn = parts::addGoArrow(*this, "continueBtn", 800, 652, "Videre");

    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
    screenDrawn = true;
    panel->initialize(which);
}

void HitPoisonExplain::onButton(engine::Event& e) {
    if (e.target() == continueBtn) {
        raiseChangeScreen(*this, "toHitPoisonResponse");
        // The voice stops after the change is raised, so this screen must outlive that event's
        // handling.
        readLoud->stop();
    } else if (e.target() == readLoud->startBtn) {
        playReadLoudSound();
    } else if (e.target() == readLoud->stopBtn) {
        readLoud->stop();
    }
}
