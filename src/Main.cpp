#include "Main.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>

#include "Constants.h"
#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/Quad.h"
#include "events/NavigationEvent.h"
#include "events/NavigationIds.h"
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
constexpr int kNotBuilt = -1;
}  // namespace

struct Main::ScreenRow {
    // When a screen is made: with the front page, in a step of the loading behind it (the
    // steps in order; rows of one step are made in one job, in table order), or with the game.
    enum class Made { WithFrontPage, Behind, WithGame };
    // An id the screen raises: the screen it leads to, whether it forgets the last game first,
    // and the router's action where the next screen needs what the event carries.
    struct Out {
        std::string id;
        const std::type_info* to;
        bool reset = false;
        void (Main::*action)(const NavigationParams&) = nullptr;
    };
    const std::type_info* type;
    Screen* (*make)(Main&);
    void (*open)(Screen&);   // initialize() of a screen that needs nothing more, if it has one
    void (*build)(Screen&);  // the build ahead of its first showing, if it has one
    Made made;
    int step;        // the loading step that makes it (Behind)
    int buildOrder;  // its build's place among the builds after the game screen (or kNotBuilt)
    std::vector<Out> out;
};

namespace {
using Made = Main::ScreenRow::Made;
using Out = Main::ScreenRow::Out;
template <class T>
const std::type_info* to() {
    return &typeid(T);
}
// The advice pages by number: poisoning 0 to 2, corrosion 3 to 5, other dangers 6 to 9.
const std::type_info* const kPages[] = {to<undersideA_0>(), to<undersideA_1>(), to<undersideA_2>(), to<undersideA_3>(),
                                        to<undersideA_4>(), to<undersideA_5>(), to<undersideA_6>(), to<undersideA_7>(),
                                        to<undersideA_8>(), to<undersideA_9>()};
// An advice page's ids: back to the hub, and a tab to each other page of its group.
std::vector<Out> pageOut(int page) {
    constexpr std::pair<int, int> groups[] = {{0, 3}, {3, 3}, {6, 4}};  // first page, pages
    std::vector<Out> out{{nav::backFromPage(page), to<undersideA>()}};
    for (auto [first, count] : groups)
        if (page >= first && page < first + count)
            for (int m = first; m < first + count; ++m)
                if (m != page) out.push_back({nav::pageTab(m, page), kPages[m]});
    return out;
}
}  // namespace

// A row of the table; a screen made with the front page is shown at once, one made later is
// made hidden.
struct ScreenTable {
    template <class T>
    static Main::ScreenRow row(Made made, int step, int buildOrder, std::vector<Out> out) {
        Main::ScreenRow r{&typeid(T), nullptr, nullptr, nullptr, made, step, buildOrder, std::move(out)};
        if constexpr (!std::is_default_constructible_v<T>)  // the game screen shows the router's session
            r.make = [](Main& m) -> Screen* { return m.makeScreen<T>(m.session_); };
        else if (made == Made::WithFrontPage)
            r.make = [](Main& m) -> Screen* { return m.addChild(std::make_unique<T>()); };
        else
            r.make = [](Main& m) -> Screen* { return m.makeScreen<T>(); };
        if constexpr (requires(T & s) { s.initialize(); }) r.open = [](Screen& s) { static_cast<T&>(s).initialize(); };
        if constexpr (requires(T & s) { s.build(); })
            r.build = [](Screen& s) { static_cast<T&>(s).build(); };
        else if constexpr (requires(T & s) { s.buildGame(); })
            r.build = [](Screen& s) { static_cast<T&>(s).buildGame(); };
        return r;
    }
};

// The screens. A new screen is a row here (and its class, with its header included above).
const std::vector<Main::ScreenRow>& Main::screenRows() {
    using enum ScreenRow::Made;
    constexpr bool reset = true;
    using T = ScreenTable;
    static const std::vector<ScreenRow> rows = {
        // Made first, shown on top.
        T::row<QuitDialog>(WithFrontPage, 0, kNotBuilt, {}),
        T::row<Welcome>(WithFrontPage, 0, kNotBuilt,
                        {{nav::kPlayIntro, to<gameIntro>()},
                         {nav::kHub, to<undersideA>()},
                         {nav::kCampaign, to<undersideB_0>()},
                         {nav::kFoundation, to<undersideB_1>()},
                         {nav::kHotline, to<undersideB_2>()}}),
        T::row<gameIntro>(
            Behind, 0, kNotBuilt,
            {{nav::kGameIntroBack, to<Welcome>(), reset}, {nav::kPlay, to<InGame>(), false, &Main::startGame}}),
        T::row<HitPoisonResponse>(Behind, 1, kNotBuilt,
                                  {{nav::kPlayAfterDead, to<InGame>(), false, &Main::resumeGame}}),
        T::row<HitPoisonExplain>(Behind, 2, kNotBuilt, {{nav::kToHitPoisonResponse, to<HitPoisonResponse>()}}),
        T::row<HitPoison>(Behind, 3, kNotBuilt,
                          {{nav::kToHitPoisonExplain, to<HitPoisonExplain>(), false, &Main::showPoisonAdvice}}),
        T::row<GameWin>(
            Behind, 4, kNotBuilt,
            {{nav::kWelcomeFromGameWin, to<Welcome>(), reset}, {nav::kIntroFromGameWin, to<gameIntro>(), reset}}),
        T::row<GameOver>(
            Behind, 5, kNotBuilt,
            {{nav::kWelcomeFromGameOver, to<Welcome>(), reset}, {nav::kIntroFromGameOver, to<gameIntro>(), reset}}),
        T::row<undersideA>(Behind, 6, 1,
                           {{nav::kHubBack, to<Welcome>()},
                            {nav::kPoisoning, kPages[0]},
                            {nav::kCorrosion, kPages[3]},
                            {nav::kOtherDangers, kPages[6]}}),
        // The other dangers pages came after the loading was tuned: they are made with the
        // hub and draw themselves when first opened, so that the start-up keeps its steps.
        T::row<undersideA_6>(Behind, 6, kNotBuilt, pageOut(6)),
        T::row<undersideA_7>(Behind, 6, kNotBuilt, pageOut(7)),
        T::row<undersideA_8>(Behind, 6, kNotBuilt, pageOut(8)),
        T::row<undersideA_9>(Behind, 6, kNotBuilt, pageOut(9)),
        // Built after the game in the order a parent is likely to open them.
        T::row<undersideA_0>(Behind, 7, 3, pageOut(0)),
        T::row<undersideA_1>(Behind, 8, 5, pageOut(1)),
        T::row<undersideA_2>(Behind, 9, 6, pageOut(2)),
        T::row<undersideA_3>(Behind, 10, 4, pageOut(3)),
        T::row<undersideA_4>(Behind, 11, 7, pageOut(4)),
        T::row<undersideA_5>(Behind, 12, 8, pageOut(5)),
        T::row<undersideB_0>(Behind, 13, 2,
                             {{nav::kFoundation, to<undersideB_1>()},
                              {nav::kHotline, to<undersideB_2>()},
                              {nav::kCampaignBack, to<Welcome>()}}),
        T::row<undersideB_1>(Behind, 14, 9, {{nav::kFoundationBack, to<Welcome>()}}),
        T::row<undersideB_2>(Behind, 15, 10, {{nav::kHotlineBack, to<Welcome>()}}),
        T::row<InGame>(WithGame, 0, 0,
                       {{nav::kWelcomeFromGame, to<Welcome>(), reset},
                        {nav::kHitPoison, to<HitPoison>(), false, &Main::showPoison},
                        {nav::kGameOver, to<GameOver>(), false, &Main::showGameOver},
                        {nav::kGameWin, to<GameWin>(), false, &Main::showGameWin}}),
    };
    return rows;
}

int Main::rowOf(const std::type_info& type) {
    const auto& rows = screenRows();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const ScreenRow& r) { return *r.type == type; });
    assert(it != rows.end() && "a screen class the table does not have");
    return static_cast<int>(it - rows.begin());
}

Screen* Main::screenOf(const std::type_info& type) const { return screens_.at(static_cast<size_t>(rowOf(type))); }

Main::Main() : screens_(screenRows().size(), nullptr), screenJobs_(jobsBehindFrontPage()), gameJobs_(jobsWithGame()) {
    setName("Main");
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        if (!screen<Welcome>()) doIt();
    });
}

// A job per loading step behind the front page, making that step's screens.
std::vector<BuildJobs::Job> Main::jobsBehindFrontPage() {
    const auto& rows = screenRows();
    int steps = 0;
    for (const ScreenRow& r : rows)
        if (r.made == Made::Behind) steps = std::max(steps, r.step + 1);
    std::vector<BuildJobs::Job> jobs;
    for (int step = 0; step < steps; ++step) {
        jobs.push_back([this, step] {
            const auto& rows = screenRows();
            for (size_t i = 0; i < rows.size(); ++i)
                if (rows[i].made == Made::Behind && rows[i].step == step) screens_[i] = rows[i].make(*this);
        });
    }
    return jobs;
}

// The game screen (which offers the front page's buttons), then the builds in their order.
std::vector<BuildJobs::Job> Main::jobsWithGame() {
    const auto& rows = screenRows();
    std::vector<BuildJobs::Job> jobs{[this] {
        const auto& rows = screenRows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].made == Made::WithGame) screens_[i] = rows[i].make(*this);
        deactivateListener = engine::Engine::current().nativeStage().addEventListener(
            engine::event_type::kDeactivate, [this](engine::Event&) { stage_deactivateHandler(); });
        screen<Welcome>()->GameLoaded();
    }};
    std::vector<size_t> built;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].buildOrder != kNotBuilt) built.push_back(i);
    std::sort(built.begin(), built.end(), [&](size_t a, size_t b) { return rows[a].buildOrder < rows[b].buildOrder; });
    for (size_t i : built)
        jobs.push_back([this, i] {
            screenRows()[i].build(*screens_[i]);
            if (screens_[i] == screen<InGame>()) showSlotReadout(slotReadout_);
        });
    return jobs;
}

template <class T, class... Args>
T* Main::makeScreen(Args&... args) {
    auto screen = std::make_unique<T>(args...);
    screen->disposeTemporarily();
    return addChild(std::move(screen));
}

void Main::doIt() {
    on<NavigationEvent>(NavigationEvent::CHANGE_SCREEN, [this](NavigationEvent& e) { onChangeScreen(e); });
    const auto& rows = screenRows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].made == Made::WithFrontPage) screens_[i] = rows[i].make(*this);
    closeListener = engine::Engine::current().nativeStage().addEventListener(engine::event_type::kCloseRequest,
                                                                             [this](engine::Event&) { askQuit({}); });
    Welcome* welcome = screen<Welcome>();
    welcomeOkListener = welcome->addEventListener(Welcome::SCREEN_WELCOME_OK, [this](engine::Event&) { loadCtrl(); });
    welcome->initialize();
    loadQuad = add<engine::Quad>(Constants::STAGE_WIDTH, 10, 0xA1C9AE);
    loadQuad->setName("loadQuad");
    loadQuad->setAlpha(0.7);
    loadQuad->setScaleX(0);
}

void Main::loadCtrl() {
    Welcome* welcome = screen<Welcome>();
    welcome->removeEventListener(welcomeOkListener);
    welcome->NextLoad(kBarStart);
    _iLoadQ = kHouseStart;
    loadQ(_iLoadQ);
    screenJobs_.start(
        [this, welcome] { welcome->NextLoad(kBarStart + (kBarFull - kBarStart) * screenJobs_.progress()); },
        [this] {
            moveToTop(loadQuad);  // in front of every screen made so far
            gameJobs_.start(nullptr, [this] { loadQ(_iLoadQ = kHouseAfterBuilds); });
        });
}

void Main::loadQ(double value) {
    loadQuad->setScaleX(value);
    // Only an exact 1 starts the ending. A sum of 0.025 steps cannot be relied on to hit it, so
    // countScene passes a literal 1.
    if (value == 1) juggler().delayCall(0.1, [this] { loadQDone(); });
}

void Main::loadQDone() {
    loadQuad->setColor(0xFFFFFF);
    loadQuad->setAlpha(1);
    // Faded out but kept as a child, so loadQuad stays valid for any later call of loadQ.
    juggler().tween(loadQuad, 1.0).delay(0.01).fadeTo(0);
}

bool Main::houseComplete() const {
    const InGame* game = screen<InGame>();
    return _GameLoad1 == 1 && game && game->bg && _GameLoad == game->bg->_maxNumber;
}

bool Main::loaded() const {
    return screenJobs_.done() == screenJobs_.total() && gameJobs_.done() == gameJobs_.total() && houseComplete();
}

// A room scene is built: the top rectangle and the story intro's bar move on.
void Main::countScene(const NavigationParams&) {
    _GameLoad += 1;
    _iLoadQ += kPerScene;
    if (gameIntro* intro = screen<gameIntro>()) intro->setILoadQ(_iLoadQ);
    loadQ(_iLoadQ);
    if (!houseComplete()) return;
    loadQ(1);
    screen<gameIntro>()->loadDone();
}

// The scene cycle has made its last scene (while earlier ones may still be building).
void Main::countSceneCycle(const NavigationParams&) {
    _GameLoad1 += 1;
    if (houseComplete()) screen<gameIntro>()->loadDone();
}

void Main::resetGame() { lastGame_ = {}; }

void Main::showSlotReadout(bool on) {
    slotReadout_ = on;
    if (InGame* game = screen<InGame>(); game && game->bg) game->bg->showSlotReadout(on);
}

// The first game starts the game screen; every later one restarts it, and needs no reset:
// every way to the story intro has forgotten the last game already.
void Main::startGame(const NavigationParams&) {
    if (firstTime) {
        resetGame();
        screen<InGame>()->initialize();
    } else {
        screen<InGame>()->ResetGame();
    }
    firstTime = false;
}

void Main::resumeGame(const NavigationParams&) { screen<InGame>()->PlayAfterDead(); }

void Main::showPoison(const NavigationParams& p) { screen<HitPoison>()->initialize(p.whichPoison); }

void Main::showPoisonAdvice(const NavigationParams& p) { screen<HitPoisonExplain>()->initialize(p.whichPoison); }

void Main::showGameOver(const NavigationParams& p) {
    lastGame_ = {p.totalPoints, 0};
    screen<GameOver>()->initialize(lastGame_.totalPoints);
    screen<InGame>()->readHighScore();  // the result screen has kept a new best at once
}

void Main::showGameWin(const NavigationParams& p) {
    lastGame_ = {p.totalPoints, p.livesLeft};
    screen<GameWin>()->initialize(lastGame_.livesLeft, lastGame_.totalPoints);
    screen<InGame>()->readHighScore();
}

void Main::askQuit(const NavigationParams&) {
    if (!engine::host::playerCanQuit()) return;
    QuitDialog* quit = screen<QuitDialog>();
    if (quit->visible()) {
        engine::Engine::current().quit(0);
        return;
    }
    InGame* game = screen<InGame>();
    if (game && game->visible() && !session_.paused()) game->myPauseGame(play::Pause::Player);
    moveToTop(quit);
    quit->initialize();
}

// The route table, from the screens' table and the router's own ids.
const Main::Routes& Main::routes() {
    static const Routes table = [] {
        Routes t = {
            {nav::kGameLoaded, {.action = &Main::countScene}},
            {nav::kGameLoaded1, {.action = &Main::countSceneCycle}},
            {nav::kAskQuit, {.action = &Main::askQuit}},
        };
        const auto& rows = screenRows();
        for (size_t from = 0; from < rows.size(); ++from) {
            for (const Out& out : rows[from].out) {
                Route& r = t[out.id];
                const int to = rowOf(*out.to);
                // An id two screens raise leads to one place, the same way.
                assert((r.from[0] < 0 || (r.to == to && r.reset == out.reset && r.action == out.action)) &&
                       "an id that leads to two places");
                r.from[r.from[0] < 0 ? 0 : 1] = static_cast<int>(from);
                r.to = to;
                r.reset = out.reset;
                r.action = out.action;
            }
        }
        return t;
    }();
    return table;
}

void Main::onChangeScreen(NavigationEvent& event) {
    engine::Engine::current().afterFrameNotice([this, params = event.params] { navigate(params); });
}

void Main::navigate(const NavigationParams& params) {
    const auto it = routes().find(params.id);
    assert(it != routes().end() && "a navigation id the router does not know");
    if (it == routes().end()) return;
    const Route& route = it->second;
    // The about pages are made late in the start-up; a logo pressed before then is ignored.
    Screen* to = route.to < 0 ? nullptr : screens_[static_cast<size_t>(route.to)];
    if (route.to >= 0 && !to) return;
    for (int from : route.from)
        if (from >= 0) {
            // Hiding a screen that is hidden already changes nothing.
            if (Screen* s = screens_[static_cast<size_t>(from)]) s->disposeTemporarily();
        }
    if (route.reset) resetGame();
    if (route.action)
        (this->*route.action)(params);
    else if (to)
        screenRows()[static_cast<size_t>(route.to)].open(*to);
}

void Main::stage_deactivateHandler() {
    auto& native = engine::Engine::current().nativeStage();
    native.removeEventListener(deactivateListener);
    activateListener =
        native.addEventListener(engine::event_type::kActivate, [this](engine::Event&) { stage_activateHandler(); });
    if (!session_.paused()) screen<InGame>()->myPauseGame(play::Pause::Background);
}

void Main::stage_activateHandler() {
    auto& native = engine::Engine::current().nativeStage();
    // Only the listeners are swapped back. Nothing here resumes the game, which stays paused until
    // something else continues it.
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
