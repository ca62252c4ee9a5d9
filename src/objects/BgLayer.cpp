#include "objects/BgLayer.h"

#include "engine/Engine.h"
#include "events/NavigationEvent.h"

BgLayer::BgLayer(int layerNumber) : layer(layerNumber) {
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        engine::Engine::current().juggler().delayCall(0.00001, [this] { raiseChangeScreen(*this, "GameLoaded"); });
    });
}
