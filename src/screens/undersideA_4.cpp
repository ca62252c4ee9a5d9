#include "screens/undersideA_4.h"

#include "screens/info/AdviceTexts.h"

undersideA_4::undersideA_4()
    : AdvicePage("undersideA_4", 4, 3, {"Hvad kan give ætsninger?", advice::kTabPrevent, advice::kTabAccident}) {}

void undersideA_4::drawContent() {
    addHeading("headerTxt", advice::kTabPrevent, kLeftX, 165);
    addLead("leadTxt", advice::kLeadPrevent, kLeftX, 216, kRightX + kColumnWidth - kLeftX);
    addBulletedColumn("brodTxtL", kLeftX, kColumnWidth, {255, 327, 448},
                      {advice::kReadLabel, advice::kOutOfReach, advice::kOwnPackaging});
    addBulletedColumn(
        "brodTxtR", kRightX, kColumnWidth, {255, 375, 447, 495},
        {"Hæld aldrig kemi over i sodavandsflasker, kopper eller glas – så drikker ingen det ved et uheld.",
         advice::kClosed, advice::kNeedless, "Tænk på både mennesker og miljø."});
}
