#include "screens/info/AdvicePage.h"

#include <algorithm>

#include "Constants.h"
#include "GameText.h"
#include "engine/Engine.h"
#include "events/NavigationEvent.h"
#include "events/NavigationIds.h"
#include "screens/ScreenParts.h"

namespace {
// The tabs start right of the back button and end on the panel; their labels take up to two lines.
// A row of three uses the wide tabs, a row of four the narrow ones.
constexpr double kTabsLeft = 120, kTabsRight = 1014;
constexpr double kTabY = 60;
constexpr double kTabLabelSize = 12;
constexpr engine::Color kOwnTabLabel = 0x7E247B;
constexpr double kPanelY = 140;
constexpr double kHeadingSize = 42;
constexpr double kCaptionSize = 22;
constexpr double kParagraphGap = 10;
constexpr double kSignX[5] = {70, 205, 365, 500, 635};
constexpr double kOldCaptionX = 72, kNewCaptionX = 367;
// The old caption stops short of the new one, which begins over the third sign.
constexpr double kOldCaptionWidth = 290, kNewCaptionWidth = 420;
constexpr double kCaptionAbove = 30;

// A field as tall as its text, with room below the last line for descenders, which reach a
// little beyond the line (a field clips what it draws to its box).
constexpr double kDescenderRoom = 8;
void fitHeight(engine::TextField* t) { t->setSize(t->boxWidth(), t->layout().height + kDescenderRoom); }
}  // namespace

AdvicePage::AdvicePage(std::string className, int page, int firstOfGroup, std::vector<const char*> tabLabels)
    : InfoPage(std::move(className)), page_(page), firstOfGroup_(firstOfGroup), tabLabels_(std::move(tabLabels)) {}

void AdvicePage::draw() {
    parts::addBackdrop(*this);
    auto* panel = add<engine::Quad>(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT - kPanelY, parts::kBackdropGreen);
    panel->setName("contentBg");
    panel->setPosition(0, kPanelY);
    const int own = page_ - firstOfGroup_;
    const int count = tabCount();
    const std::string art = count > 3 ? "faneBtnSmall" : "faneBtn";
    const double width = 2 * Assets::layout(art + "0000").width();
    const double step = count > 1 ? (kTabsRight - kTabsLeft - width) / (count - 1) : 0;
    for (int i = 0; i < count; ++i) {
        bool isOwn = i == own;
        const std::string frame = art + (isOwn ? "0000" : "0001");
        auto* tab = parts::addButton(*this, frame, Assets::layout(frame), kTabsLeft + step * i, kTabY,
                                     tr(tabLabels_[static_cast<size_t>(i)]), kTabLabelSize,
                                     isOwn ? kOwnTabLabel : parts::kGreen);
        // The longer labels take two lines of the tab.
        tab->labelField().setWrap(true);
        tabs_.push_back(tab);
    }
    drawContent();
    backBtn = parts::addButton(*this, "backBtn", Assets::layout("backBtn0000"), 18, 16);
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
}

void AdvicePage::initialize() {
    InfoPage::initialize();
    if (!signs_.empty()) animSigns();
}

void AdvicePage::onButton(engine::Event& e) {
    if (e.target() == backBtn) {
        leave(nav::backFromPage(page_));
        return;
    }
    for (int i = 0; i < tabCount(); ++i) {
        if (e.target() != tabs_[static_cast<size_t>(i)] || firstOfGroup_ + i == page_) continue;
        leave(nav::pageTab(firstOfGroup_ + i, page_));
    }
}

// The router shows the next page while the id is raised; the signs are cleared afterwards so
// that the next showing of this page starts from empty.
void AdvicePage::leave(const std::string& id) {
    raiseChangeScreen(*this, id);
    resetScene();
}

void AdvicePage::animSigns() {
    resetScene();
    auto& juggler = engine::Engine::current().juggler();
    for (size_t k = 0; k < signs_.size(); ++k)
        juggler.tween(signs_[k], kSignFade).delay(kSignFade * static_cast<double>(k)).fadeTo(1);
}

void AdvicePage::resetScene() {
    auto& juggler = engine::Engine::current().juggler();
    for (engine::Picture* s : signs_) {
        // A fade still waiting for its delay would otherwise start on the next showing.
        juggler.removeTweens(s);
        s->setAlpha(0);
    }
}

engine::TextField* AdvicePage::addHeading(const std::string& name, const std::string& text, double x, double y,
                                          double width) {
    auto* t = parts::addText(*this, name, text, x, y, width, 0, kHeadingSize, parts::kGreen);
    t->setRole(engine::TextRole::Heading);
    fitHeight(t);
    return t;
}

engine::TextField* AdvicePage::addLead(const std::string& name, const std::string& text, double x, double y,
                                       double width) {
    auto* t = parts::addText(*this, name, text, x, y, width, 0, kBodySize, parts::kGreen);
    fitHeight(t);
    return t;
}

engine::TextField* AdvicePage::addBody(const std::string& name, const std::string& text, double x, double y,
                                       double width, double size) {
    auto* t = parts::addText(*this, name, text, x, y, width, 0, size, parts::kPlum);
    fitHeight(t);
    return t;
}

engine::Picture* AdvicePage::addBullet(double x, double y) {
    return parts::addPicture(*this, Assets::layout("dot0000"), x, y, 1);
}

void AdvicePage::addBulletedColumn(const std::string& name, double x, double width, const std::vector<double>& bullets,
                                   const std::vector<std::string>& paragraphs) {
    const double bulletX = x - (kLeftX - kLeftBulletX);
    const size_t first = bulleted_.size();
    double below = 0;  // where the paragraph before ends
    for (size_t i = 0; i < paragraphs.size() && i < bullets.size(); ++i) {
        // A paragraph that a language makes longer pushes the rest of its column down.
        const double bullet = std::max(bullets[i], below + kParagraphGap + kBulletToLine);
        const double top = bullet - kBulletToLine;
        auto* t = addBody(name + std::to_string(i), paragraphs[i], x, top, width);
        t->setRole(engine::TextRole::ListItem);
        bulleted_.push_back({t, addBullet(bulletX, bullet), 0});
        if (i > 0) bulleted_[first + i - 1].nextTop = top;
        below = top + t->layout().height;
    }
}

double AdvicePage::addBulletedList(const std::string& name, double x, double y, double width,
                                   const std::vector<std::string>& paragraphs, double size) {
    const double bulletX = x - (kLeftX - kLeftBulletX);
    const size_t first = bulleted_.size();
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        auto* t = addBody(name + std::to_string(i), paragraphs[i], x, y, width, size);
        bulleted_.push_back({t, addBullet(bulletX, y + (t->layout().lineHeight - kBulletSize) / 2), 0});
        y += t->layout().height + kParagraphGap;
        if (i > 0) bulleted_[first + i - 1].nextTop = t->y();
    }
    return y - kParagraphGap;
}

double AdvicePage::addParagraphs(const std::string& name, double x, double y, double width,
                                 const std::vector<std::string>& paragraphs, double size) {
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        auto* t = addBody(name + std::to_string(i), paragraphs[i], x, y, width, size);
        y += t->layout().height + kParagraphGap;
    }
    return y - kParagraphGap;
}

void AdvicePage::addSignStrip(const std::vector<const char*>& frames, const std::string& oldCaption,
                              const std::string& newCaption, double y) {
    for (size_t k = 0; k < frames.size() && k < 5; ++k) {
        auto* sign = parts::addPicture(*this, Assets::layout(frames[k]), kSignX[k], y);
        sign->setAlpha(0);
        signs_.push_back(sign);
    }
    // Captions keep their last line 30 above the row, however many lines they take.
    auto caption = [&](const char* name, const std::string& text, double x, double width) {
        auto* t = parts::addText(*this, name, text, x, 0, width, 0, kCaptionSize, parts::kGreen);
        fitHeight(t);
        engine::TextLayout l = t->layout();
        t->setY(y - kCaptionAbove - (l.height - l.lineHeight));
    };
    caption("signTxtOld", oldCaption, kOldCaptionX, kOldCaptionWidth);
    caption("signTxtNew", newCaption, kNewCaptionX, kNewCaptionWidth);
}
