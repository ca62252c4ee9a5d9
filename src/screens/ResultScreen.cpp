#include "screens/ResultScreen.h"

#include "GameText.h"
#include "engine/Engine.h"
#include "events/NavigationEvent.h"
#include "objects/Girl.h"
#include "screens/ScreenParts.h"

namespace {
// The sister stands at the right edge, mirrored so that she looks into the screen, small
// enough that the bubble's tail ends just above her hair, within her picture (and her feet
// stay on the stage).
constexpr double kGirlScale = 0.78;
constexpr double kGirlY = 372;
// The bubble hangs in the top right corner, its tail down to the sister below it. It is
// stretched a little upwards so that the heading, the three lines and the question fit on its
// white part.
constexpr double kBubbleRight = 1020, kBubbleY = 4, kBubbleScaleX = 0.92, kBubbleScaleY = 1.2;
constexpr double kBubbleWidth = 480;  // "speakBubbleClean_030000"
constexpr double kTextX = 612, kTextWidth = 382;
constexpr double kHeadingY = 22, kLineY = 96, kQuestionY = 212;
constexpr double kQuestionWidth = 310;  // breaks after "til at"
constexpr double kHeadingSize = 60, kLineSize = 30, kQuestionSize = 35;
// The boy beside his sister, a little larger than drawn so that he stands as tall beside her
// as a toddler does beside a ten-year-old.
constexpr double kBoyX = 650, kBoyY = 550, kBoyScale = 2.2;
// The toggle at the top, left of the centre.
constexpr double kToggleX = 400, kToggleY = 20;
// The two ways on, side by side under the left half. The buttons are at double size, so
// their label is 24 and its area 20 to the left on the stage.
constexpr double kButtonsY = 672, kFrontX = 24, kAgainX = 268;
constexpr double kButtonLabelSize = 12, kButtonLabelShift = -10;
}  // namespace

ResultScreen::ResultScreen(const Look& look) : Screen(look.className), look_(look) {}

engine::TextField* ResultScreen::addText(const char* name, const std::string& text, double x, double y, double width,
                                         double size, engine::Color color, int lines) {
    // Descenders of the last line reach a little below its line box.
    double height = Assets::getFont().lineHeight(size) * lines + size / 5;
    return parts::addText(*this, name, text, x, y, width, height, size, color);
}

void ResultScreen::drawOnce() {
    if (screenDrawn) return;
    setVisible(false);
    parts::addBackdrop(*this);
    drawBehind();

    auto* girl = add<Girl>(look_.mouth);
    girl->setPosition(engine::Engine::kStageWidth, kGirlY);
    girl->setScale(-kGirlScale, kGirlScale);
    parts::addPicture(*this, Assets::character(look_.boyFrame), kBoyX, kBoyY, kBoyScale, "littleBrother");
    auto* bubble = add<SpeakBubbles>(3);
    bubble->setName("textBobble");
    bubble->setPosition(kBubbleRight - kBubbleWidth * kBubbleScaleX, kBubbleY);
    bubble->setScale(kBubbleScaleX, kBubbleScaleY);

    headingText = addText("heading", GameText::get(look_.voiceFile, "heading"), kTextX, kHeadingY, kTextWidth,
                          kHeadingSize, parts::kPlum);
    lineText =
        addText("line", GameText::get(look_.voiceFile, "line"), kTextX, kLineY, kTextWidth, kLineSize, parts::kPlum, 3);
    questionText = addText("question", GameText::get(look_.voiceFile, "question"), kTextX, kQuestionY, kQuestionWidth,
                           kQuestionSize, parts::kPlum, 2);
    for (engine::TextField* t : {headingText, lineText, questionText}) t->setContainer(bubble);

    auto* start =
        parts::addButton(*this, "readLoudBtnStart", Assets::layout("readLoudBtnStart0000"), kToggleX, kToggleY);
    auto* stop = parts::addButton(*this, "readLoudBtnStop", Assets::layout("readLoudBtnStop0000"), kToggleX, kToggleY);
    // The stop button stays until it is pressed or the screen is left, also after the line has ended.
    readLoud = std::make_unique<ReadAloud>(start, stop, false);

    drawFront();
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
    screenDrawn = true;
}

void ResultScreen::addWaysOn() {
    const auto& frame = Assets::layout("btnSmall0000");
    frontBtn = parts::addButton(*this, "frontBtn", frame, kFrontX, kButtonsY, tr("Til forsiden"), kButtonLabelSize,
                                parts::kLilac, kButtonLabelShift);
    againBtn = parts::addButton(*this, "againBtn", frame, kAgainX, kButtonsY, tr("Spil igen"), kButtonLabelSize,
                                parts::kLilac, kButtonLabelShift);
}

void ResultScreen::addBadge() {
    hgs = parts::addPicture(*this, Assets::layout("highScore0000"), kBadgeX, look_.badgeLowY, 2, "highScore");
    hgs->setPivot(hgs->localBounds().width / 2, 0);
    parts::addArtWords(*hgs, tr("NY REKORD!"), {130, 240, 57, 30, 0x5C2D61});
    hgs->setVisible(false);
    hgs->setAlpha(0);
}

void ResultScreen::hideBadge() {
    engine::Engine::current().juggler().removeTweens(hgs);
    hgs->setVisible(false);
    hgs->setAlpha(0);
    hgs->setY(look_.badgeLowY);
}

void ResultScreen::startBadge() {
    auto& juggler = engine::Engine::current().juggler();
    juggler.removeTweens(hgs);
    hgs->setVisible(true);
    hgs->setY(look_.badgeLowY);
    hgs->setAlpha(0);
    juggler.tween(hgs, look_.badgeSeconds, engine::Ease::EaseOutBounce)
        .fadeTo(1)
        .to(engine::Prop::Y, look_.badgeLowY - kBadgeRise);
}

void ResultScreen::readAloudNow() { readLoud->play(look_.voice()); }

void ResultScreen::onButton(engine::Event& e) {
    if (e.target() == frontBtn) {
        raiseChangeScreen(*this, look_.frontId);
        readLoud->stop();
    } else if (e.target() == againBtn) {
        raiseChangeScreen(*this, look_.againId);
        readLoud->stop();
    } else if (e.target() == readLoud->startBtn) {
        readAloudNow();
    } else if (e.target() == readLoud->stopBtn) {
        readLoud->stop();
    }
}
