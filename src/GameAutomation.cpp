#include "GameAutomation.h"

#include <cmath>

#include "HouseAutomation.h"
#include "Main.h"
#include "Sounds.h"
#include "engine/Automation.h"
#include "engine/Engine.h"
#include "engine/Storage.h"
#include "events/localStore.h"
#include "objects/Hero.h"
#include "objects/NaviGuide.h"
#include "objects/pauseSplash.h"
#include "screens/InGame.h"
#include "engine/Button.h"
#include "engine/TextField.h"

void registerGameAutomation(engine::Engine& engine, Main& main) {
    auto& a = engine.automation();
    a.setVisibleScreens([&main] { return main.visibleScreens(); });
    a.addSection("main", [&main] {
        nlohmann::json j{{"totalPoints", main.lastGame().totalPoints},
                         {"_livesLeft", main.lastGame().livesLeft},
                         {"firstTime", main.firstTime},
                         {"_GameLoad", main._GameLoad},
                         {"_GameLoad1", main._GameLoad1}};
        j["_iLoadQ"] = main._iLoadQ < 0 ? nlohmann::json(nullptr) : nlohmann::json(std::round(main._iLoadQ * 1000) / 1000);
        return j;
    });
    auto round3 = [](double v) { return std::round(v * 1000) / 1000; };
    // Whole numbers as integers ("y": 651), as the dump's readers expect.
    auto num = [](double v) { return v == std::floor(v) && std::abs(v) < 1e15 ? nlohmann::json(static_cast<long long>(v)) : nlohmann::json(v); };
    a.addSection("game", [&main, round3, num] {
        InGame* g = main.screenInGame;
        if (!g || !g->hero) return nlohmann::json(nullptr);
        return nlohmann::json{{"pause", g->pause},
                              {"totalScore", num(g->totalScore)},
                              {"scoreDistance", round3(g->scoreDistance)},
                              {"scorePoints", num(g->scorePoints)},
                              {"LivesLeft", g->LivesLeft},
                              {"whichPoison", g->whichPoison},
                              {"safeTime", g->safeTime},
                              {"safeTimeCount", g->safeTimeCount},
                              {"FruitInRow", g->FruitInRow},
                              {"PrevFruit", g->PrevFruit},
                              {"rdyForPause", g->rdyForPause},
                              {"timeOver", g->timeOver},
                              {"heroXcrashMovement", g->heroXcrashMovement},
                              {"heroXcrashMovementTemp", g->heroXcrashMovementTemp},
                              {"jumpSpeed", round3(g->jumpSpeed)},
                              {"time", g->timeTxt->text()},
                              {"score", g->scoreTxt->text()},
                              {"highScore", g->highScoreTxt->text()},
                              {"pauseOverlay", g->pauseOverlay->visible()},
                              {"pauseButton", g->pauseBtn->visible()},
                              {"guideActive", g->guide->active}};
    });
    a.addSection("hero", [&main, round3, num] {
        InGame* g = main.screenInGame;
        if (!g || !g->hero) return nlohmann::json(nullptr);
        Hero* h = g->hero;
        return nlohmann::json{{"x", num(h->x())},
                              {"y", num(h->y())},
                              {"isJumping", h->isJumping()},
                              {"falling", h->falling()},
                              {"onGround", h->onGround()},
                              {"onLedge", h->onLedge()},
                              {"alreadyHit", h->alreadyHit()},
                              {"isStanding", h->isStanding()},
                              {"freeze", h->freeze()},
                              {"picture", h->picture()},
                              {"alpha", num(round3(h->alpha()))}};
    });
    a.addSection("bg", [&main] { return houseDump(main.screenInGame ? main.screenInGame->bg : nullptr); });
    a.setSoundState([] { return nlohmann::json{{"muted", Sounds::muted()}, {"musicPlaying", Sounds::isPlaying()}}; });
    a.addSection("store", [] {
        auto v = engine::KeyValueStore(localStore::kStoreName).get(localStore::kKey);
        return nlohmann::json{{"HighScore", v ? nlohmann::json(localStore::toScore(*v)) : nlohmann::json(nullptr)}};
    });
}
