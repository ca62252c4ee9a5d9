#include "screens/undersideA.h"

#include "events/NavigationEvent.h"
#include "screens/ScreenParts.h"

namespace {
constexpr const char* kIntro =
    "Vores hverdag er fuld af kemi, og i hjemmet findes flere giftige ting, end de fleste tror. Det er oftest børn, "
    "der kommer til skade. På disse sider får du råd om, hvordan du forebygger ulykker.";
}  // namespace

void undersideA::draw() {
    parts::addBackdrop(*this);
    auto* heading = parts::addText(*this, "headerTxt", "Om giftige ting i hjemmet", 70, 120, 880, 0, 42, parts::kGreen);
    heading->setRole(engine::TextRole::Heading);
    heading->setSize(880, heading->layout().height + 8);
    introTxt = parts::addText(*this, "brodTxt", kIntro, 70, 190, 690, 0, 35, parts::kPlum);
    introTxt->setSize(690, introTxt->layout().height + 8);
    button0 = parts::addButton(*this, "giftBtn0000", Assets::layout("giftBtn0000"), 130, 450);
    button1 = parts::addButton(*this, "aetsBtn0000", Assets::layout("aetsBtn0000"), 534, 450);
    backBtn = parts::addButton(*this, "backBtn", Assets::layout("backBtn0000"), 18, 16);
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
}

void undersideA::onButton(engine::Event& e) {
    if (e.target() == backBtn)
        raiseChangeScreen(*this, "backBtnUndersideA");
    else if (e.target() == button0)
        raiseChangeScreen(*this, "forgiftning");
    else if (e.target() == button1)
        raiseChangeScreen(*this, "aetsning");
}
