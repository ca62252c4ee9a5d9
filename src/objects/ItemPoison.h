#pragma once
// A poison item: touching it costs a life and starts the poison episode.

#include <array>
#include <string_view>

#include "objects/ItemFruit.h"

class ItemPoison : public Item {
public:
    static constexpr const std::array<std::string_view, 6>& _itemsInf = levels::kPoisonFrames;

    explicit ItemPoison(int kind);

    // Hides the whole item until its scene is reset and played again.
    void itemHit();
};
