#include "screens/undersideA_2.h"

#include <string>

#include "Links.h"
#include "screens/ScreenParts.h"
#include "screens/info/AdviceTexts.h"

namespace {
// One line that never wraps; each run of eleven spaces leaves room for the next symptom's bullet.
constexpr const char* kSymptoms = "OPKAST           OMTÅGETHED           KORTÅNDET           EVT. KRAMPER";
constexpr double kSymptomX = 66;
constexpr double kSymptomBulletX[4] = {50, 201, 452, 662};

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
    symptomTxt = addLead("symptomTxt", kSymptoms, kSymptomX, 250, 8000);
    symptomTxt->setColor(parts::kPlum);
    for (double x : kSymptomBulletX) symptomBullets.push_back(addBullet(x, 257));
    addLead("subHeaderTxt2", advice::kHowTo, kLeftX, 310);
    addBulletedColumn("brodTxtL", kLeftX, kColumnWidth, {347, 442, 538, 610},
                      {"Fjern rester fra munden med en finger. Skyl munden, og giv ét glas mælk eller vand – aldrig "
                       "mere.",
                       "Ved ætsende eller irriterende stoffer er det vigtigt straks at give noget at drikke – højst ét "
                       "glas.",
                       "Giv intet at drikke, hvis barnet er sløvt eller ikke vil drikke.",
                       "Få kun barnet til at kaste op, hvis det har taget noget stærkt giftigt, og lægen eller "
                       "giftlinjen siger, at det er sikkert. Aldrig efter ætsende stoffer eller olieprodukter."});
    addBulletedColumn(
        "brodTxtR", kRightX, kColumnWidth, {347, 419, 490, 562, 610},
        {"Olieprodukter som lampeolie: Giv lidt mælk eller is.", contactText(), advice::kPackaging,
         "Ring " + std::string(links::kEmergencyPhone) + ", hvis barnet får det værre.",
         "Læg et bevidstløst barn i stabilt sideleje, og ring " + std::string(links::kEmergencyPhone) + "."});
}
