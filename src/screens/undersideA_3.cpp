#include "screens/undersideA_3.h"

#include <string>

#include "Links.h"
#include "screens/ScreenParts.h"
#include "screens/info/AdviceTexts.h"

namespace {
constexpr const char* kHeading = "Hvad kan give ætsninger?";
constexpr double kHeadingWidth = 470;
constexpr const char* kWhat =
    "Rengøringsmidler og anden kemi kan ætse og irritere mund, spiserør og mavesæk. Afløbsrens er særlig farligt. "
    "Olieprodukter som benzin, tændvæske, lampeolie, terpentin og petroleum ætser ikke, men er farlige i lungerne.";
constexpr const char* kWarning = "OBS! Fremkald ikke opkastning. Stoffet kan ætse igen på vej op.";
// The long first paragraph takes the room of a lower sign strip.
constexpr double kLowSignY = 580;
constexpr const char* kSymbols = "Symbolerne herunder viser, hvilke produkter der kan irritere eller ætse hud og øjne.";

std::string contactText() {
    return "Slugt noget ætsende? Ring altid til Giftlinjen på " + std::string(links::kHotlinePhone) +
           ", eller kontakt læge eller skadestue.";
}
}  // namespace

undersideA_3::undersideA_3()
    : AdvicePage("undersideA_3", 3, 3, {"Indtaget noget ætsende?", advice::kTabPrevent, advice::kTabAccident}) {}

void undersideA_3::drawContent() {
    auto* heading = addHeading("headerTxt", kHeading, kLeftX, 165, kHeadingWidth);
    // The long first paragraph needs a smaller size and a lower sign strip; the call for help
    // follows the labelling in the right column.
    addParagraphs("brodTxtL", kLeftX, heading->y() + heading->layout().height + 4, kColumnWidth, {kWhat, kWarning},
                  kSmallBodySize);
    auto* look = addHeading("headerTxt2", advice::kHeadingLookFor, kRightX, 165, advice::kLookForWidth);
    addParagraphs("brodTxtR", kRightX, look->y() + look->layout().height + 8, kColumnWidth,
                  {advice::kRules2009, kSymbols, contactText()}, kSmallBodySize);
    addSignStrip({"signOldCorrosive0000", "signOldAntiHealth0000", "signNewCorrosive0000", "signNewDanger0000"},
                 "De gamle faresymboler for ætsning", "De nye faresymboler for ætsning", kLowSignY);
}
