#pragma once
// A poison item: touching it costs a life and starts the poison episode.

#include <array>
#include <string_view>

#include "objects/ItemFruit.h"

class ItemPoison : public Item {
public:
    // clang-format off
    static constexpr std::array<std::string_view, 6> _itemsInf = {
        "PoisonBundle00000",  // 0 cleaning agent
        "PoisonBundle10000",  // 1 medicine
        "PoisonBundle20000",  // 2 vitamin pills
        "PoisonBundle30000",  // 3 cigarette butts
        "PoisonBundle40000",  // 4 chemicals
        "PoisonBundle50000",  // 5 bottles with unidentified contents
    };
    // clang-format on

    explicit ItemPoison(int kind);

    // Hides the whole item until its scene is reset and played again.
    void itemHit();
};
