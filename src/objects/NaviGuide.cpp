#include "objects/NaviGuide.h"

#include "Assets.h"
#include "GameText.h"
#include "Sounds.h"
#include "engine/Engine.h"
#include "engine/Picture.h"
#include "engine/TextField.h"

namespace {
constexpr const char* kHint = N_("Tryk på skærmen for at hoppe");
constexpr double kHintSize = 32;
// The arrow and the finger stand left of the boy (his box spans x 432 to 542, y 481 to 651),
// clear of the hint text's left edge, and stay wholly on the stage as they move: the arrow
// rises from y 640 to 560, the finger from 660 to 620 and taps up to 600.
constexpr double kArrowX = 395, kArrowFrom = 640, kArrowTo = 560;
constexpr double kFingerX = 360, kFingerFrom = 660, kFingerRest = 620, kFingerPressed = 600;
engine::Juggler& juggler() { return engine::Engine::current().juggler(); }
}  // namespace

NaviGuide::NaviGuide() {
    setName("NaviGuide");
    setVisible(false);
    // The box's left edge centres the phrase "for at hoppe" on x 500.
    // TRANSLATORS: the second line of "Tryk på skærmen for at hoppe", as the hint breaks it.
    double phrase = Assets::getFont().measure(tr("for at hoppe"), kHintSize);
    // Two lines of the game font need 90 units; the box is as wide as the phrase asks.
    hint = add<engine::TextField>(300, 90, std::string(), Assets::fontName(), kHintSize, 0x222222);
    hint->setName("hint");
    hint->setPosition(500 - phrase / 2, 660);
    hint->setText(tr(kHint));
    hint->setVisible(false);
    // Both pictures turn and scale about a point half their width in from the left and the top.
    arrow = add<engine::Picture>(Assets::layout("greenArrow0000"));
    arrow->setName("guideArrow");
    arrow->setPivot(arrow->frame().width() / 2, arrow->frame().width() / 2);
    arrow->setRotation(-1.57);
    arrow->setX(kArrowX);
    arrow->setTouchable(false);
    finger = add<engine::Picture>(Assets::layout("finger0000"));
    finger->setName("guideFinger");
    finger->setPivot(finger->frame().width() / 2, finger->frame().width() / 2);
    finger->setScale(-2, 2);
    finger->setX(kFingerX);
    finger->setTouchable(false);
    for (engine::Picture* p : {arrow, finger}) {
        p->setVisible(false);
        p->setAlpha(0);
    }
}

void NaviGuide::initialize(bool withVoice) {
    if (withVoice) Sounds::playJumpHint();
    hint->setVisible(true);
    arrow->setVisible(true);
    arrow->setY(kArrowFrom);
    arrow->setAlpha(0);
    juggler().tween(arrow, 0.3, engine::Ease::EaseOut).to(engine::Prop::Y, kArrowTo).fadeTo(1);
    finger->setVisible(true);
    finger->setY(kFingerFrom);
    finger->setAlpha(0);
    finger->setScale(-2, 2);
    juggler()
        .tween(finger, 0.3, engine::Ease::EaseOut)
        .delay(0.3)
        .to(engine::Prop::Y, kFingerRest)
        .scaleTo(-2.2, 2.2)
        .fadeTo(1)
        .onComplete([this] { tapLoop(); });
    setVisible(true);
}

void NaviGuide::tapLoop() {
    // The press, then the release; each cycle starts the next. It keeps running while the
    // guide is hidden by a pause, so it goes on where it was when the game continues.
    juggler().tween(finger, 0.3).delay(0.2).to(engine::Prop::Y, kFingerPressed).scaleTo(-1.8, 1.8).onComplete([this] {
        juggler().tween(finger, 0.3).delay(0.5).to(engine::Prop::Y, kFingerRest).scaleTo(-2.2, 2.2).onComplete([this] {
            tapLoop();
        });
    });
}

void NaviGuide::disposeTemporarily() {
    hint->setVisible(false);
    juggler().tween(arrow, 0.3, engine::Ease::EaseOut).delay(0.2).to(engine::Prop::Y, kArrowFrom).fadeTo(0);
    // Taking the finger's y and scale away from the tap loop ends the loop.
    juggler().tween(finger, 0.3, engine::Ease::EaseOut).to(engine::Prop::Y, kFingerFrom).scaleTo(-2.2, 2.2).fadeTo(0);
    juggler().delayCall(0.3, [this] { out(); });
}

void NaviGuide::out() { setVisible(false); }
