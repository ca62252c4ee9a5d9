#include "screens/undersideA_1.h"

#include "GameText.h"
#include "screens/info/AdviceTexts.h"

namespace {
// The lead line's width is worked out from this too, so the line and the right column end at the
// same edge.
constexpr double kRightWidth = 460;
}  // namespace

undersideA_1::undersideA_1()
    : AdvicePage("undersideA_1", 1, 0,
                 {N_("Hvad kan give forgiftninger?"), advice::kTabPrevent, advice::kTabAccident}) {}

void undersideA_1::drawContent() {
    addHeading("headerTxt", tr(advice::kTabPrevent), kLeftX, 165);
    // The lead line introduces both columns and runs across them.
    addLead("leadTxt", tr(advice::kLeadPrevent), kLeftX, 216, kRightX + kRightWidth - kLeftX);
    addBulletedColumn(
        "brodTxtL", kLeftX, kColumnWidth, {255, 327, 448, 543, 663},
        {tr(advice::kReadLabel), tr(advice::kOutOfReach), tr(advice::kOwnPackaging),
         tr("Hæld aldrig kemi over i fx sodavandsflasker. Børn kan tro, det er noget at spise eller drikke."),
         tr(advice::kClosed)});
    addBulletedColumn("brodTxtR", kRightX, kRightWidth, {255, 303, 375, 422, 495, 615, 688},
                      {tr(advice::kNeedless), tr("Tøm askebægret, når du forlader rummet. Lad ikke skodder ligge."),
                       tr("Hold medicin i et aflåst medicinskab."),
                       tr("Lad aldrig medicin ligge fremme – heller ikke til et sygt familiemedlem."),
                       tr("Gem vitaminpiller i et skab med lås eller børnesikring. Vælg børnesikret låg, men gem dem "
                          "alligevel."),
                       tr("Hav kun medicin i medicinskabet – intet andet, der kan friste et barn."),
                       tr("Bed familie, dagplejer og andre om også at gemme deres medicin.")});
}
