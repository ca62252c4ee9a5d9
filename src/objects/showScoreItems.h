#pragma once
// The fruit panel of the HUD: the kind of each collected fruit pops up and fades.

#include <array>

#include "engine/Container.h"

namespace engine {
class Picture;
}

class showScoreItems : public engine::Container {
public:
    showScoreItems();
    void run(int kind);
    engine::Picture* picture(int kind) const { return pictures[static_cast<size_t>(kind)]; }

private:
    std::array<engine::Picture*, 6> pictures{};
};
