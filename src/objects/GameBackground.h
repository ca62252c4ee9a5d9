#pragma once
// The endless house: the 22 room scenes in their fixed order, two on screen at a time.

#include <vector>

#include "engine/Container.h"

class BgLayer;

class GameBackground : public engine::Container {
public:
    GameBackground(double speed, std::vector<int> arrSpeed);
    int _maxNumber = 22;
    int _stWidth = 1152;
    std::vector<BgLayer*> _arrBgs;
    double speed;
    std::vector<int> _arrSpeed;

private:
    void buildScenes(int next);
};
