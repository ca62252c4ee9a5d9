#include "screens/ParentGate.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "GameText.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/Quad.h"
#include "screens/ScreenParts.h"

namespace {
constexpr double kPanelX = 212, kPanelY = 120, kPanelWidth = 600;
constexpr double kInnerX = kPanelX + 40, kInnerWidth = kPanelWidth - 80;
constexpr double kAnswerX[2] = {kPanelX + 60, kPanelX + 320};
constexpr double kAnswerY[2] = {400, 492};
constexpr double kAnswerLabelSize = 36.0 / 2;  // in the units of a double-size button
constexpr engine::Color kShade = 0x3D2B3A;
constexpr double kShadeAlpha = 0.6;
// The smallest factor keeps the sum from being a matter of counting on fingers; the largest
// keeps it quick for a parent in a hurry.
constexpr int kLowest = 3, kHighest = 9;
}  // namespace

// Seeded from the wall clock, which headless runs keep virtual: a script meets the same
// questions every time.
ParentGate::ParentGate()
    : random_(static_cast<std::mt19937::result_type>(
          static_cast<std::uint64_t>(engine::Engine::current().clock().wallTimeMs()))) {
    setName("parentGate");
    auto* shade = add<engine::Quad>(engine::Engine::kStageWidth, engine::Engine::kStageHeight, kShade);
    shade->setName("gateShade");
    shade->setAlpha(kShadeAlpha);
    parts::addPicture(*this, Assets::layout("gatePanel0000"), kPanelX, kPanelY, 2, "gatePanel");
    parts::addPicture(*this, Assets::layout("gateLock0000"), kInnerX, kPanelY + 28, 2, "gateLock");
    auto* title = parts::addText(*this, "gateTitle", tr("Spørg en voksen"), kInnerX + 90, kPanelY + 40,
                                 kInnerWidth - 90, 56, 40, parts::kGreen);
    title->setAlign(engine::HAlign::Left, engine::VAlign::Top);
    purpose_ = parts::addText(*this, "gateTxt", "", kInnerX, kPanelY + 130, kInnerWidth, 70, 24, parts::kPlum);
    question_ = parts::addText(*this, "gateQuestion", "", kInnerX, kPanelY + 210, kInnerWidth, 56, 36, parts::kPlum);
    question_->setAlign(engine::HAlign::Center, engine::VAlign::Top);
    for (std::size_t i = 0; i < answers_.size(); ++i)
        answers_[i] = parts::addButton(*this, "gateAnswer" + std::to_string(i), Assets::layout("btnSmall0000"),
                                       kAnswerX[i % 2], kAnswerY[i / 2], "", kAnswerLabelSize, parts::kPlum);
    backBtn_ = parts::addButton(*this, "gateBackBtn", Assets::layout("frontBtnClean0000"), kPanelX + 170, 600,
                                tr("Tilbage"), 24.0 / 2, parts::kLilac);
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
    setVisible(false);
}

void ParentGate::open(std::string address, const std::string& purpose) {
    address_ = std::move(address);
    purpose_->setText(purpose);
    a_ = pick(kHighest - kLowest + 1) + kLowest;
    b_ = pick(kHighest - kLowest + 1) + kLowest;
    const int product = a_ * b_;
    // Near misses a guess could land on: a row too many or too few, or one off.
    std::vector<int> wrong;
    for (int w : {product + a_, product - a_, product + b_, product - b_, product + 1, product - 1, a_ + b_})
        if (w > 0 && w != product && std::find(wrong.begin(), wrong.end(), w) == wrong.end()) wrong.push_back(w);
    for (std::size_t i = wrong.size() - 1; i > 0; --i) std::swap(wrong[i], wrong[pick(static_cast<int>(i) + 1)]);
    right_ = static_cast<std::size_t>(pick(static_cast<int>(answers_.size())));
    for (std::size_t i = 0, k = 0; i < answers_.size(); ++i)
        answers_[i]->setLabel(std::to_string(i == right_ ? product : wrong[k++]));
    question_->setText(fillIn(tr("Hvad er {sum}?"), {{"sum", question()}}));
    setVisible(true);
}

void ParentGate::close() {
    setVisible(false);
    address_.clear();
}

// The standard library's distributions differ between implementations; this one gives the same
// questions on the desktop and in the browser, so that a script passes both.
int ParentGate::pick(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

std::string ParentGate::question() const { return std::to_string(a_) + " × " + std::to_string(b_); }

std::string ParentGate::answerName() const { return answers_[right_]->name(); }

void ParentGate::onButton(engine::Event& e) {
    if (e.target() == backBtn_) {
        close();
        return;
    }
    for (std::size_t i = 0; i < answers_.size(); ++i) {
        if (e.target() != answers_[i]) continue;
        std::string address = address_;
        close();
        if (i == right_) engine::Engine::current().openUrl(address);
        return;
    }
}
