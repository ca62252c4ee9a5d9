/*
 * Stacks the symptoms as three bulleted lines and puts the first aid in two columns under them.
 * All heights are fixed, so the blocks keep their distance only while the texts keep their number
 * of lines. The emergency number comes from links and is joined into its sentence at run time.
 */
#include "screens/undersideA_5.h"

#include <string>

#include "Links.h"
#include "screens/info/AdviceTexts.h"

namespace {
constexpr const char* kSymptoms[3] = {
    "SVIEN OG SMERTER I MUND, SPISERØR ELLER MAVE",
    "ÆTSNINGER I MUND OG HALS ELLER OMKRING MUNDEN",
    "SAVLEN, OG BARNET VIL IKKE SPISE ELLER DRIKKE",
};
// The symptom lines are 24 units apart, which leaves no room for a second row, so each text must
// fit within this width.
constexpr double kSymptomWidth = 800;
}  // namespace

undersideA_5::undersideA_5()
    : AdvicePage("undersideA_5", 5, {"Hvad kan give ætsninger?", advice::kTabPrevent, advice::kTabAccident}) {}

void undersideA_5::drawContent() {
    addHeading("headerTxt", advice::kHeadingAccident, kLeftX, 165);
    addLead("subHeaderTxt", "Symptomer ved ætsning:", kLeftX, 220);
    // The symptom lines stand closer than body lines: capitals need no room for descenders.
    addBulletedColumn("symptomTxt", kLeftX, kSymptomWidth, {257, 281, 305}, {kSymptoms[0], kSymptoms[1], kSymptoms[2]});
    // The last symptom starts at 305, so this heading leaves 35 units for it.
    addLead("subHeaderTxt2", advice::kHowTo, kLeftX, 340);
    addBulletedColumn("brodTxtL", kLeftX, kColumnWidth, {377, 448, 549},
                      {"Fjern rester fra munden med en finger, og skyl munden med vand.",
                       "Giv et par mundfulde vand eller mælk at drikke, så stoffet fortyndes. Ring så til giftlinjen.",
                       "Fremkald ikke opkastning. Opkast kan gøre ætsningen værre."});
    addBulletedColumn("brodTxtR", kRightX, kColumnWidth, {377, 449},
                      {advice::kPackaging, "Ring " + std::string(links::kEmergencyPhone) +
                                               " eller kør på skadestuen – og bliv ved med at skylle huden med vand "
                                               "hele vejen."});
}
