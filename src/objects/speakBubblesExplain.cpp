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
// line; the lead is centred as a block in the bubble below (its lines stay left-aligned); the
// advice stands under the bubbles.
constexpr double kPoisonCentreX = 215, kTopBubbleMiddleY = 95;
constexpr double kHeadingX = 268;
constexpr double kLeadCentreX = 287, kLeadCentreY = 320;
constexpr double kAdviceX = 56, kAdviceY = 472;
constexpr double kSymbolsX = 640, kSymbolsY = 40;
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
    advice = parts::addText(*this, "advice", "", kAdviceX, kAdviceY, 450, 500, 25, parts::kPlum);
    giftCollected =
        parts::addPicture(*this, Assets::layout("giftCollected0000"), kSymbolsX, kSymbolsY, 2, "giftCollected");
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
    lead->setPosition(kLeadCentreX - l.width / 2, kLeadCentreY - l.height / 2);
    poisons[static_cast<size_t>(kind)]->setVisible(true);
    giftCollected->setVisible(kind == kChemicals);
}

void speakBubblesExplain::disposeTemporarily() {
    if (which >= 0 && poisons[static_cast<size_t>(which)]) poisons[static_cast<size_t>(which)]->setVisible(false);
}
