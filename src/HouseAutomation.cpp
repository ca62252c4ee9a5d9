#include "HouseAutomation.h"

#include <cmath>

#include "objects/BgLayer.h"
#include "objects/GameBackground.h"
#include "play/PlayState.h"

namespace {
// Whole values as integers, as the dump shows speeds and positions.
nlohmann::json number(double v) {
    // NaN, infinity and values from 1e15 up stay doubles, as does 2.5, while 2.0 becomes 2.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return static_cast<long long>(v);
    return v;
}

nlohmann::json sceneEntry(const BgLayer* scene) {
    if (!scene) return nullptr;
    return {{"scene", scene->layer}, {"x", number(scene->x())}};
}
}  // namespace

nlohmann::json houseDump(const GameBackground* bg, const play::PlayState& s, bool still) {
    if (!bg) {
        return {{"_currFrame", nullptr},  {"currFrameLvl", nullptr}, {"speed", nullptr}, {"_round", nullptr},
                {"ActiveFrame", nullptr}, {"pause", nullptr},        {"left", nullptr},  {"right", nullptr}};
    }
    const bool placed = bg->_arr.size() == 2;
    return {{"_currFrame", s._currFrame},
            {"currFrameLvl", s.currFrameLvl},
            {"speed", number(s.speed)},
            {"_round", s._round},
            {"ActiveFrame", s.ActiveFrame},
            {"pause", still},
            {"left", sceneEntry(placed ? bg->_arr[0] : nullptr)},
            {"right", sceneEntry(placed ? bg->_arr[1] : nullptr)}};
}
