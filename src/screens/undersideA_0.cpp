#include "screens/undersideA_0.h"

#include "GameText.h"
#include "screens/ScreenParts.h"
#include "screens/info/AdviceTexts.h"

namespace {
constexpr const char* kHeading = N_("Hvad kan give forgiftninger?");
constexpr const char* kMouth = N_("Små børn undersøger verden ved at putte ting i munden.");
constexpr const char* kPoisons = N_(
    "Kemi, medicin, vitaminpiller og cigaretskodder kan give forgiftning, hvis de ikke er gemt væk. Børn spiser også "
    "tit bær "
    "og planter.");
constexpr const char* kSymbols =
    N_("Symbolerne herunder viser, hvilke produkter der kan være giftige. Men ikke alle giftige produkter er mærket.");
}  // namespace

undersideA_0::undersideA_0()
    : AdvicePage("undersideA_0", 0, 0, {kHeading, advice::kTabPrevent, advice::kTabAccident}) {}

void undersideA_0::drawContent() {
    auto* heading = addHeading("headerTxt", tr(kHeading), kLeftX, 165);
    addParagraphs("brodTxtL", kLeftX, heading->y() + heading->layout().height + 4, kColumnWidth,
                  {tr(kMouth), tr(kPoisons)});
    auto* look = addHeading("headerTxt2", tr(advice::kHeadingLookFor), kRightX, 165, advice::kLookForWidth);
    addParagraphs("brodTxtR", kRightX, look->y() + look->layout().height + 8, kColumnWidth,
                  {tr(advice::kRules2009), tr(kSymbols)});
    addSignStrip({"signOldDanger0000", "signOldAntiHealth0000", "signNewVeryPoison0000", "signNewVeryAntiHealth0000",
                  "signNewDanger0000"},
                 tr("De gamle faresymboler for forgiftning"), tr("De nye faresymboler for forgiftning"));
}
