#include "screens/Welcome.h"

#include "GameText.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Picture.h"
#include "engine/TextField.h"
#include "engine/Touch.h"
#include "events/EasyModeSetting.h"
#include "events/NavigationEvent.h"
#include "events/NavigationIds.h"
#include "screens/ScreenParts.h"

using engine::Color;

namespace {
constexpr const char* kGreeting =
    N_("Her kan børn og forældre sammen få gode råd om, hvordan I undgår forgiftninger i hjemmet, og lære, hvad I "
       "skal gøre, hvis uheldet er ude.");
constexpr const char* kGameIntro = N_("Hjælp Pilko Grabsnut med at holde sig fra de giftige ting i hjemmet!");
// Who each mode is for, beside the switch.
constexpr const char* kEasyText = N_("Let: for de mindste");
constexpr const char* kNormalText = N_("Normal: fra 7 år");
}  // namespace

Welcome::Welcome() : Screen("Welcome") {
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        if (!screenDrawn) build();
    });
    // Escape (or the controller's B) on the front page asks whether to close the game.
    engine::Engine::current().stage().addEventListener(engine::event_type::kKeyDown, [this](engine::Event& e) {
        auto* key = dynamic_cast<engine::KeyEvent*>(&e);
        if (!key || !visible() || e.stopped() || (key->key() != "escape" && key->key() != "button_b")) return;
        e.stopPropagation();
        raiseChangeScreen(*this, nav::kAskQuit);
    });
}

void Welcome::build() {
    parts::addBackdrop(*this);
    auto* giftDuo = parts::addPicture(*this, Assets::layout("giftDuo30000"), 60, 300, 1.9, "giftDuo");
    giftDuo->setAlpha(0.5);
    parts::addPicture(*this, Assets::layout("jumpFart0000"), 40, 250, 2, "jumpFart");
    parts::addPicture(*this, Assets::character("jump0000"), 170, 90, 2, "littleBrotherFront");
    parts::addText(*this, "headerTxt", "PILKO GRABSNUT", 470, 40, 520, 70, 48, parts::kPlum)
        ->setRole(engine::TextRole::Heading);
    parts::addText(*this, "brodTxt1", tr(kGreeting), 470, 120, 520, 600, 32, parts::kPlum);
    auto* intro = parts::addText(*this, "brodTxt2", tr(kGameIntro), 500, 372, 400, 600, 36, parts::kGreen);
    intro->setRotation(-0.06);
    parts::addText(*this, "versionTxt", testvar, 20, 732, 300, 34, 24, parts::kPlum);
    logo = parts::addButton(*this, "logo", Assets::layout("hjbLogo0000"), 24, 590, {}, 18, 0xFFFFFF, 0, 2.4);
    giftLogo =
        parts::addButton(*this, "giftLogo", Assets::layout("giftLogoIndex0000"), 236, 596, {}, 18, 0xFFFFFF, 0, 2.3);
    firstHelpBtn = parts::addButton(*this, "firstHelpBtn", Assets::layout("frontBtn0000"), 430, 614);
    aboutBtn = parts::addButton(*this, "aboutBtn", Assets::layout("frontBtnTwo0000"), -545, 476);
    parts::addArtWords(*firstHelpBtn, tr("Råd og\nførstehjælp"), {228, 250, 57, 34, 0xFFFFFF});
    parts::addArtWords(*aboutBtn, tr("Kampagne"), {150, 280, 70, 44, 0x6A3670});
    playBtn = parts::addGoArrow(*this, "playBtn", 798, 520, tr("Start spil"), 2.2);
    // The mode switch: the snail for the easy mode, the hare over it for the normal game.
    easyModeBtn =
        parts::addButton(*this, "easyModeBtn", Assets::layout("easySnail0000"), 650, 490, {}, 18, 0xFFFFFF, 0, 2.4);
    hare = parts::addPicture(*this, Assets::layout("easyHare0000"), 650, 490, 2.4, "easyModeHare");
    hare->setTouchable(false);
    modeTxt = parts::addText(*this, "modeTxt", "", 330, 530, 310, 40, 26, parts::kPlum);
    modeTxt->setAlign(engine::HAlign::Right, engine::VAlign::Top);
    modeTxt->setVisible(false);
    for (engine::Button* b : {firstHelpBtn, aboutBtn, playBtn, easyModeBtn}) b->setVisible(false);
    showMode();

    // The loading line stands under the slogan, clear of the faint poison signs, where the
    // buttons come when the house is built.
    loadTxt = parts::addText(*this, "loadTxt", tr("Vent et øjeblik - henter indhold..."), 232, 515, 780, 50, 36,
                             parts::kPlum);
    loadTxt->setAlign(engine::HAlign::Center, engine::VAlign::Top);
    loadQuaB = add<engine::Quad>(460, 20, parts::kPlum);
    loadQuaB->setName("loadQuaB");
    loadQuaB->setPosition(282, 570);
    loadQuaB->setAlpha(0.3);
    loadQuaF = add<engine::Quad>(460, 20, parts::kPlum);
    loadQuaF->setName("loadQuaF");
    loadQuaF->setPosition(282, 570);
    loadQuaF->setScaleX(0);

    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
    setVisible(false);
    screenDrawn = true;
}

void Welcome::initialize() {
    setVisible(true);
    // Deferred so that the event is raised after initialize has returned, with the page already
    // visible.
    engine::Engine::current().juggler().delayCall(0.0001, [this] {
        engine::Event ok(SCREEN_WELCOME_OK, true);
        dispatchEvent(ok);
    });
}

// The value becomes the x scale without clamping, so callers keep it in range: 0.25 makes the bar
// 115 of its 460 units wide.
void Welcome::NextLoad(double value) { loadQuaF->setScaleX(value); }

void Welcome::GameLoaded() {
    loadTxt->setVisible(false);
    loadQuaB->setVisible(false);
    loadQuaF->setVisible(false);
    for (engine::Button* b : {playBtn, firstHelpBtn, aboutBtn, easyModeBtn}) b->setVisible(true);
    modeTxt->setVisible(true);
    showMode();
}

void Welcome::showMode() {
    const bool easy = EasyModeSetting::easy();
    hare->setVisible(!easy && easyModeBtn->visible());
    modeTxt->setText(easy ? tr(kEasyText) : tr(kNormalText));
}

void Welcome::switchMode() {
    EasyModeSetting::setEasy(!EasyModeSetting::easy());
    showMode();
}

void Welcome::onButton(engine::Event& e) {
    if (e.target() == playBtn)
        raiseChangeScreen(*this, nav::kPlayIntro);
    else if (e.target() == firstHelpBtn)
        raiseChangeScreen(*this, nav::kHub);
    else if (e.target() == aboutBtn)
        raiseChangeScreen(*this, nav::kCampaign);
    else if (e.target() == logo)
        raiseChangeScreen(*this, nav::kFoundation);
    else if (e.target() == giftLogo)
        raiseChangeScreen(*this, nav::kHotline);
    else if (e.target() == easyModeBtn)
        switchMode();
}
