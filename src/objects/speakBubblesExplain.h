#pragma once
// What the sister says on the advice screen, for one poison kind at a time: the heading with a
// picture of the poison beside it, a lead paragraph, and the advice. The texts are the blocks
// [heading], [lead] and [advice] of the kind's voice file, so the screen shows exactly what the
// voice reads. The panel lies over the advice screen's bubbles in the screen's own coordinates.

#include <array>
#include <string>

#include "engine/Container.h"

namespace engine {
class Picture;
class TextField;
}  // namespace engine

class speakBubblesExplain : public engine::Container {
public:
    speakBubblesExplain();

    static constexpr std::array<const char*, 6> poisonFrames = {"PoisonBundle00000", "PoisonBundle10000",
                                                                "PoisonBundle20000", "PoisonBundle30000",
                                                                "PoisonBundle40000", "PoisonBundle50000"};
    // The voice file (assets/voice/<name>.txt) that holds the texts of a kind.
    static const std::string& voiceFile(int kind);
    // The kind whose lead mentions the hazard symbols on the bottle.
    static constexpr int kChemicals = 4;

    // Shows the kind's poison picture and texts, and the hazard symbols for the chemicals only.
    void initialize(int kind);
    // Hides the poison picture of the kind last shown.
    void disposeTemporarily();

    engine::Picture* poisonPicture(int kind) const;
    engine::TextField* heading = nullptr;
    engine::TextField* lead = nullptr;
    engine::TextField* advice = nullptr;
    engine::Picture* giftCollected = nullptr;

private:
    void build();
    std::array<engine::Picture*, 6> poisons{};
    int which = -1;
};
