#include "screens/QuitDialog.h"

#include "Constants.h"
#include "GameText.h"
#include "engine/Engine.h"
#include "engine/Touch.h"
#include "screens/ScreenParts.h"

QuitDialog::QuitDialog() : Screen("QuitDialog") {
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        if (!screenDrawn) build();
    });
    engine::Engine::current().stage().addEventListener(engine::event_type::kKeyDown,
                                                       [this](engine::Event& e) { onKey(e); });
}

void QuitDialog::build() {
    auto* shade = add<engine::Quad>(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT, 0x000000);
    shade->setName("quitShade");
    shade->setAlpha(0.55);
    // A white plate with a plum edge, as the game's boxes have.
    auto* edge = add<engine::Quad>(600, 420, parts::kPlum);
    edge->setName("quitEdge");
    edge->setPosition(212, 154);
    auto* plate = add<engine::Quad>(584, 404, 0xFFFFFF);
    plate->setName("quitPlate");
    plate->setPosition(220, 162);
    auto* question = parts::addText(*this, "quitTxt", tr("Vil du lukke spillet?"), 232, 184, 560, 60, 44, parts::kPlum);
    question->setAlign(engine::HAlign::Center, engine::VAlign::Top);
    // Staying is the glad face, on the left, where the ring starts; leaving the sad one.
    parts::addPicture(*this, Assets::character("boyGlad0000"), 300, 260, 2, "quitStayPicture");
    parts::addPicture(*this, Assets::character("boySad0000"), 578, 260, 2, "quitLeavePicture");
    quitNoBtn = parts::addButton(*this, "quitNoBtn", Assets::layout("frontBtnClean0000"), 268, 460, tr("Spil videre"),
                                 18, parts::kPlum, 0, 1.6);
    quitYesBtn = parts::addButton(*this, "quitYesBtn", Assets::layout("frontBtnClean0000"), 548, 460, tr("Luk spillet"),
                                  18, parts::kPlum, 0, 1.6);
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
    setVisible(false);
    screenDrawn = true;
}

void QuitDialog::initialize() { setVisible(true); }

void QuitDialog::onButton(engine::Event& e) {
    if (e.target() == quitYesBtn)
        engine::Engine::current().quit(0);
    else if (e.target() == quitNoBtn)
        disposeTemporarily();
}

void QuitDialog::onKey(engine::Event& e) {
    auto* key = dynamic_cast<engine::KeyEvent*>(&e);
    if (!key || !visible()) return;
    if (key->key() != "escape" && key->key() != "button_b") return;
    e.stopPropagation();
    disposeTemporarily();
}
