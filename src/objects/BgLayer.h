#pragma once
// One room scene, 1152 × 768.

#include "engine/Container.h"

class BgLayer : public engine::Container {
public:
    explicit BgLayer(int layer);
    const int layer;
};
