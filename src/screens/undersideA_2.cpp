#include "screens/undersideA_2.h"

#include <string>

#include "GameText.h"
#include "Links.h"
#include "screens/ScreenParts.h"
#include "screens/info/AdviceTexts.h"

namespace {
// One line that never wraps; each run of eleven spaces leaves room for the next symptom's bullet.
constexpr const char* kSymptoms = N_("OPKAST           OMTÅGETHED           ÅNDEDRÆTSBESVÆR           EVT. KRAMPER");
constexpr double kSymptomX = 66;
constexpr const char* kSymptomRun = "           ";
constexpr double kSymptomGap = 4;  // between a bullet and its symptom
// What to do takes both columns below the symptoms; the numbers to call end the right one.
constexpr double kListSize = 20;
constexpr double kListTop = 340;
constexpr double kRightWidth = 470;
// The call button stands right of the heading, under the tabs.
constexpr double kCallX = 600, kCallWidth = 400;
}  // namespace

undersideA_2::undersideA_2()
    : AdvicePage("undersideA_2", 2, 0,
                 {N_("Hvad kan give forgiftninger?"), advice::kTabPrevent, advice::kTabAccident}) {}

void undersideA_2::drawContent() {
    addHeading("headerTxt", tr(advice::kHeadingAccident), kLeftX, 165);
    addLead("subHeaderTxt", tr("Symptomer ved forgiftning:"), kLeftX, 224);
    // The ring of "Å" needs a little room under the sub-heading, and the line stands clear of
    // the call button above its right end.
    symptomTxt = addLead("symptomTxt", tr(kSymptoms), kSymptomX, 266, 8000);
    symptomTxt->setColor(parts::kPlum);
    // Each bullet stands just before its symptom, wherever a language's words before it end.
    const std::string& line = symptomTxt->text();
    const std::string run = kSymptomRun;
    symptomBullets.push_back(addBullet(kSymptomX - kSymptomGap - kBulletSize, 266 + kBulletToLine));
    for (size_t at = line.find(run); at != std::string::npos; at = line.find(run, at + run.size())) {
        const double end =
            kSymptomX + symptomTxt->font()->measure(line.substr(0, at + run.size()), symptomTxt->fontSize());
        symptomBullets.push_back(addBullet(end - kSymptomGap - kBulletSize, 266 + kBulletToLine));
    }
    addLead("subHeaderTxt2", tr(advice::kHowTo), kLeftX, 306);
    addBulletedList(
        "brodTxtL", kLeftX, kListTop, kColumnWidth,
        {tr("Fjern rester fra munden med en finger, og skyl munden med vand."),
         tr("Ætsende stoffer som afløbsrens: Giv straks et par mundfulde vand eller mælk, så stoffet "
            "fortyndes – højst ét glas."),
         tr("Olieprodukter som lampeolie, tændvæske og terpentin: Giv et par skefulde mælk, fløde eller "
            "flødeis. Kør til skadestuen, hvis barnet inden for 4–6 timer kaster op, hoster, får feber "
            "eller bliver sløvt – eller har slugt mere end en slurk."),
         tr("Fremkald ikke opkastning, og giv intet at drikke, hvis barnet er sløvt eller ikke vil drikke.")},
        kListSize);
    double y = addBulletedList(
        "brodTxtR", kRightX, kListTop, kRightWidth,
        {tr("I øjnene: Skyl i 10–15 minutter med en blød stråle lunkent vand fra et rent glas. Hold øjet åbent, og "
            "tag kontaktlinser ud."),
         tr("På huden: Skyl med rigeligt vand, vask med sæbe, og skyl godt igen.")},
        kListSize);
    addWhenToCall(kRightX - (kLeftX - kLeftBulletX), y + 14, kRightWidth + (kLeftX - kLeftBulletX), kListSize);
    addCallButton(kCallX, 144, kCallWidth);
}
