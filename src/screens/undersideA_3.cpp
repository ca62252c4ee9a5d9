#include "screens/undersideA_3.h"

#include <string>

#include "Links.h"
#include "screens/ScreenParts.h"
#include "screens/info/AdviceTexts.h"

namespace {
constexpr const char* kHeading = "Hvad kan give ætsninger?";
constexpr double kHeadingWidth = 470;
constexpr const char* kWhat =
    "Rens, afløbsrens og olieprodukter som lampeolie kan ætse og irritere mund, spiserør og mavesæk.";
constexpr const char* kWarning = "OBS! Få ikke barnet til at kaste op.";
constexpr const char* kSymbols = "Symbolerne herunder viser, hvilke produkter der kan irritere eller ætse hud og øjne.";

std::string contactText() {
    std::string text = "Slugt noget ætsende? Kontakt altid læge, skadestue eller giftlinjen";
    if (links::hotlinePhoneKnown()) text += ", tlf. " + std::string(links::kHotlinePhone);
    return text + ".";
}
}  // namespace

undersideA_3::undersideA_3()
    : AdvicePage("undersideA_3", 3, {"Indtaget noget ætsende?", advice::kTabPrevent, advice::kTabAccident}) {}

void undersideA_3::drawContent() {
    auto* heading = addHeading("headerTxt", kHeading, kLeftX, 165, kHeadingWidth);
    addParagraphs("brodTxtL", kLeftX, heading->y() + heading->layout().height + 4, kColumnWidth,
                  {kWhat, contactText(), kWarning});
    auto* look = addHeading("headerTxt2", advice::kHeadingLookFor, kRightX, 165, advice::kLookForWidth);
    addParagraphs("brodTxtR", kRightX, look->y() + look->layout().height + 8, kColumnWidth,
                  {advice::kRules2009, kSymbols});
    addSignStrip({"signOldCorrosive0000", "signOldAntiHealth0000", "signNewCorrosive0000", "signNewDanger0000"},
                 "De gamle faresymboler for ætsning", "De nye faresymboler for ætsning");
}
