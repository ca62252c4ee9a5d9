#include "GameAutomation.h"

#include <cmath>

#include "GameText.h"
#include "HouseAutomation.h"
#include "Main.h"
#include "Sounds.h"
#include "engine/Automation.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Storage.h"
#include "engine/TextField.h"
#include "events/EasyModeSetting.h"
#include "events/localStore.h"
#include "objects/Hero.h"
#include "play/Session.h"
#include "screens/InGame.h"
#include "screens/InfoPage.h"
#include "screens/ParentGate.h"

void registerGameAutomation(engine::Engine& engine, Main& main) {
    auto& a = engine.automation();
    a.setVisibleScreens([&main] { return main.visibleScreens(); });
    a.addSection("main", [&main] {
        nlohmann::json j{{"totalPoints", main.lastGame().totalPoints},
                         {"_livesLeft", main.lastGame().livesLeft},
                         {"firstTime", main.firstTime},
                         {"_GameLoad", main._GameLoad},
                         {"_GameLoad1", main._GameLoad1},
                         {"easyMode", EasyModeSetting::easy()},
                         {"language", GameText::language()}};
        j["_iLoadQ"] =
            main._iLoadQ < 0 ? nlohmann::json(nullptr) : nlohmann::json(std::round(main._iLoadQ * 1000) / 1000);
        return j;
    });
    auto round3 = [](double v) { return std::round(v * 1000) / 1000; };
    // Whole numbers as integers ("y": 651), as the dump's readers expect.
    auto num = [](double v) {
        return v == std::floor(v) && std::abs(v) < 1e15 ? nlohmann::json(static_cast<long long>(v)) : nlohmann::json(v);
    };
    a.addSection("game", [&main, round3, num] {
        InGame* g = main.screen<InGame>();
        if (!g || !g->hero) return nlohmann::json(nullptr);
        const play::Session& session = main.session();
        const play::PlayState& p = session.state;
        return nlohmann::json{{"pause", session.paused()},
                              {"totalScore", num(p.totalScore)},
                              {"scoreDistance", round3(p.scoreDistance)},
                              {"scorePoints", num(p.scorePoints)},
                              {"LivesLeft", p.LivesLeft},
                              {"whichPoison", p.whichPoison},
                              {"safeTime", p.safeTime()},
                              {"safeTimeCount", p.safeTimeCount},
                              {"FruitInRow", p.FruitInRow},
                              {"PrevFruit", p.PrevFruit},
                              {"rdyForPause", p.rdyForPause},
                              {"timeOver", p.timeOver},
                              {"heroXcrashMovement", p.heroXcrashMovement},
                              {"heroXcrashMovementTemp", p.heroXcrashMovementTemp},
                              {"jumpSpeed", round3(p.jumpSpeed)},
                              {"time", g->timeTxt->text()},
                              {"score", g->scoreTxt->text()},
                              {"highScore", g->highScoreTxt->text()},
                              {"pauseOverlay", session.overlayShown()},
                              {"pauseButton", g->pauseBtn->visible()},
                              {"guideActive", session.guide.shown}};
    });
    a.addSection("hero", [&main, round3, num] {
        InGame* g = main.screen<InGame>();
        if (!g || !g->hero) return nlohmann::json(nullptr);
        const Hero* h = g->hero;
        const play::PlayState& p = main.session().state;
        return nlohmann::json{{"x", num(h->x())},
                              {"y", num(h->y())},
                              {"isJumping", play::isJumping(p.motion)},
                              {"falling", play::falling(p.motion)},
                              {"onGround", p.onGround},
                              {"onLedge", play::onLedge(p.motion)},
                              {"alreadyHit", p.alreadyHit},
                              {"isStanding", false},  // he never stands still in play
                              {"freeze", h->freeze()},
                              {"picture", h->picture()},
                              {"alpha", num(round3(h->alpha()))}};
    });
    a.addSection("bg", [&main] {
        const InGame* g = main.screen<InGame>();
        // The house has stood still only once a game has begun.
        const bool still = !main.firstTime && main.session().paused();
        return g ? houseDump(g->bg, main.session().state, still) : houseDump(nullptr, {}, false);
    });
    a.addSection("gate", [&main] {
        for (engine::DisplayObject* s : main.visibleScreens())
            if (auto* page = dynamic_cast<InfoPage*>(s); page && page->openGate())
                return nlohmann::json{{"question", page->openGate()->question()},
                                      {"answer", page->openGate()->answerName()}};
        return nlohmann::json(nlohmann::json::value_t::discarded);
    });
    a.setSoundState([] { return nlohmann::json{{"muted", Sounds::muted()}, {"musicPlaying", Sounds::isPlaying()}}; });
    a.addSection("store", [] {
        auto v = localStore::stored();
        return nlohmann::json{{"HighScore", v ? nlohmann::json(*v) : nlohmann::json(nullptr)}};
    });
}
