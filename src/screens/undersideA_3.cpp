#include "screens/undersideA_3.h"

#include <string>

#include "GameText.h"
#include "Links.h"
#include "screens/ScreenParts.h"
#include "screens/info/AdviceTexts.h"

namespace {
constexpr const char* kHeading = N_("Hvad kan give ætsninger?");
constexpr double kHeadingWidth = 470;
constexpr const char* kWhat =
    N_("Rengøringsmidler og anden kemi kan ætse og irritere mund, spiserør og mavesæk. Afløbsrens er særlig farligt. "
       "Olieprodukter som benzin, tændvæske, lampeolie, terpentin og petroleum ætser ikke, men er farlige i lungerne.");
constexpr const char* kWarning = N_("OBS! Fremkald ikke opkastning. Stoffet kan ætse igen på vej op.");
// The long first paragraph takes the room of a lower sign strip.
constexpr double kLowSignY = 580;
constexpr const char* kSymbols =
    N_("Symbolerne herunder viser, hvilke produkter der kan irritere eller ætse hud og øjne.");

std::string contactText() {
    return fillIn(tr("Slugt noget ætsende? Ring altid til Giftlinjen på {number}, eller kontakt læge eller skadestue."),
                  {{"number", links::kHotlinePhone}});
}
}  // namespace

undersideA_3::undersideA_3()
    : AdvicePage("undersideA_3", 3, 3, {N_("Indtaget noget ætsende?"), advice::kTabPrevent, advice::kTabAccident}) {}

void undersideA_3::drawContent() {
    auto* heading = addHeading("headerTxt", tr(kHeading), kLeftX, 165, kHeadingWidth);
    // The long first paragraph needs a smaller size and a lower sign strip; the call for help
    // follows the labelling in the right column.
    addParagraphs("brodTxtL", kLeftX, heading->y() + heading->layout().height + 4, kColumnWidth,
                  {tr(kWhat), tr(kWarning)}, kSmallBodySize);
    auto* look = addHeading("headerTxt2", tr(advice::kHeadingLookFor), kRightX, 165, advice::kLookForWidth);
    addParagraphs("brodTxtR", kRightX, look->y() + look->layout().height + 8, kColumnWidth,
                  {tr(advice::kRules2009), tr(kSymbols), contactText()}, kSmallBodySize);
    addSignStrip({"signOldCorrosive0000", "signOldAntiHealth0000", "signNewCorrosive0000", "signNewDanger0000"},
                 tr("De gamle faresymboler for ætsning"), tr("De nye faresymboler for ætsning"), kLowSignY);
}
