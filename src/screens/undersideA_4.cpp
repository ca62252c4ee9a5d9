#include "screens/undersideA_4.h"

#include "GameText.h"
#include "screens/info/AdviceTexts.h"

undersideA_4::undersideA_4()
    : AdvicePage("undersideA_4", 4, 3, {N_("Hvad kan give ætsninger?"), advice::kTabPrevent, advice::kTabAccident}) {}

void undersideA_4::drawContent() {
    addHeading("headerTxt", tr(advice::kTabPrevent), kLeftX, 165);
    addLead("leadTxt", tr(advice::kLeadPrevent), kLeftX, 216, kRightX + kColumnWidth - kLeftX);
    addBulletedColumn("brodTxtL", kLeftX, kColumnWidth, {255, 327, 448},
                      {tr(advice::kReadLabel), tr(advice::kOutOfReach), tr(advice::kOwnPackaging)});
    addBulletedColumn(
        "brodTxtR", kRightX, kColumnWidth, {255, 375, 447, 495},
        {tr("Hæld aldrig kemi over i sodavandsflasker, kopper eller glas – så drikker ingen det ved et uheld."),
         tr(advice::kClosed), tr(advice::kNeedless), tr("Tænk på både mennesker og miljø.")});
}
