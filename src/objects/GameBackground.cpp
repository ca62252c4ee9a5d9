#include "objects/GameBackground.h"

#include "engine/Engine.h"
#include "events/NavigationEvent.h"
#include "objects/BgLayer.h"

GameBackground::GameBackground(double startSpeed, std::vector<int> arrSpeed)
    : speed(startSpeed), _arrSpeed(std::move(arrSpeed)) {
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        if (_arrBgs.empty()) buildScenes(0);
    });
}

void GameBackground::buildScenes(int next) {
    auto* scene = add<BgLayer>(next);
    scene->setX(1152);
    scene->setVisible(false);
    _arrBgs.push_back(scene);
    if (next + 1 < _maxNumber) {
        engine::Engine::current().juggler().delayCall(0.0001, [this, next] { buildScenes(next + 1); });
        return;
    }
    raiseChangeScreen(*this, "GameLoaded1");
}
