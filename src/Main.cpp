#include "Main.h"

#include <type_traits>
#include <utility>

#include "engine/Engine.h"
#include "engine/Quad.h"
#include "events/NavigationEvent.h"
#include "objects/GameBackground.h"
#include "screens/GameOver.h"
#include "screens/GameWin.h"
#include "screens/HitPoison.h"
#include "screens/HitPoisonExplain.h"
#include "screens/HitPoisonResponse.h"
#include "screens/InGame.h"
#include "screens/OtherDangers.h"
#include "screens/QuitDialog.h"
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
// The front page's bar starts here when the loading begins and fills as the screens behind it
// are made.
constexpr double kBarStart = 0.1, kBarFull = 0.9;
// The top rectangle's value when the loading begins and after the last build; each room scene
// built adds to it.
constexpr double kHouseStart = 0.1, kHouseAfterBuilds = 0.25, kPerScene = 0.025;
engine::Juggler& juggler() { return engine::Engine::current().juggler(); }

template <auto field>
constexpr Main::Slot slot() {
    using S = std::remove_pointer_t<std::remove_cvref_t<decltype(std::declval<Main&>().*field)>>;
    Main::Slot s{[](const Main& m) -> Screen* { return m.*field; }};
    if constexpr (requires(S & screen) { screen.initialize(); }) s.open = [](Main& m) { (m.*field)->initialize(); };
    return s;
}
}  // namespace

Main::Main()
    : screenJobs_({
          [this] { screenGameIntro = makeScreen<gameIntro>(); },
          [this] { screenHitPoisonResponse = makeScreen<HitPoisonResponse>(); },
          [this] { screenHitPoisonExplain = makeScreen<HitPoisonExplain>(); },
          [this] { screenHitPoison = makeScreen<HitPoison>(); },
          [this] { screenGameWin = makeScreen<GameWin>(); },
          [this] { screenGameOver = makeScreen<GameOver>(); },
          [this] {
              screenSideA = makeScreen<undersideA>();
              // The other dangers pages came after the loading was tuned: they are made with the
              // hub and draw themselves when first opened, so that the start-up keeps its steps.
              screenSideA_6 = makeScreen<undersideA_6>();
              screenSideA_7 = makeScreen<undersideA_7>();
              screenSideA_8 = makeScreen<undersideA_8>();
              screenSideA_9 = makeScreen<undersideA_9>();
          },
          [this] { screenSideA_0 = makeScreen<undersideA_0>(); },
          [this] { screenSideA_1 = makeScreen<undersideA_1>(); },
          [this] { screenSideA_2 = makeScreen<undersideA_2>(); },
          [this] { screenSideA_3 = makeScreen<undersideA_3>(); },
          [this] { screenSideA_4 = makeScreen<undersideA_4>(); },
          [this] { screenSideA_5 = makeScreen<undersideA_5>(); },
          [this] { screenSideB_0 = makeScreen<undersideB_0>(); },
          [this] { screenSideB_1 = makeScreen<undersideB_1>(); },
          [this] {
              screenSideB_2 = makeScreen<undersideB_2>();
              moveToTop(loadQuad);  // in front of every screen made so far
          },
      }),
      gameJobs_({
          [this] {
              screenInGame = makeScreen<InGame>();
              deactivateListener = engine::Engine::current().nativeStage().addEventListener(
                  engine::event_type::kDeactivate, [this](engine::Event&) { stage_deactivateHandler(); });
              screenWelcome->GameLoaded();
          },
          // The game, then the pages in the order a parent is likely to open them.
          [this] { screenInGame->buildGame(); },
          [this] { screenSideA->build(); },
          [this] { screenSideB_0->build(); },
          [this] { screenSideA_0->build(); },
          [this] { screenSideA_3->build(); },
          [this] { screenSideA_1->build(); },
          [this] { screenSideA_2->build(); },
          [this] { screenSideA_4->build(); },
          [this] { screenSideA_5->build(); },
          [this] { screenSideB_1->build(); },
          [this] { screenSideB_2->build(); },
      }) {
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
    screenQuit = addChild(std::make_unique<QuitDialog>());
    closeListener = engine::Engine::current().nativeStage().addEventListener(engine::event_type::kCloseRequest,
                                                                             [this](engine::Event&) { askQuit({}); });
    screenWelcome = addChild(std::make_unique<Welcome>());
    welcomeOkListener =
        screenWelcome->addEventListener(Welcome::SCREEN_WELCOME_OK, [this](engine::Event&) { loadCtrl(); });
    screenWelcome->initialize();
    loadQuad = add<engine::Quad>(1024, 10, 0xA1C9AE);
    loadQuad->setName("loadQuad");
    loadQuad->setAlpha(0.7);
    loadQuad->setScaleX(0);
}

void Main::loadCtrl() {
    screenWelcome->removeEventListener(welcomeOkListener);
    screenWelcome->NextLoad(kBarStart);
    _iLoadQ = kHouseStart;
    loadQ(_iLoadQ);
    screenJobs_.start([this] { screenWelcome->NextLoad(kBarStart + (kBarFull - kBarStart) * screenJobs_.progress()); },
                      [this] { gameJobs_.start(nullptr, [this] { loadQ(_iLoadQ = kHouseAfterBuilds); }); });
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

bool Main::houseComplete() const {
    return _GameLoad1 == 1 && screenInGame && screenInGame->bg && _GameLoad == screenInGame->bg->_maxNumber;
}

// A room scene is built: the top rectangle and the story intro's bar move on.
void Main::countScene(const NavigationParams&) {
    _GameLoad += 1;
    _iLoadQ += kPerScene;
    if (screenGameIntro) screenGameIntro->setILoadQ(_iLoadQ);
    loadQ(_iLoadQ);
    if (!houseComplete()) return;
    loadQ(1);
    screenGameIntro->loadDone();
}

// The scene cycle has made its last scene (while earlier ones may still be building).
void Main::countSceneCycle(const NavigationParams&) {
    _GameLoad1 += 1;
    if (houseComplete()) screenGameIntro->loadDone();
}

void Main::resetGame() { lastGame_ = {}; }

// The first game starts the game screen; every later one restarts it, and needs no reset:
// every way to the story intro has forgotten the last game already.
void Main::startGame(const NavigationParams&) {
    if (firstTime) {
        resetGame();
        screenInGame->initialize();
    } else {
        screenInGame->ResetGame();
    }
    firstTime = false;
}

void Main::resumeGame(const NavigationParams&) { screenInGame->PlayAfterDead(); }

void Main::showPoison(const NavigationParams& p) { screenHitPoison->initialize(p.whichPoison); }

void Main::showPoisonAdvice(const NavigationParams& p) { screenHitPoisonExplain->initialize(p.whichPoison); }

void Main::showGameOver(const NavigationParams& p) {
    lastGame_ = {p.totalPoints, 0};
    screenGameOver->initialize(lastGame_.totalPoints);
    screenInGame->readHighScore();  // the result screen has kept a new best at once
}

void Main::showGameWin(const NavigationParams& p) {
    lastGame_ = {p.totalPoints, p.livesLeft};
    screenGameWin->initialize(lastGame_.livesLeft, lastGame_.totalPoints);
    screenInGame->readHighScore();
}

void Main::askQuit(const NavigationParams&) {
    if (!engine::Engine::kPlayerCanQuit) return;
    if (screenQuit->visible()) {
        engine::Engine::current().quit(0);
        return;
    }
    if (screenInGame && screenInGame->visible() && !screenInGame->_pause()) screenInGame->myPauseGame();
    moveToTop(screenQuit);
    screenQuit->initialize();
}

const Main::Routes& Main::routes() {
    static const Routes table = [] {
        const Slot welcome = slot<&Main::screenWelcome>(), intro = slot<&Main::screenGameIntro>(),
                   game = slot<&Main::screenInGame>(), poison = slot<&Main::screenHitPoison>(),
                   advice = slot<&Main::screenHitPoisonExplain>(), response = slot<&Main::screenHitPoisonResponse>(),
                   over = slot<&Main::screenGameOver>(), won = slot<&Main::screenGameWin>(),
                   hub = slot<&Main::screenSideA>(), campaign = slot<&Main::screenSideB_0>(),
                   foundation = slot<&Main::screenSideB_1>(), hotline = slot<&Main::screenSideB_2>();
        const Slot pages[10] = {slot<&Main::screenSideA_0>(), slot<&Main::screenSideA_1>(),
                                slot<&Main::screenSideA_2>(), slot<&Main::screenSideA_3>(),
                                slot<&Main::screenSideA_4>(), slot<&Main::screenSideA_5>(),
                                slot<&Main::screenSideA_6>(), slot<&Main::screenSideA_7>(),
                                slot<&Main::screenSideA_8>(), slot<&Main::screenSideA_9>()};
        // The advice groups: poisoning, corrosion, other dangers (first page, number of pages).
        constexpr std::pair<int, int> groups[3] = {{0, 3}, {3, 3}, {6, 4}};
        constexpr bool reset = true;
        Routes t = {
            {"GameLoaded", {{}, {}, false, &Main::countScene}},
            {"GameLoaded1", {{}, {}, false, &Main::countSceneCycle}},
            {"askQuit", {{}, {}, false, &Main::askQuit}},
            {"playIntro", {{welcome}, intro}},
            {"gameIntroBackBtn", {{intro}, welcome, reset}},
            {"play", {{intro}, game, false, &Main::startGame}},
            {"welcomeFromGame", {{game}, welcome, reset}},
            {"hitPoison", {{game}, poison, false, &Main::showPoison}},
            {"toHitPoisonExplain", {{poison}, advice, false, &Main::showPoisonAdvice}},
            {"toHitPoisonResponse", {{advice}, response}},
            {"playAfterDead", {{response}, game, false, &Main::resumeGame}},
            {"gameOver", {{game}, over, false, &Main::showGameOver}},
            {"welcomeFromGameOver", {{over}, welcome, reset}},
            {"TOintroFROMGameOver", {{over}, intro, reset}},
            {"gameWin", {{game}, won, false, &Main::showGameWin}},
            {"TOWelcomeFROMgamewin", {{won}, welcome, reset}},
            {"TOintroFROMgamewin", {{won}, intro, reset}},
            {"undersideA", {{welcome}, hub}},
            {"backBtnUndersideA", {{hub}, welcome}},
            {"forgiftning", {{hub}, pages[0]}},
            {"aetsning", {{hub}, pages[3]}},
            {"andreFarer", {{hub}, pages[6]}},
            {"undersideB_0", {{welcome}, campaign}},
            {"omFondenBtn", {{welcome, campaign}, foundation}},
            {"omForeningenBtn", {{welcome, campaign}, hotline}},
            {"backBtnUndersideB_1", {{foundation}, welcome}},
            {"backBtnUndersideB_2", {{hotline}, welcome}},
            {"backBtnUndersideB", {{campaign}, welcome}},
        };
        // The advice pages: back to the hub, and tabs among the pages of a group.
        for (auto [first, count] : groups) {
            for (int n = first; n < first + count; ++n) {
                t["backBtnUndersideA_" + std::to_string(n)] = {{pages[n]}, hub};
                for (int m = first; m < first + count; ++m)
                    if (m != n)
                        t["toUndersideA_" + std::to_string(m) + "from" + std::to_string(n)] = {{pages[n]}, pages[m]};
            }
        }
        return t;
    }();
    return table;
}

void Main::onChangeScreen(NavigationEvent& event) {
    const auto it = routes().find(event.params.id);
    if (it == routes().end()) return;
    const Route& route = it->second;
    // The about pages are made late in the start-up; a logo pressed before then is ignored.
    if (route.to && !route.to.get(*this)) return;
    for (const Slot& from : route.from)
        if (from) {
            // Hiding a screen that is hidden already changes nothing.
            if (Screen* s = from.get(*this)) s->disposeTemporarily();
        }
    if (route.reset) resetGame();
    if (route.action)
        (this->*route.action)(event.params);
    else if (route.to)
        route.to.open(*this);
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

const std::vector<engine::DisplayObject*>& Main::visibleScreens() const {
    if (visibleScreensRevision_ == childrenRevision()) return visibleScreens_;
    visibleScreensRevision_ = childrenRevision();
    visibleScreens_.clear();
    for (engine::DisplayObject* c : children())
        if (dynamic_cast<Screen*>(c) && c->visible()) visibleScreens_.push_back(c);
    return visibleScreens_;
}
