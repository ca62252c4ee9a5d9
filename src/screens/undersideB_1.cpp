#include "screens/undersideB_1.h"

#include <string>

#include "GameText.h"
#include "Links.h"
#include "events/NavigationIds.h"
#include "screens/ScreenParts.h"

namespace {
constexpr const char* kBody[] = {
    N_("Et forsikringsselskab og et universitetshospital stiftede Hjertebo i 2008."),
    N_("Begge brænder for børns sikkerhed – derfor blev fonden oprettet."),
    N_("Visionen er, at Danmark skal være førende i børnesikkerhed. Fonden spreder forebyggende viden og støtter "
       "forebyggelse i børnehøjde, så færre børn kommer til skade – i hjemmet, i trafikken og i sport og fritid."),
    N_("Læs mere på hjemmesiden, og følg os på Facebook."),
};
// The body column; the buttons follow right under its text.
constexpr double kBodyWidth = 450;
}  // namespace

undersideB_1::undersideB_1() : AboutPage("undersideB_1", nav::kFoundationBack) {}

void undersideB_1::drawContent() {
    parts::addPicture(*this, Assets::layout("hjbLogo0000"), kLogoX, kLogoY, 2, "hjbLogo");
    addHeading(tr("Om Hjertebo"), kHeadingX, kHeadingY, kBodyWidth);
    double below = addParagraphs("brodTxt", kBodyX, kBodyY, kBodyWidth, translateAll(kBody)) + 20;
    addLink("frontBtnExternWide0000", kBodyX, below, std::string(links::kFoundationWebLabel), links::kFoundationWeb);
    addLink("frontBtnExternSmall0000", kBodyX + 380, below, tr("Følg os på\nFacebook"), links::kFoundationFacebook);
    addFundingLine(tr("Pilko Grabsnut er støttet af udlodningsmidler fra ministeriet."));
}
