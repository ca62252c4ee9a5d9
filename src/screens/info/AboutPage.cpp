#include "screens/info/AboutPage.h"

#include "Constants.h"
#include "GameText.h"
#include "events/NavigationEvent.h"
#include "screens/ScreenParts.h"

namespace {
constexpr double kHeadingSize = 42;
constexpr double kBodySize = 24;
constexpr double kLinkLabelSize = 12;
constexpr double kLinkLabelShift = -10;
constexpr double kFundingSize = 26;
// Paragraphs stand a little further apart than lines, less than a blank line.
constexpr double kParagraphGap = 12;
// A field clips what it draws to its box: leave room below the last line for descenders.
constexpr double kDescenderRoom = 8;
// The small link button's face ends above its shadow: two label lines sit a little higher.
constexpr double kSmallLinkLabelLift = 2;
// The middle of the face left of the divider, where the two label lines are centred.
constexpr double kSmallLinkFaceCentre = 34;
constexpr const char* kLeavingForBrowser = N_("Siden åbner i din browser, uden for spillet.");
}  // namespace

void AboutPage::draw() {
    parts::addBackdrop(*this);
    drawContent();
    backBtn = parts::addButton(*this, "backBtn", Assets::layout("backBtn0000"), 18, 16);
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
}

void AboutPage::onButton(engine::Event& e) {
    if (e.target() == backBtn) {
        raiseChangeScreen(*this, backId_);
        return;
    }
    for (const auto& [button, url] : links_) {
        if (e.target() == button) {
            openOutside(url, tr(kLeavingForBrowser));
            return;
        }
    }
    if (auto* b = dynamic_cast<engine::Button*>(e.target())) onOtherButton(b);
}

engine::TextField* AboutPage::addHeading(const std::string& text, double x, double y, double width) {
    auto* t = parts::addText(*this, "headerTxt", text, x, y, width, 0, kHeadingSize, parts::kGreen);
    t->setRole(engine::TextRole::Heading);
    t->setSize(width, t->layout().height + kDescenderRoom);
    return t;
}

double AboutPage::addParagraphs(const std::string& name, double x, double y, double width,
                                const std::vector<std::string>& paragraphs) {
    double bottom = y;
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        auto* t =
            parts::addText(*this, name + std::to_string(i), paragraphs[i], x, y, width, 0, kBodySize, parts::kPlum);
        t->setSize(width, t->layout().height + kDescenderRoom);
        bottom = y + t->layout().height;
        y = bottom + kParagraphGap;
    }
    return bottom;
}

engine::Button* AboutPage::addLink(const char* frame, double x, double y, const std::string& label,
                                   std::string_view url) {
    auto* b = parts::addButton(*this, frame, Assets::layout(frame), x, y, label, kLinkLabelSize, parts::kLilac,
                               kLinkLabelShift);
    if (std::string_view(frame) == "frontBtnExternSmall0000") {
        // Its two lines stand left of the divider and above the shadow.
        engine::Rect area = b->textBounds();
        area.y -= kSmallLinkLabelLift;
        area.width = 2 * (kSmallLinkFaceCentre - area.x);
        b->setTextBounds(area);
    }
    b->setLinkAddress(std::string(url));
    links_.emplace_back(b, std::string(url));
    return b;
}

engine::TextField* AboutPage::addFundingLine(const std::string& text) {
    auto* t =
        parts::addText(*this, "fundingTxt", text, 0, kFundingY, Constants::STAGE_WIDTH, 0, kFundingSize, parts::kGreen);
    t->setSize(Constants::STAGE_WIDTH, t->layout().height + kDescenderRoom);
    t->setAlign(engine::HAlign::Center, engine::VAlign::Top);
    return t;
}
