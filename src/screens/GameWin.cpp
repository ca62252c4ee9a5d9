#include "screens/GameWin.h"

#include "GameText.h"
#include "Sounds.h"
#include "engine/Picture.h"
#include "engine/TextField.h"
#include "events/EasyModeSetting.h"
#include "events/NavigationIds.h"
#include "events/localStore.h"
#include "screens/ScreenParts.h"

namespace {
const ResultScreen::Look kLook{
    "GameWin",
    "Gift_SUPER",
    &Sounds::gamePoisonGameWin,
    1,
    "boyGlad0000",
    nav::kWelcomeFromGameWin,
    nav::kIntroFromGameWin,
    524,
    1,
};
// The three count lines, one under the other in the left half, above the badge. The counted
// values are right-aligned beside the labels, score and total on one right edge. The total
// is bigger, so its field is wider: five digits fit.
constexpr double kLeft = 18, kLabelWidth = 300, kValuesRight = 574;
constexpr double kPointsY = 130, kPointsSize = 60, kPointsFieldWidth = 200;
constexpr double kLivesY = 212, kLivesSize = 70, kBonusSize = 50, kLifeScale = 0.8, kLivesGap = 12;
constexpr double kTotalY = 300, kTotalSize = 80, kTotalFieldWidth = 260;

struct Deco {
    const char* frame;
    double x, y, scale, rotation;
};
constexpr std::array<Deco, 2> kFruit{{{"fruit010000", 20, 520, 1.2, 0}, {"fruit020000", 560, 420, 1.4, 0}}};
constexpr std::array<Deco, 5> kStars{{{"star0000", 300, 50, 1.3, 0},
                                      {"star0000", 40, 40, 1, 0},
                                      {"star0000", 440, 470, 1.3, -1},
                                      {"star0000", 720, 360, 2, 0},
                                      {"star0000", 170, 620, 0.8, 2}}};
}  // namespace

GameWin::GameWin() : ResultScreen(kLook) {}

int GameWin::nextValue(int shown, int target) {
    for (int step : kSteps)
        if (shown + step < target) return shown + step;
    return shown + 1;
}

std::string GameWin::livesText(int n) { return "+ " + std::to_string(n) + "x"; }

void GameWin::initialize(int livesLeft, int totalPoints) {
    livesPoints = livesLeft;
    this->totalPoints = totalPoints;
    // The total is known now: a new best is kept at once, whatever the player does during the
    // count, which only shows it.
    newBest = localStore::keepIfBest(totalPoints + kLifeBonus * livesLeft, EasyModeSetting::easy());
    if (!screenDrawn) drawOnce();
    init2();
    readAloudNow();
}

void GameWin::drawBehind() {
    for (const Deco& d : kFruit) {
        auto* p = parts::addPicture(*this, Assets::layout(d.frame), d.x, d.y, d.scale);
        p->setAlpha(0.7);
    }
    for (const Deco& d : kStars) {
        auto* p = parts::addPicture(*this, Assets::layout(d.frame), d.x, d.y, d.scale);
        p->setRotation(d.rotation);
    }
}

void GameWin::drawFront() {
    addText("pointsLabel", tr("POINTS:"), kLeft, kPointsY, kLabelWidth, kPointsSize, parts::kLilac);
    points = addText("pointsValue", "0", kValuesRight - kPointsFieldWidth, kPointsY, kPointsFieldWidth, kPointsSize,
                     parts::kLilac);
    points->setAlign(engine::HAlign::Right, engine::VAlign::Top);

    // "+ 2x", a life, "10.000": the life and the bonus follow the text, whatever its width.
    lives = addText("livesText", livesText(livesPoints), kLeft, kLivesY, 200, kLivesSize, parts::kLilac);
    auto& font = Assets::getFont();
    double livesWidth = font.measure(lives->text(), kLivesSize);
    double lineHeight = font.lineHeight(kLivesSize);
    life = parts::addPicture(*this, Assets::layout("life0000"), kLeft + livesWidth + kLivesGap, kLivesY, kLifeScale,
                             "life");
    life->setY(kLivesY + (lineHeight - life->height()) / 2);
    double bonusX = life->x() + life->width() + kLivesGap;
    // TRANSLATORS: the bonus for a life left, 10000 written as your language writes it.
    bonus = addText("bonusText", tr("10.000"), bonusX, kLivesY + (lineHeight - font.lineHeight(kBonusSize)) / 2, 200,
                    kBonusSize, parts::kLilac);

    addText("totalLabel", tr("TOTAL:"), kLeft, kTotalY, kLabelWidth, kTotalSize, parts::kPlum);
    total = addText("totalValue", "0", kValuesRight - kTotalFieldWidth, kTotalY, kTotalFieldWidth, kTotalSize,
                    parts::kPlum);
    total->setAlign(engine::HAlign::Right, engine::VAlign::Top);

    addWaysOn();
    addBadge();
}

void GameWin::init2() {
    hideBadge();
    points->setText("0");
    lives->setText(livesText(livesPoints));
    total->setText("0");
    setVisible(true);
    runNumber(totalPoints, 0);
}

void GameWin::runNumber(int value, int line) {
    runTimes = line;
    genPointsStart = 0;
    if (line == 0)
        genPointsCalc = totalPoints;
    else if (line == 1)
        genPointsCalc = kLifeBonus * livesPoints;
    else
        genPointsCalc = value;
    if (tickListener) removeEventListener(tickListener);
    // Added now, first called on the next frame notice.
    tickListener = addEventListener(engine::event_type::kEnterFrame, [this](engine::Event&) { onTick(); });
}

void GameWin::onTick() {
    if (genPointsStart < genPointsCalc) {
        genPointsStart = nextValue(genPointsStart, genPointsCalc);
        showTxt();
        return;
    }
    removeEventListener(tickListener);
    tickListener = 0;
    if (runTimes == 0) {
        runNumber(0, 1);
    } else if (runTimes == 1) {
        newHS = totalPoints + kLifeBonus * livesPoints;
        runNumber(newHS, 2);
    } else if (newBest) {
        startBadge();
    }
    showTxt();
}

void GameWin::showTxt() {
    switch (runTimes) {
        case 0: points->setText(std::to_string(genPointsStart)); break;
        // The bonus is not shown digit by digit: its line only pauses the count.
        case 1: lives->setText(livesText(livesPoints)); break;
        default: total->setText(std::to_string(genPointsStart)); break;
    }
}
