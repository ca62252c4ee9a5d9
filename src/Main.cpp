#include "Main.h"

#include <map>

#include "engine/Engine.h"
#include "engine/Quad.h"
#include "events/NavigationEvent.h"
#include "events/PointEvent.h"
#include "events/localStore.h"
#include "objects/GameBackground.h"
#include "screens/GameOver.h"
#include "screens/GameWin.h"
#include "screens/HitPoison.h"
#include "screens/HitPoisonExplain.h"
#include "screens/HitPoisonResponse.h"
#include "screens/InGame.h"
#include "screens/Welcome.h"
#include "screens/gameIntro.h"
#include "screens/undersideA.h"
#include "screens/undersideA_0.h"
#include "screens/undersideA_1.h"
#include "screens/undersideA_2.h"
#include "screens/undersideA_3.h"
#include "screens/undersideA_4.h"
#include "screens/undersideA_5.h"
#include "screens/undersideB_0.h"
#include "screens/undersideB_1.h"
#include "screens/undersideB_2.h"

namespace {
constexpr double kStepDelay = 0.001;
engine::Juggler& juggler() { return engine::Engine::current().juggler(); }
}  // namespace

Main::Main() {
    setName("Main");
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        if (!screenWelcome) doIt();
    });
}

template <class T>
T* Main::makeScreen() {
    auto screen = std::make_unique<T>();
    screen->disposeTemporarily();
    return addChild(std::move(screen));
}

void Main::doIt() {
    on<NavigationEvent>(NavigationEvent::CHANGE_SCREEN, [this](NavigationEvent& e) { onChangeScreen(e); });
    screenWelcome = addChild(std::make_unique<Welcome>());
    welcomeOkListener = screenWelcome->addEventListener(Welcome::SCREEN_WELCOME_OK, [this](engine::Event&) { loadCtrl(); });
    screenWelcome->initialize();
    loadQuad = add<engine::Quad>(1024, 10, 0xA1C9AE);
    loadQuad->setName("loadQuad");
    loadQuad->setAlpha(0.7);
    loadQuad->setScaleX(0);
}

void Main::loadCtrl() {
    screenWelcome->removeEventListener(welcomeOkListener);
    on<PointEvent>(PointEvent::CHANGE_POINTS, [this](PointEvent& e) { onChangePoints(e); });
    screenWelcome->NextLoad(0.1);
    _iLoadQ = 0.1;
    loadQ(0.1);
    juggler().loadingStep([this] { runStep(1); });
}

void Main::runStep(int step) {
    // Steps 1 to 16 make the screens and move the front page's bar on by 0.05 each.
    switch (step) {
        case 1: screenGameIntro = makeScreen<gameIntro>(); break;
        case 2:
            screenHitPoisonResponse = makeScreen<HitPoisonResponse>();
            screenHitPoisonExplain = makeScreen<HitPoisonExplain>();
            break;
        case 3: break;
        case 4: screenHitPoison = makeScreen<HitPoison>(); break;
        case 5: screenGameWin = makeScreen<GameWin>(); break;
        case 6: screenGameOver = makeScreen<GameOver>(); break;
        case 7: screenSideA = makeScreen<undersideA>(); break;
        case 8: screenSideA_0 = makeScreen<undersideA_0>(); break;
        case 9: screenSideA_1 = makeScreen<undersideA_1>(); break;
        case 10: screenSideA_2 = makeScreen<undersideA_2>(); break;
        case 11: screenSideA_3 = makeScreen<undersideA_3>(); break;
        case 12: screenSideA_4 = makeScreen<undersideA_4>(); break;
        case 13: screenSideA_5 = makeScreen<undersideA_5>(); break;
        case 14: screenSideB_0 = makeScreen<undersideB_0>(); break;
        case 15: screenSideB_1 = makeScreen<undersideB_1>(); break;
        case 16:
            screenSideB_2 = makeScreen<undersideB_2>();
            moveToTop(loadQuad);
            break;
        case 17:
            screenInGame = makeScreen<InGame>();
            deactivateListener = engine::Engine::current().nativeStage().addEventListener(
                engine::event_type::kDeactivate, [this](engine::Event&) { stage_deactivateHandler(); });
            screenWelcome->NextLoad(0.95);
            screenWelcome->GameLoaded();
            screenWelcome->NextLoad(1);
            juggler().delayCall(kStepDelay, [this] { screenWelcome->GameLoaded(); });
            break;
        case 18: screenInGame->buildGame(); break;
        case 19: screenSideA->build(); break;
        case 20: screenSideB_0->build(); break;
        case 21: screenSideA_0->build(); break;
        case 22: screenSideA_3->build(); break;
        case 23: screenSideA_1->build(); break;
        case 24: screenSideA_2->build(); break;
        case 25: screenSideA_4->build(); break;
        case 26: screenSideA_5->build(); break;
        case 27: screenSideB_1->build(); break;
        case 28:
            screenSideB_2->build();
            _iLoadQ = 0.25;
            loadQ(0.25);
            break;
        default: return;
    }
    if (step <= 16) screenWelcome->NextLoad(0.1 + 0.05 * step);
    stepsDone_ = step;
    if (step < 28) juggler().loadingStep([this, step] { runStep(step + 1); });
}

void Main::loadQ(double value) {
    loadQuad->setScaleX(value);
    if (value == 1) juggler().delayCall(0.1, [this] { loadQDone(); });
}

void Main::loadQDone() {
    loadQuad->setColor(0xFFFFFF);
    loadQuad->setAlpha(1);
    juggler().tween(loadQuad, 1.0).delay(0.01).fadeTo(0);
}

void Main::resetGame() {
    totalPoints = 0;
    _livesLeft = 0;
}

void Main::onChangePoints(PointEvent& event) { totalPoints = event.points(); }

void Main::onChangeScreen(NavigationEvent& event) {
    const std::string& id = event.params.id;
    auto hide = [](Screen* s) {
        if (s) s->disposeTemporarily();
    };
    auto storedBest = [] { return localStore().getLocalStore(); };

    if (id == "GameLoaded" || id == "GameLoaded1") {
        if (id == "GameLoaded") {
            _GameLoad += 1;
            _iLoadQ += 0.025;
            if (screenGameIntro) screenGameIntro->setILoadQ(_iLoadQ);
            loadQ(_iLoadQ);
        } else {
            _GameLoad1 += 1;
        }
        if (_GameLoad1 == 1 && screenInGame && screenInGame->bg && _GameLoad == screenInGame->bg->_maxNumber) {
            if (id == "GameLoaded") loadQ(1);
            screenGameIntro->loadDone();
        }
        return;
    }
    // The about pages exist from late start-up steps on; a logo pressed before then is ignored.
    if ((id == "omFondenBtn" && !screenSideB_1) || (id == "omForeningenBtn" && !screenSideB_2)) return;

    using Action = std::function<void()>;
    const std::map<std::string, Action> table = {
        {"playIntro", [&] { hide(screenWelcome); screenGameIntro->initialize(); }},
        {"gameIntroBackBtn", [&] { hide(screenGameIntro); resetGame(); screenWelcome->initialize(); }},
        {"play", [&] {
             hide(screenGameIntro);
             if (firstTime) {
                 resetGame();
                 screenInGame->initialize(heroSex, unitType);
             } else {
                 screenInGame->ResetGame(heroSex, unitType);
             }
             firstTime = false;
         }},
        {"welcomeFromGame", [&] { hide(screenInGame); resetGame(); screenWelcome->initialize(); }},
        {"hitPoison", [&] { hide(screenInGame); screenHitPoison->initialize(heroSex, screenInGame->whichPoison); }},
        {"toHitPoisonExplain", [&] {
             hide(screenHitPoison);
             screenHitPoisonExplain->initialize(heroSex, screenInGame->whichPoison);
         }},
        {"toHitPoisonResponse", [&] { hide(screenHitPoisonExplain); screenHitPoisonResponse->initialize(); }},
        {"playAfterDead", [&] { hide(screenHitPoisonResponse); screenInGame->PlayAfterDead(); }},
        {"gameOver", [&] {
             hide(screenInGame);
             screenGameOver->initialize(heroSex, totalPoints, storedBest());
             screenInGame->readHighScore();  // the result screen has kept a new best at once
         }},
        {"welcomeFromGameOver", [&] { hide(screenGameOver); resetGame(); screenWelcome->initialize(); }},
        {"TOintroFROMGameOver", [&] { hide(screenGameOver); resetGame(); screenGameIntro->initialize(); }},
        {"gameWin", [&] {
             hide(screenInGame);
             _livesLeft = screenInGame->LivesLeft;
             screenGameWin->initialize(heroSex, _livesLeft, totalPoints, storedBest());
             screenInGame->readHighScore();
         }},
        {"TOWelcomeFROMgamewin", [&] { hide(screenGameWin); resetGame(); screenWelcome->initialize(); }},
        {"TOintroFROMgamewin", [&] { hide(screenGameWin); resetGame(); screenGameIntro->initialize(); }},
        {"undersideA", [&] { hide(screenWelcome); screenSideA->initialize(); }},
        {"backBtnUndersideA", [&] { hide(screenSideA); screenWelcome->initialize(); }},
        {"forgiftning", [&] { hide(screenSideA); screenSideA_0->initialize(); }},
        {"aetsning", [&] { hide(screenSideA); screenSideA_3->initialize(); }},
        {"undersideB_0", [&] { hide(screenWelcome); screenSideB_0->initialize(); }},
        {"omFondenBtn", [&] { hide(screenWelcome); hide(screenSideB_0); screenSideB_1->initialize(); }},
        {"omForeningenBtn", [&] { hide(screenWelcome); hide(screenSideB_0); screenSideB_2->initialize(); }},
        {"backBtnUndersideB_1", [&] { hide(screenSideB_1); screenWelcome->initialize(); }},
        {"backBtnUndersideB_2", [&] { hide(screenSideB_2); screenWelcome->initialize(); }},
        {"backBtnUndersideB", [&] { hide(screenSideB_0); screenWelcome->initialize(); }},
    };
    if (auto it = table.find(id); it != table.end()) {
        it->second();
        return;
    }
    // The advice pages: back to the hub, and tabs within a group.
    InfoPage* pages[6] = {static_cast<InfoPage*>(screenSideA_0), static_cast<InfoPage*>(screenSideA_1),
                          static_cast<InfoPage*>(screenSideA_2), static_cast<InfoPage*>(screenSideA_3),
                          static_cast<InfoPage*>(screenSideA_4), static_cast<InfoPage*>(screenSideA_5)};
    for (int n = 0; n < 6; ++n) {
        if (id == "backBtnUndersideA_" + std::to_string(n)) {
            hide(pages[n]);
            screenSideA->initialize();
            return;
        }
        int group = n < 3 ? 0 : 3;
        for (int m = group; m < group + 3; ++m) {
            if (m == n || id != "toUndersideA_" + std::to_string(m) + "from" + std::to_string(n)) continue;
            hide(pages[n]);
            pages[m]->initialize();
            return;
        }
    }
}

void Main::stage_deactivateHandler() {
    auto& native = engine::Engine::current().nativeStage();
    native.removeEventListener(deactivateListener);
    activateListener =
        native.addEventListener(engine::event_type::kActivate, [this](engine::Event&) { stage_activateHandler(); });
    if (!screenInGame->_pause()) screenInGame->myPauseGame();
}

void Main::stage_activateHandler() {
    auto& native = engine::Engine::current().nativeStage();
    deactivateListener =
        native.addEventListener(engine::event_type::kDeactivate, [this](engine::Event&) { stage_deactivateHandler(); });
    native.removeEventListener(activateListener);
}

std::vector<engine::DisplayObject*> Main::visibleScreens() const {
    std::vector<engine::DisplayObject*> out;
    for (engine::DisplayObject* c : children())
        if (dynamic_cast<Screen*>(c) && c->visible()) out.push_back(c);
    return out;
}
