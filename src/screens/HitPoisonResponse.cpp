#include "screens/HitPoisonResponse.h"

#include "GameText.h"
#include "Sounds.h"
#include "events/NavigationEvent.h"
#include "events/NavigationIds.h"
#include "objects/Girl.h"
#include "screens/ScreenParts.h"

namespace {
constexpr const char* kVoice = "Gift_en_chance_til";

// A text box as tall as its text plus 10.
engine::TextField* addFittedText(engine::Container& parent, const char* key, double x, double y, double width,
                                 double size) {
    // The provisional height of 1000 leaves room to measure the text before the box shrinks: a
    // layout 80 high gives a box of 90.
    auto* t = parts::addText(parent, key, GameText::get(kVoice, key), x, y, width, 1000, size, parts::kPlum);
    t->setSize(width, t->layout().height + 10);
    return t;
}
}  // namespace

void HitPoisonResponse::initialize() {
    if (!screenDrawn) draw();
    setVisible(true);
    playReadLoudSound();
}

void HitPoisonResponse::playReadLoudSound() { readLoud->play(Sounds::gamePoisonResponse()); }

void HitPoisonResponse::draw() {
    setVisible(false);
    parts::addBackdrop(*this);
    // The sister stands right of the middle, small enough to leave the bottom right corner to
    // "Videre", and both bubbles' tails end on her: the reminder's from the left, at her chin,
    // the chance's from above, over her hair. Her brother waits sadly on the left.
    auto* dou = parts::addPicture(*this, Assets::layout("giftDou0000"), 40, 645, 1.1, "giftDou");
    dou->setAlpha(0.6);
    auto* dou2 = parts::addPicture(*this, Assets::layout("giftDou20000"), 850, 520, 1.1, "giftDou2");
    dou2->setAlpha(0.6);

    auto* girl = add<Girl>(7);
    girl->setScale(-0.8, 0.8);  // she faces left, towards her brother
    girl->setPosition(768, 350);
    parts::addPicture(*this, Assets::character("boySad0000"), 300, 585, 1.8, "boySad");

    // The left bubble is stretched downwards to hold the reminder with the fruit under it.
    auto* left = add<SpeakBubbles>(3);
    left->setName("textBobble01");
    left->setScale(1, 1.37);
    left->setPosition(130, 20);
    auto* right = add<SpeakBubbles>(0);
    right->setName("textBobble02");
    right->setScale(0.8, 1.36);
    right->setPosition(620, 14);

    reminder = addFittedText(*this, "reminder", 165, 56, 420, 30);
    parts::addPicture(*this, Assets::elements("fruits0000"), 265, reminder->y() + reminder->boxHeight(), 1.4, "fruits");
    chance = addFittedText(*this, "chance", 660, 50, 300, 35);
    instruction = addFittedText(*this, "instruction", 660, chance->y() + chance->boxHeight(), 300, 35);
    reminder->setContainer(left);
    chance->setContainer(right);
    instruction->setContainer(right);

    auto* start = parts::addButton(*this, "readLoudBtnStart", Assets::layout("readLoudBtnStart0000"), 50, 6);
    auto* stop = parts::addButton(*this, "readLoudBtnStop", Assets::layout("readLoudBtnStop0000"), 50, 6);
    start->setRotation(0.2);
    stop->setRotation(0.2);
    readLoud = std::make_unique<ReadAloud>(start, stop, true);

    continueBtn = parts::addGoArrow(*this, "continueBtn", 800, 652, tr("Videre"));

    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
    screenDrawn = true;
}

void HitPoisonResponse::onButton(engine::Event& e) {
    if (e.target() == continueBtn) {
        raiseChangeScreen(*this, nav::kPlayAfterDead);
        readLoud->stop();
    } else if (e.target() == readLoud->startBtn) {
        playReadLoudSound();
    } else if (e.target() == readLoud->stopBtn) {
        readLoud->stop();
    }
}
