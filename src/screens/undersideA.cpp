#include "screens/undersideA.h"

#include "GameText.h"
#include "events/NavigationEvent.h"
#include "events/NavigationIds.h"
#include "screens/ScreenParts.h"

namespace {
constexpr const char* kIntro =
    N_("Der er flere giftige ting i hjemmet, end de fleste tror, og oftest er det børn, der kommer til skade. Her "
       "får du råd om at forebygge ulykker – og om, hvad du gør, hvis uheldet er ude.");
// The introduction on the left, the numbers to call on the right, the three groups below.
constexpr double kIntroWidth = 520;
constexpr double kHelpX = 630, kHelpWidth = 370;
constexpr double kGroupY = 500, kGroupScale = 1.45;
constexpr double kGroupX[3] = {40, 382, 724};
// "Andre farer" stands where the other two buttons carry their names in the picture.
constexpr double kGroupLabelSize = 22;
constexpr engine::Color kGroupLabelColor = 0x874B8B;
}  // namespace

void undersideA::draw() {
    parts::addBackdrop(*this);
    auto* heading =
        parts::addText(*this, "headerTxt", tr("Om giftige ting i hjemmet"), 70, 110, kIntroWidth, 0, 42, parts::kGreen);
    heading->setRole(engine::TextRole::Heading);
    heading->setSize(kIntroWidth, heading->layout().height + 8);
    introTxt = parts::addText(*this, "brodTxt", tr(kIntro), 70, 172, kIntroWidth, 0, 28, parts::kPlum);
    introTxt->setSize(kIntroWidth, introTxt->layout().height + 8);
    addWhenToCall(kHelpX, addCallButton(kHelpX, 24, kHelpWidth) + 12, kHelpWidth, 20);
    button0 = parts::addButton(*this, "giftBtn0000", Assets::layout("giftBtn0000"), kGroupX[0], kGroupY, {}, 18,
                               0xFFFFFF, 0, kGroupScale);
    button1 = parts::addButton(*this, "aetsBtn0000", Assets::layout("aetsBtn0000"), kGroupX[1], kGroupY, {}, 18,
                               0xFFFFFF, 0, kGroupScale);
    // The two cards' names, where their art had them, under the picture.
    const parts::ArtWords cardName{180, 340, 222, 42, 0x874B8B};
    parts::addArtWords(*button0, tr("Forgiftning"), cardName);
    parts::addArtWords(*button1, tr("Ætsning"), cardName);
    button2 = parts::addButton(*this, "andreBtn0000", Assets::layout("andreBtn0000"), kGroupX[2], kGroupY,
                               tr("Andre farer"), kGroupLabelSize, kGroupLabelColor, 0, kGroupScale);
    // The label stands in the card's lower band, under the picture.
    engine::Rect area = button2->textBounds();
    area.y = area.height * 176 / 260;
    area.height = area.height * 70 / 260;
    button2->setTextBounds(area);
    backBtn = parts::addButton(*this, "backBtn", Assets::layout("backBtn0000"), 18, 16);
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
}

void undersideA::onButton(engine::Event& e) {
    if (e.target() == backBtn)
        raiseChangeScreen(*this, nav::kHubBack);
    else if (e.target() == button0)
        raiseChangeScreen(*this, nav::kPoisoning);
    else if (e.target() == button1)
        raiseChangeScreen(*this, nav::kCorrosion);
    else if (e.target() == button2)
        raiseChangeScreen(*this, nav::kOtherDangers);
}
