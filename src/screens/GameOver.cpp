#include "screens/GameOver.h"

#include "Sounds.h"
#include "events/NavigationEvent.h"
#include "screens/ScreenParts.h"

void GameOver::initialize(bool sex, int totalPoints, int storedBest) {
    this->totalPoints = totalPoints;
    (void)sex;
    (void)storedBest;
    if (!screenDrawn) draw();
    setVisible(true);
}

void GameOver::draw() {
    parts::addBackdrop(*this);
    frontBtn = parts::addButton(*this, "frontBtn", Assets::layout("btnSmall0000"), 100, 660, "Til forsiden", 24, parts::kLilac, -20);
    againBtn = parts::addButton(*this, "againBtn", Assets::layout("btnSmall0000"), 700, 660, "Spil igen", 24, parts::kLilac, -20);
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
    screenDrawn = true;
}

void GameOver::onButton(engine::Event& e) {
    if (e.target() == frontBtn) raiseChangeScreen(*this, "welcomeFromGameOver");
    if (e.target() == againBtn) raiseChangeScreen(*this, "TOintroFROMGameOver");
}
