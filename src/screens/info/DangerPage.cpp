#include "screens/info/DangerPage.h"

#include "GameText.h"
#include "screens/ScreenParts.h"

namespace {
constexpr double kListSize = 20;
constexpr double kHeadingSize = 32;
// The picture stands under the left column's texts, in its middle.
constexpr double kPictureSize = 160, kPictureBottom = 750;
constexpr double kRightWidth = 470;
}  // namespace

const std::vector<const char*>& DangerPage::tabLabels() {
    static const std::vector<const char*> labels = {N_("Batterier"), N_("Vaskekapsler"), N_("Nikotin"),
                                                    N_("Planter og bær")};
    return labels;
}

DangerPage::DangerPage(int page, DangerTopic topic)
    : AdvicePage("undersideA_" + std::to_string(page), page, kFirstPage, tabLabels()), topic_(std::move(topic)) {}

void DangerPage::drawContent() {
    parts::addPicture(*this, Assets::layout(topic_.picture), kLeftX + (kColumnWidth - kPictureSize) / 2,
                      kPictureBottom - kPictureSize, 2, "dangerPicture");
    auto* heading = addHeading("headerTxt", topic_.heading, kLeftX, 160);
    heading->setFontSize(kHeadingSize);
    heading->setSize(heading->boxWidth(), heading->layout().height + 8);
    double y = heading->y() + heading->layout().height + 12;
    y = addParagraphs("dangerTxt", kLeftX, y, kColumnWidth, {topic_.danger}, kListSize) + 12;
    addLead("subHeaderTxt", tr("Sådan forebygger du:"), kLeftX, y);
    addBulletedList("preventTxt", kLeftX, y + 34, kColumnWidth, topic_.prevent, kListSize);

    y = addCallButton(kRightX, 148, kRightWidth) + 6;
    addLead("subHeaderTxt2", tr("Hvis uheldet er ude:"), kRightX, y);
    y = addBulletedList("brodTxtR", kRightX, y + 34, kRightWidth, topic_.whatToDo, kListSize);
    addWhenToCall(kRightX - (kLeftX - kLeftBulletX), y + 12, kRightWidth + (kLeftX - kLeftBulletX), kListSize);
}
