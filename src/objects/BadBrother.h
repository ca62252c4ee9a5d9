#pragma once
// The little brother holding what he picked up: the boy, with one hand picture per poison kind
// (0 to 5) drawn over his arm, all in one place and hidden until `initialize` shows one.

#include <array>

#include "engine/Container.h"

namespace engine {
class Picture;
}

class BadBrother : public engine::Container {
public:
    BadBrother();
    static constexpr std::array<const char*, 6> arrHands = {"itemHand0000", "itemHand0001", "itemHand0002",
                                                            "itemHand0003", "itemHand0004", "itemHand0005"};
    // Where a hand picture's top-left corner goes on the boy (both at double size).
    static constexpr double kHandX = 150, kHandY = 150;

    // Shows the hand of `kind` (0 to 5) and hides the one shown before. A kind shown before the
    // brother is built shows once he is.
    void initialize(int kind);
    // Hides the hand of the kind last shown.
    void disposeTemporarily();
    int which() const { return _which; }
    // The hand picture of a kind (nullptr until built).
    engine::Picture* hand(int kind) const;
    engine::Picture* poisonBoy = nullptr;

private:
    void build();
    std::array<engine::Picture*, 6> hands{};
    int _which = -1;
    bool showing = false;
};
