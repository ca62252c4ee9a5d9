#include "screens/undersideB_0.h"

#include <algorithm>
#include <string>

#include "GameText.h"
#include "Links.h"
#include "events/NavigationEvent.h"
#include "events/NavigationIds.h"
#include "screens/ScreenParts.h"

namespace {
constexpr double kColumnWidth = 420;
// Labels at body size on the stage: half that in the units of a double-size button.
constexpr double kButtonLabelSize = 24.0 / 2;
}  // namespace

undersideB_0::undersideB_0() : AboutPage("undersideB_0", nav::kCampaignBack) {}

void undersideB_0::drawContent() {
    addHeading(tr("Flere kampagner fra Hjertebo"), 70, 120, 880);
    double left = addParagraphs("brodTxtL", 70, 200, kColumnWidth,
                                {tr("Hjertebo laver kampagner, spil og materialer, der gør børns sikkerhed til noget, "
                                    "hele familien kan tale om."),
                                 tr("Målet er det samme hver gang: at færre børn kommer til skade.")});
    double right =
        addParagraphs("brodTxtR", 530, 200, kColumnWidth,
                      {tr("Fonden arbejder med sikkerhed i hjemmet, i trafikken og i sport og fritid."),
                       tr("På fondens hjemmeside finder du flere kampagner og gode råd til hele familien.")});
    double below = std::max(left, right) + 30;
    addLink("frontBtnExternWide0000", 70, below, std::string(links::kCampaignWebLabel), links::kCampaignWeb);
    button0 = parts::addButton(*this, "frontBtnClean0000", Assets::layout("frontBtnClean0000"), 470, below, "Hjertebo",
                               kButtonLabelSize, parts::kLilac);
    button1 = parts::addButton(*this, "frontBtnClean0000", Assets::layout("frontBtnClean0000"), 744, below,
                               "DUDEVAVIDI", kButtonLabelSize, parts::kLilac);
    addFundingLine(tr("Spillet er støttet af udlodningsmidler fra ministeriet."));
}

void undersideB_0::onOtherButton(engine::Button* b) {
    if (b == button0)
        raiseChangeScreen(*this, nav::kFoundation);
    else if (b == button1)
        raiseChangeScreen(*this, nav::kHotline);
}
