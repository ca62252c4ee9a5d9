#include "screens/InfoPage.h"

#include <algorithm>
#include <string>

#include "GameText.h"
#include "Links.h"
#include "engine/Button.h"
#include "screens/ParentGate.h"
#include "screens/ScreenParts.h"

namespace {
constexpr double kCallLeadSize = 24;
// The number stands right of the telephone drawn at the button's left end.
constexpr double kCallNumberSize = 36.0 / 2;  // in the units of a double-size button
constexpr double kCallPhoneWidth = 44;        // likewise
constexpr double kBulletIndent = 20;
constexpr double kGap = 8;
constexpr double kBulletSize = 12;
constexpr double kDescenderRoom = 8;
const char* const kEmergencySigns[] = {N_("har svært ved at trække vejret"), N_("er sløvt eller bevidstløst"),
                                       N_("får kramper")};
}  // namespace

void InfoPage::build() {
    if (screenDrawn) return;
    setVisible(false);
    draw();
    screenDrawn = true;
}

void InfoPage::initialize() {
    build();
    setVisible(true);
}

void InfoPage::disposeTemporarily() {
    if (gate_) gate_->close();
    Screen::disposeTemporarily();
}

const ParentGate* InfoPage::openGate() const { return gate_ && gate_->isOpen() ? gate_ : nullptr; }

void InfoPage::openOutside(const std::string& address, const std::string& purpose) {
    if (!gate_) gate_ = add<ParentGate>();
    gate_->open(address, purpose);
}

double InfoPage::addCallButton(double x, double y, double width) {
    auto* lead = parts::addText(*this, "callLeadTxt", tr("Giftlinjen – døgnet rundt:"), x, y, width, 0, kCallLeadSize,
                                parts::kGreen);
    lead->setAlign(engine::HAlign::Center, engine::VAlign::Top);
    lead->setSize(width, lead->layout().height + kDescenderRoom);
    y += lead->layout().height + kGap;
    const engine::Frame& frame = Assets::layout("callBtn0000");
    const double scale = std::min(2.0, width / frame.width());
    auto* b = parts::addButton(*this, "callHotlineBtn", frame, x + (width - scale * frame.width()) / 2, y,
                               std::string(links::kHotlinePhone), kCallNumberSize, 0xFFFFFF, 0, scale);
    engine::Rect area = b->textBounds();
    area.x += kCallPhoneWidth;
    area.width -= kCallPhoneWidth;
    b->setTextBounds(area);
    b->setLinkAddress(links::hotlineTel());
    b->addEventListener(engine::event_type::kTriggered, [this](engine::Event&) {
        // The number stays on one line.
        std::string number(links::kHotlinePhone);
        for (std::size_t at = number.find(' '); at != std::string::npos; at = number.find(' ', at))
            number.replace(at, 1, "\u00A0");
        openOutside(links::hotlineTel(),
                    fillIn(tr("Svar rigtigt, så ringer du op til Giftlinjen på {number}."), {{"number", number}}));
    });
    return y + scale * frame.height();
}

double InfoPage::addWhenToCall(double x, double y, double width, double size) {
    auto fit = [](engine::TextField* t) { t->setSize(t->boxWidth(), t->layout().height + kDescenderRoom); };
    auto* wait = parts::addText(*this, "dontWaitTxt",
                                tr("Vent ikke på symptomer – de kan komme timer senere. Ring, også når barnet virker "
                                   "rask, og hav emballagen ved hånden."),
                                x, y, width, 0, size, parts::kPlum);
    fit(wait);
    y += wait->layout().height + kGap;
    auto* lead = parts::addText(*this, "emergencyTxt",
                                fillIn(tr("Ring {number} med det samme, og giv førstehjælp, hvis barnet:"),
                                       {{"number", links::kEmergencyPhone}}),
                                x, y, width, 0, size, parts::kGreen);
    fit(lead);
    y += lead->layout().height + 2;
    int i = 0;
    for (const char* sign : kEmergencySigns) {
        auto* t = parts::addText(*this, "emergencyTxt" + std::to_string(i++), tr(sign), x + kBulletIndent, y,
                                 width - kBulletIndent, 0, size, parts::kPlum);
        t->setRole(engine::TextRole::ListItem);
        fit(t);
        engine::TextLayout l = t->layout();
        parts::addPicture(*this, Assets::layout("dot0000"), x, y + (l.lineHeight - kBulletSize) / 2, 1);
        y += l.height;
    }
    return y;
}
