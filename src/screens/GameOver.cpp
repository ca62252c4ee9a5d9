#include "screens/GameOver.h"

#include "GameText.h"
#include "Sounds.h"
#include "engine/TextField.h"
#include "events/EasyModeSetting.h"
#include "events/NavigationIds.h"
#include "events/localStore.h"
#include "screens/ScreenParts.h"

namespace {
const ResultScreen::Look kLook{
    "GameOver",
    "Gift_GameOver",
    &Sounds::gamePoisonGameOver,
    7,
    "boySad0000",
    nav::kWelcomeFromGameOver,
    nav::kIntroFromGameOver,
    540,
    2,
};
// The score line in the left half, above the badge and clear of the bubble's tail; the value
// follows the label.
constexpr double kScoreX = 24, kScoreY = 356, kScoreSize = 62, kScoreGap = 16;
}  // namespace

GameOver::GameOver() : ResultScreen(kLook) {}

std::string GameOver::scoreText(int points) {
    const std::string n = std::to_string(points);
    return fillIn(trn("{points} points", "{points} points", static_cast<unsigned long>(points)), {{"points", n}});
}

void GameOver::initialize(int totalPoints) {
    this->totalPoints = totalPoints;
    if (!screenDrawn) drawOnce();
    init2();
    setVisible(true);
    readAloudNow();
}

void GameOver::drawBehind() {
    label = addText("scoreLabel", tr("Du fik"), kScoreX, kScoreY, 200, kScoreSize, parts::kPlum);
    double labelWidth = Assets::getFont().measure(label->text(), kScoreSize);
    label->setSize(labelWidth + 4, label->boxHeight());
    value =
        addText("scoreValue", scoreText(0), kScoreX + labelWidth + kScoreGap, kScoreY, 460, kScoreSize, parts::kPlum);
    auto* dou = parts::addPicture(*this, Assets::layout("giftDou0000"), 80, 170, 1, "giftDou");
    dou->setAlpha(0.6);
    auto* dou2 = parts::addPicture(*this, Assets::layout("giftDou20000"), 290, 170, 1, "giftDou2");
    dou2->setAlpha(0.6);
}

void GameOver::drawFront() {
    addBadge();
    addWaysOn();
}

void GameOver::init2() {
    hideBadge();
    value->setText(scoreText(totalPoints));
    if (localStore::keepIfBest(totalPoints, EasyModeSetting::easy())) startBadge();
}
