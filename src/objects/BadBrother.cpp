/*
 * Draws the boy and six hand pictures stacked in one place, of which at most one is visible. The
 * pictures are made on the first arrival on the stage, while the chosen kind is remembered
 * separately, so a choice can come before or after building.
 */
#include "objects/BadBrother.h"

#include <stdexcept>

#include "Assets.h"
#include "engine/Picture.h"

namespace {
void checkKind(int kind) {
    if (kind < 0 || kind >= static_cast<int>(BadBrother::arrHands.size())) throw std::out_of_range("poison kind");
}
}  // namespace

BadBrother::BadBrother() {
    setName("badBrother");
    // The listener needs its own id to remove itself, but the id exists only once registration
    // returns; both share this holder. Without the removal, a second arrival would add all
    // pictures again.
    auto id = std::make_shared<engine::ListenerId>();
    *id = addEventListener(engine::event_type::kAddedToStage, [this, id](engine::Event&) {
        removeEventListener(*id);
        build();
    });
}

void BadBrother::build() {
    poisonBoy = add<engine::Picture>(Assets::character("poisonBoy0000"));
    poisonBoy->setScale(2);
    poisonBoy->setName("poisonBoy");
    for (size_t i = 0; i < arrHands.size(); ++i) {
        auto* h = add<engine::Picture>(Assets::character(arrHands[i]));
        h->setScale(2);
        h->setPosition(kHandX, kHandY);
        h->setVisible(false);
        hands[i] = h;
    }
    // Catches up with a kind chosen while the hands were still null.
    if (showing) hands[static_cast<size_t>(_which)]->setVisible(true);
}

engine::Picture* BadBrother::hand(int kind) const {
    checkKind(kind);
    return hands[static_cast<size_t>(kind)];
}

void BadBrother::initialize(int kind) {
    checkKind(kind);
    // The old hand is hidden before the kind changes, since its index would then be lost.
    if (showing && hands[static_cast<size_t>(_which)]) hands[static_cast<size_t>(_which)]->setVisible(false);
    _which = kind;
    showing = true;
    if (hands[static_cast<size_t>(kind)]) hands[static_cast<size_t>(kind)]->setVisible(true);
}

void BadBrother::disposeTemporarily() {
    if (showing && hands[static_cast<size_t>(_which)]) hands[static_cast<size_t>(_which)]->setVisible(false);
    showing = false;
}
