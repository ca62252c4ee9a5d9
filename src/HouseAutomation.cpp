#include "HouseAutomation.h"

#include <cmath>

#include "engine/Automation.h"
#include "engine/Engine.h"
#include "objects/BgLayer.h"
#include "objects/GameBackground.h"

namespace {
// Whole values as integers, as the dump shows speeds and positions.
nlohmann::json number(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return static_cast<long long>(v);
    return v;
}

nlohmann::json sceneEntry(const BgLayer* scene) {
    if (!scene) return nullptr;
    return {{"scene", scene->layer}, {"x", number(scene->x())}};
}
}  // namespace

nlohmann::json houseDump(const GameBackground* bg) {
    if (!bg) {
        return {{"_currFrame", nullptr},  {"currFrameLvl", nullptr}, {"speed", nullptr}, {"_round", nullptr},
                {"ActiveFrame", nullptr}, {"pause", nullptr},        {"left", nullptr},  {"right", nullptr}};
    }
    const bool placed = bg->_arr.size() == 2;
    return {{"_currFrame", bg->_currFrame},
            {"currFrameLvl", bg->currFrameLvl},
            {"speed", number(bg->speed)},
            {"_round", bg->_round},
            {"ActiveFrame", bg->ActiveFrame},
            {"pause", bg->pause},
            {"left", sceneEntry(placed ? bg->_arr[0] : nullptr)},
            {"right", sceneEntry(placed ? bg->_arr[1] : nullptr)}};
}

void registerHouseAutomation(engine::Engine& engine, GameBackground*& bg) {
    engine.automation().addSection("bg", [&bg] { return houseDump(bg); });
}
