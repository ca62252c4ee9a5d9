#include "screens/gameIntro.h"

#include "GameText.h"
#include "Sounds.h"
#include "events/NavigationEvent.h"
#include "events/NavigationIds.h"
#include "objects/Girl.h"
#include "screens/ScreenParts.h"

namespace {
// One key serves both bubbles and voice script: text00 to text04 are all looked up under it.
constexpr const char* kVoice = "Gift_intro";
}

gameIntro::gameIntro() : Screen("gameIntro") {
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        if (!screenDrawn) build();
    });
}

void gameIntro::build() {
    parts::addBackdrop(*this);
    auto* girl = add<Girl>(1);
    girl->setPosition(20, 170);
    // Three bubbles, each sized to hold its lines, their tails ending beside the sister (in her
    // picture, clear of her and of her brother): the upper two point left at her face and her
    // waist, the lowest, turned upside down, up at her side. The fruit and the poison stand
    // beside them on the right; the brother stands in front of her feet.
    auto* b1 = add<SpeakBubbles>(1);
    b1->setName("textBobble01");
    b1->setPosition(250, 12);
    b1->setScale(1.55, 1);
    auto* b2 = add<SpeakBubbles>(1);
    b2->setName("textBobble02");
    b2->setPosition(250, 300);
    b2->setScale(1.2, 0.75);
    auto* b3 = add<SpeakBubbles>(0);
    b3->setName("textBobble03");
    b3->setPosition(230, 748);
    b3->setScale(0.9, -1);

    parts::addPicture(*this, Assets::elements("fruits0000"), 842, 318, 1.2, "fruits");
    parts::addPicture(*this, Assets::elements("infoKlynge0000"), 764, 440, 1.6, "poison");
    auto* t0 = parts::addText(*this, "text00", GameText::get(kVoice, "text00"), 380, 30, 400, 56, 42, parts::kPlum);
    auto* t1 = parts::addText(*this, "text01", GameText::get(kVoice, "text01"), 380, 92, 480, 180, 27, parts::kPlum);
    auto* t2 = parts::addText(*this, "text02", GameText::get(kVoice, "text02"), 350, 326, 370, 72, 27, parts::kPlum);
    auto* t3 = parts::addText(*this, "text03", GameText::get(kVoice, "text03"), 350, 398, 370, 72, 27, parts::kPlum);
    auto* t4 = parts::addText(*this, "text04", GameText::get(kVoice, "text04"), 262, 592, 360, 108, 27, parts::kPlum);
    for (auto [text, bubble] : {std::pair{t0, b1}, {t1, b1}, {t2, b2}, {t3, b2}, {t4, b3}}) text->setContainer(bubble);
    parts::addPicture(*this, Assets::character("boyGlad0000"), 8, 610, 1.3, "littleBrother");

    backBtn = parts::addButton(*this, "backBtn", Assets::layout("backBtn0000"), 18, 16);
    playBtn = parts::addGoArrow(*this, "playBtn", 820, 640, tr("Start spil"));
    playBtn->setVisible(false);
    auto* start = parts::addButton(*this, "readLoudBtnStart", Assets::layout("readLoudBtnStart0000"), 196, 24);
    auto* stop = parts::addButton(*this, "readLoudBtnStop", Assets::layout("readLoudBtnStop0000"), 196, 24);
    readLoud = std::make_unique<ReadAloud>(start, stop, true);

    text05 = parts::addText(*this, "text05", tr("Henter baggrunde"), 800, 660, 220, 40, 22, parts::kPlum);
    loadQuad = add<engine::Quad>(150, 10, parts::kPlum);
    loadQuad->setName("loadQuad");
    loadQuad->setPosition(820, 700);
    loadQuad->setScaleX(0);

    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
    setVisible(false);
    screenDrawn = true;
}

void gameIntro::initialize() {
    readLoud->play(Sounds::gameIntro());
    setVisible(true);
}

const char* gameIntro::loadLabel(double v) {
    if (v < 0.3) return N_("Henter baggrunde");
    if (v < 0.4) return N_("Henter elementer");
    if (v < 0.5) return N_("Henter lyde");
    if (v < 0.6) return N_("Henter animationer");
    if (v < 0.7) return N_("Bygger baggrunde");
    if (v < 0.8) return N_("Bygger scener");
    if (v < 0.9) return N_("Bygger animationer");
    if (v < 1) return N_("Klargør spillet");
    return nullptr;
}

void gameIntro::setILoadQ(double value) {
    if (!screenDrawn) return;
    _iLoadQ = value;
    if (const char* label = loadLabel(value)) text05->setText(tr(label));
    loadQuad->setScaleX(value);
}

void gameIntro::loadDone() {
    text05->setVisible(false);
    loadQuad->setVisible(false);
    playBtn->setVisible(true);
}

void gameIntro::onButton(engine::Event& e) {
    if (e.target() == backBtn) {
        raiseChangeScreen(*this, nav::kGameIntroBack);
        readLoud->stop();
    } else if (e.target() == playBtn) {
        raiseChangeScreen(*this, nav::kPlay);
        readLoud->stop();
    } else if (e.target() == readLoud->startBtn) {
        readLoud->play(Sounds::gameIntro());
    } else if (e.target() == readLoud->stopBtn) {
        readLoud->stop();
    }
}
