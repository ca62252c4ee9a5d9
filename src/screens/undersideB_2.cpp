#include "screens/undersideB_2.h"

#include <string>

#include "Links.h"
#include "screens/ScreenParts.h"

namespace {
// The body column; the button follows right under its text.
constexpr double kBodyWidth = 420;

// The numbers to call stand right of the body, where the page has room.
constexpr double kHelpX = 740, kHelpWidth = 264;

std::string phoneSentence() { return "Ring på " + std::string(links::kHotlinePhone) + "."; }
}  // namespace

undersideB_2::undersideB_2() : AboutPage("undersideB_2", "backBtnUndersideB_2") {}

void undersideB_2::drawContent() {
    parts::addPicture(*this, Assets::layout("giftLogo0000"), kLogoX, kLogoY, 2, "giftLogo");
    addHeading("Om DUDEVAVIDI", kHeadingX, kHeadingY, kBodyWidth);
    double below =
        addParagraphs("brodTxt", kBodyX, kBodyY, kBodyWidth,
                      {"DUDEVAVIDI er landets telefonrådgivning om forgiftninger. Sygeplejersker og læger med særlig "
                       "viden giver råd og hjælp døgnet rundt. " +
                           phoneSentence(),
                       "Det, rådgivningen lærer, bruges til at finde farlige produkter, og de ansvarlige får besked.",
                       "Andre opgaver er forskning i klinisk toksikologi, undervisning, beredskab ved "
                       "forgiftningsulykker og rådgivning af myndigheder.",
                       "Læs mere på hjemmesiden:"}) +
        16;
    addLink("frontBtnExternWide0000", kBodyX, below, std::string(links::kHotlineWebLabel), links::kHotlineWeb);
    addWhenToCall(kHelpX, addCallButton(kHelpX, kHeadingY + 10, kHelpWidth) + 12, kHelpWidth, 20);
    addFundingLine("Pilko Grabsnut er støttet af udlodningsmidler fra ministeriet.");
}
