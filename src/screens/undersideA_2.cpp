/*
 * Shows the symptoms as one line of capitals and the first aid as two bulleted columns. The
 * symptom bullets are separate pictures at fixed x positions, kept with the line in public
 * members. Phone numbers come from links, so the sentences that hold them are joined at run time.
 */
#include "screens/undersideA_2.h"

#include <string>

#include "Links.h"
#include "screens/ScreenParts.h"
#include "screens/info/AdviceTexts.h"

namespace {
// One line that never wraps; each run of eleven spaces leaves room for the next symptom's bullet.
constexpr const char* kSymptoms = "OPKAST           OMTÅGETHED           ÅNDEDRÆTSBESVÆR           EVT. KRAMPER";
constexpr double kSymptomX = 66;
// Each x belongs to one word of kSymptoms as it is drawn. Changing a word, the runs of spaces or
// the font shifts the words but not these, so they have to be set anew together. The first bullet
// is at 50, which is 16 units before the text at kSymptomX.
constexpr double kSymptomBulletX[4] = {50, 201, 452, 774};

// The number is added when links knows one; otherwise the sentence ends right after the name, and
// the reader never meets a "tlf." with nothing behind it.
std::string contactText() {
    std::string line = "Kontakt læge, skadestue eller\ngiftlinjen DUDEVAVIDI";
    if (links::hotlinePhoneKnown()) line += ", tlf. " + std::string(links::kHotlinePhone);
    return line + ".";
}
}  // namespace

undersideA_2::undersideA_2()
    : AdvicePage("undersideA_2", 2, {"Hvad kan give forgiftninger?", advice::kTabPrevent, advice::kTabAccident}) {}

void undersideA_2::drawContent() {
    addHeading("headerTxt", advice::kHeadingAccident, kLeftX, 165);
    addLead("subHeaderTxt", "Symptomer ved forgiftning:", kLeftX, 220);
    // The ring of "Å" needs a little room under the sub-heading.
    symptomTxt = addLead("symptomTxt", kSymptoms, kSymptomX, 254, 8000);
    symptomTxt->setColor(parts::kPlum);
    for (double x : kSymptomBulletX) symptomBullets.push_back(addBullet(x, 261));
    addLead("subHeaderTxt2", advice::kHowTo, kLeftX, 310);
    addBulletedColumn("brodTxtL", kLeftX, kColumnWidth, {347, 419, 547, 619},
                      {"Fjern rester fra munden med en finger, og skyl munden med vand.",
                       "Ætsende stoffer som afløbsrens: Giv straks et par mundfulde vand eller mælk at drikke, så "
                       "stoffet fortyndes.",
                       "Giv intet at drikke, hvis barnet er sløvt eller ikke vil drikke.",
                       "Fremkald ikke opkastning. Opkast kan ætse spiserøret igen på vej op, og olieprodukter kan "
                       "komme ned i lungerne."});
    addBulletedColumn("brodTxtR", kRightX, kColumnWidth, {347, 505, 577, 649, 691},
                      {"Olieprodukter som lampeolie, tændvæske og terpentin: Giv intet at drikke, og ring straks. "
                       "Faren er lungerne: Hoste og åndedrætsbesvær er faretegn.",
                       contactText(), advice::kPackaging,
                       "Ring " + std::string(links::kEmergencyPhone) + ", hvis barnet får det værre.",
                       "Læg et bevidstløst barn i stabilt sideleje, og ring " + std::string(links::kEmergencyPhone) +
                           "."});
}
