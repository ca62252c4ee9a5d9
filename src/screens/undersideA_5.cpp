#include "screens/undersideA_5.h"

#include <string>

#include "GameText.h"
#include "Links.h"
#include "screens/info/AdviceTexts.h"

namespace {
constexpr const char* kSymptoms[3] = {
    N_("SVIEN OG SMERTER I MUND, SPISERØR ELLER MAVE"),
    N_("ÆTSNINGER I MUND OG HALS ELLER OMKRING MUNDEN"),
    N_("SAVLEN, OG BARNET VIL IKKE SPISE ELLER DRIKKE"),
};
constexpr double kSymptomWidth = 800;
constexpr double kListSize = 20;
constexpr double kRightWidth = 470;
// The call button stands right of the heading, under the tabs.
constexpr double kCallX = 600, kCallWidth = 400;
}  // namespace

undersideA_5::undersideA_5()
    : AdvicePage("undersideA_5", 5, 3, {N_("Hvad kan give ætsninger?"), advice::kTabPrevent, advice::kTabAccident}) {}

void undersideA_5::drawContent() {
    addHeading("headerTxt", tr(advice::kHeadingAccident), kLeftX, 165);
    addLead("subHeaderTxt", tr("Symptomer ved ætsning:"), kLeftX, 220);
    double y = addBulletedList("symptomTxt", kLeftX, 250, kSymptomWidth,
                               {tr(kSymptoms[0]), tr(kSymptoms[1]), tr(kSymptoms[2])}, kListSize);
    addLead("subHeaderTxt2", tr(advice::kHowTo), kLeftX, y + 12);
    const double top = y + 48;
    addBulletedList("brodTxtL", kLeftX, top, kColumnWidth,
                    {tr("Fjern rester fra munden med en finger, og skyl munden med vand."),
                     tr("Giv straks et par mundfulde vand eller mælk at drikke, så stoffet fortyndes – højst ét glas. "
                        "Er det et olieprodukt, så giv hellere lidt mælk, fløde eller flødeis."),
                     tr("Fremkald ikke opkastning. Opkast kan gøre ætsningen værre."),
                     tr("Giv intet at drikke, hvis barnet er sløvt eller ikke vil drikke.")},
                    kListSize);
    y = addBulletedList(
        "brodTxtR", kRightX, top, kRightWidth,
        {tr(advice::kPackaging),
         fillIn(tr("Har barnet slugt noget stærkt ætsende som afløbsrens, så ring {number}. På huden eller i "
                   "øjnene: Skyl med vand, og bliv ved hele vejen til skadestuen."),
                {{"number", links::kEmergencyPhone}})},
        kListSize);
    addWhenToCall(kRightX - (kLeftX - kLeftBulletX), y + 14, kRightWidth + (kLeftX - kLeftBulletX), kListSize);
    addCallButton(kCallX, 144, kCallWidth);
}
