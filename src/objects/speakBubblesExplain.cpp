#include "objects/speakBubblesExplain.h"

#include <stdexcept>

#include "Assets.h"
#include "GameText.h"
#include "engine/Picture.h"
#include "screens/ScreenParts.h"

namespace {
void checkKind(int kind) {
    if (kind < 0 || kind >= static_cast<int>(speakBubblesExplain::poisonFrames.size()))
        throw std::out_of_range("poison kind");
}

// Places, in the advice screen's coordinates; the bubbles are laid out to hold them.
constexpr double kPoisonCentreX = 200, kPoisonCentreY = 112;  // beside the heading, in the top bubble
constexpr double kHeadingX = 262, kHeadingY = 52;
constexpr double kLeadX = 74, kLeadY = 238;
constexpr double kAdviceX = 56, kAdviceY = 486;
constexpr double kSymbolsX = 640, kSymbolsY = 40;
}  // namespace

const std::string& speakBubblesExplain::voiceFile(int kind) {
    static const std::array<std::string, 6> files = {"Gift_rengoringsmidler", "Gift_medicin",       "Gift_vitaminpiller",
                                                     "Gift_cigaretskodder",   "Gift_kemikalier",    "Gift_ukendt"};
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
    heading = parts::addText(*this, "heading", "", kHeadingX, kHeadingY, 300, 100, 35, parts::kPlum);
    lead = parts::addText(*this, "lead", "", kLeadX, kLeadY, 350, 400, 25, parts::kPlum);
    advice = parts::addText(*this, "advice", "", kAdviceX, kAdviceY, 450, 500, 25, parts::kPlum);
    giftCollected = parts::addPicture(*this, Assets::layout("giftCollected0000"), kSymbolsX, kSymbolsY, 2, "giftCollected");
    giftCollected->setVisible(false);
    for (size_t i = 0; i < poisonFrames.size(); ++i) {
        auto* p = add<engine::Picture>(Assets::elements(poisonFrames[i]));
        p->setPivot(p->frame().width() / 2, p->frame().height() / 2);
        p->setScale(1.4);
        p->setPosition(kPoisonCentreX, kPoisonCentreY);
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
    poisons[static_cast<size_t>(kind)]->setVisible(true);
    giftCollected->setVisible(kind == kChemicals);
}

void speakBubblesExplain::disposeTemporarily() {
    if (which >= 0 && poisons[static_cast<size_t>(which)]) poisons[static_cast<size_t>(which)]->setVisible(false);
}
