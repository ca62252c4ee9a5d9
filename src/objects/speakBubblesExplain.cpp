#include "objects/speakBubblesExplain.h"

#include <stdexcept>

#include "Assets.h"
#include "GameText.h"
#include "engine/Picture.h"
#include "objects/Parts.h"

namespace {
void checkKind(int kind) {
    if (kind < 0 || kind >= static_cast<int>(speakBubblesExplain::poisonFrames.size()))
        throw std::out_of_range("poison kind");
}

// Places, in the advice screen's coordinates; the screen lays its bubbles out around them.
// The heading stands beside the poison picture in the top bubble, both centred on its middle
// line; the lead is centred as a block at the top of the tall bubble on the left (its lines
// stay left-aligned), and the advice follows under it in the same bubble. The hazard symbols
// stand at the right edge, above "Videre".
constexpr double kPoisonCentreX = 615, kTopBubbleMiddleY = 149;
constexpr double kHeadingX = 668;
constexpr double kLeadCentreX = 250, kLeadTop = 262;
constexpr double kAdviceX = 50, kAdviceGap = 24;
constexpr double kSymbolsX = 805, kSymbolsY = 565, kSymbolsScale = 1.4;
// "Rengøringsmiddel" is a little over 300 wide at size 35 in the game's font; the box is
// widened just enough to show the whole word.
constexpr double kHeadingWidth = 320;
}  // namespace

const std::string& speakBubblesExplain::voiceFile(int kind) {
    static const std::array<std::string, 6> files = {"Gift_rengoringsmidler", "Gift_medicin",    "Gift_vitaminpiller",
                                                     "Gift_cigaretskodder",   "Gift_kemikalier", "Gift_ukendt"};
    checkKind(kind);
    return files[static_cast<size_t>(kind)];
}

speakBubblesExplain::speakBubblesExplain() {
    setName("speakBubblesExplain");
    auto id = std::make_shared<engine::ListenerId>();
    *id = addEventListener(engine::event_type::kAddedToStage, [this, id](engine::Event&) {
        removeEventListener(*id);
        build();
    });
}

void speakBubblesExplain::build() {
    if (heading) return;
    heading = parts::addText(*this, "heading", "", kHeadingX, 0, kHeadingWidth, 100, 35, parts::kPlum);
    lead = parts::addText(*this, "lead", "", 0, 0, 350, 400, 25, parts::kPlum);
    advice = parts::addText(*this, "advice", "", kAdviceX, 0, 450, 500, 25, parts::kPlum);
    giftCollected = parts::addPicture(*this, Assets::layout("giftCollected0000"), kSymbolsX, kSymbolsY, kSymbolsScale,
                                      "giftCollected");
    giftCollected->setVisible(false);
    for (size_t i = 0; i < poisonFrames.size(); ++i) {
        auto* p = add<engine::Picture>(Assets::elements(poisonFrames[i]));
        p->setPivot(p->frame().width() / 2, p->frame().height() / 2);
        p->setScale(1.4);
        p->setPosition(kPoisonCentreX, kTopBubbleMiddleY);
        p->setVisible(false);
        poisons[i] = p;
    }
}

engine::Picture* speakBubblesExplain::poisonPicture(int kind) const {
    checkKind(kind);
    return poisons[static_cast<size_t>(kind)];
}

void speakBubblesExplain::initialize(int kind) {
    checkKind(kind);
    build();  // normally done on joining the stage; filling a panel that is not there yet builds it
    disposeTemporarily();
    which = kind;
    const std::string& file = voiceFile(kind);
    heading->setText(GameText::get(file, "heading"));
    lead->setText(GameText::get(file, "lead"));
    advice->setText(GameText::get(file, "advice"));
    engine::TextLayout h = heading->layout();
    heading->setY(kTopBubbleMiddleY - h.height / 2);
    engine::TextLayout l = lead->layout();
    lead->setPosition(kLeadCentreX - l.width / 2, kLeadTop);
    advice->setY(kLeadTop + l.height + kAdviceGap);
    poisons[static_cast<size_t>(kind)]->setVisible(true);
    giftCollected->setVisible(kind == kChemicals);
}

void speakBubblesExplain::disposeTemporarily() {
    if (which >= 0 && poisons[static_cast<size_t>(which)]) poisons[static_cast<size_t>(which)]->setVisible(false);
}
