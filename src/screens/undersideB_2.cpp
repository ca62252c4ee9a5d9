#include "screens/undersideB_2.h"

#include <string>

#include "GameText.h"
#include "Links.h"
#include "events/NavigationIds.h"
#include "screens/ScreenParts.h"

namespace {
// The body column; the button follows right under its text.
constexpr double kBodyWidth = 420;

// The numbers to call stand right of the body, where the page has room.
constexpr double kHelpX = 740, kHelpWidth = 264;

std::string phoneSentence() { return fillIn(tr("Ring på {number}."), {{"number", links::kHotlinePhone}}); }
}  // namespace

undersideB_2::undersideB_2() : AboutPage("undersideB_2", nav::kHotlineBack) {}

void undersideB_2::drawContent() {
    parts::addPicture(*this, Assets::layout("giftLogo0000"), kLogoX, kLogoY, 2, "giftLogo");
    addHeading(tr("Om DUDEVAVIDI"), kHeadingX, kHeadingY, kBodyWidth);
    double below =
        addParagraphs(
            "brodTxt", kBodyX, kBodyY, kBodyWidth,
            {tr("DUDEVAVIDI er landets telefonrådgivning om forgiftninger. Sygeplejersker og læger med særlig "
                "viden giver råd og hjælp døgnet rundt. ") +
                 phoneSentence(),
             tr("Det, rådgivningen lærer, bruges til at finde farlige produkter, og de ansvarlige får besked."),
             tr("Andre opgaver er forskning i klinisk toksikologi, undervisning, beredskab ved "
                "forgiftningsulykker og rådgivning af myndigheder."),
             tr("Læs mere på hjemmesiden:")}) +
        16;
    addLink("frontBtnExternWide0000", kBodyX, below, std::string(links::kHotlineWebLabel), links::kHotlineWeb);
    addWhenToCall(kHelpX, addCallButton(kHelpX, kHeadingY + 10, kHelpWidth) + 12, kHelpWidth, 20);
    addFundingLine(tr("Pilko Grabsnut er støttet af udlodningsmidler fra ministeriet."));
}
