#include "SceneRenderer.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "events/NavigationEvent.h"
#include "levels/HouseLayout.h"
#include "levels/SceneOrder.h"
#include "objects/BgLayer.h"
#include "play/Rules.h"

void renderScenes(engine::Engine& engine, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    auto* holder = engine.stage().add<engine::Container>();
    holder->setName("renderedScenes");
    holder->setVisible(false);
    int reported = 0;
    holder->on<NavigationEvent>(NavigationEvent::CHANGE_SCREEN, [&reported](NavigationEvent& e) {
        if (e.params.id == "GameLoaded") ++reported;
        e.stopPropagation();
    });

    std::vector<BgLayer*> scenes;
    for (int i = 0; i < levels::kSceneCount; ++i) {
        auto scene = std::make_unique<BgLayer>(i);
        scene->roomType = std::string(levels::roomOfScene(i).type);
        scenes.push_back(holder->addChild(std::move(scene)));
    }
    // Far more than the longest row needs: each entry takes one frame.
    for (int tick = 0; reported < levels::kSceneCount && tick < 1000; ++tick) engine.tick();
    if (reported < levels::kSceneCount) throw std::runtime_error("the room scenes did not finish building");

    for (BgLayer* scene : scenes) {
        char name[32];
        std::snprintf(name, sizeof name, "scene%02d.png", scene->layer);
        if (auto error = engine.saveShot(*scene, static_cast<int>(play::kSceneWidth),
                                         static_cast<int>(play::kSceneHeight), dir / name))
            throw std::runtime_error(*error);
    }
    holder->setVisible(false);
}
