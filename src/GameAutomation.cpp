#include "GameAutomation.h"

#include <cstdlib>

#include "Main.h"
#include "Sounds.h"
#include "engine/Automation.h"
#include "engine/Engine.h"
#include "engine/Storage.h"
#include "events/localStore.h"

void registerGameAutomation(engine::Engine& engine, Main& main) {
    auto& a = engine.automation();
    a.setVisibleScreens([&main] { return main.visibleScreens(); });
    a.addSection("main", [&main] {
        nlohmann::json j{{"totalPoints", main.totalPoints}, {"_livesLeft", main._livesLeft},
                         {"firstTime", main.firstTime},     {"_GameLoad", main._GameLoad},
                         {"_GameLoad1", main._GameLoad1}};
        j["_iLoadQ"] = main._iLoadQ < 0 ? nlohmann::json(nullptr) : nlohmann::json(std::round(main._iLoadQ * 1000) / 1000);
        return j;
    });
    a.setSoundState([] { return nlohmann::json{{"muted", Sounds::muted()}, {"musicPlaying", Sounds::isPlaying()}}; });
    a.addSection("store", [] {
        auto v = engine::KeyValueStore(localStore::kStoreName).get(localStore::kKey);
        return nlohmann::json{{"HighScore", v ? nlohmann::json(std::atoll(v->c_str())) : nlohmann::json(nullptr)}};
    });
}
