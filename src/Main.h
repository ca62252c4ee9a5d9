#pragma once
// The root container and screen router: it owns every screen, switches between them when a
// screen raises "changeScreen", keeps the game in progress and the score of the last game, and
// runs the staged start-up that builds the screens and the house a little per frame behind the
// front page. Its screens are one table (Main.cpp): a row per screen says when it is made and
// built and where the ids it raises lead; the build jobs and the route table come from it.

#include <array>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "BuildJobs.h"
#include "engine/Container.h"
#include "engine/Event.h"
#include "play/Session.h"

class Screen;
class NavigationEvent;
struct NavigationParams;
namespace engine {
class Quad;
}

class Main : public engine::Container {
public:
    Main();

    // The screen of class T, one of the table's (nullptr until its start-up step has made it).
    template <class T>
    T* screen() const {
        return static_cast<T*>(screenOf(typeid(T)));
    }

    // What the router keeps of the game that ended last, as "gameOver" or "gameWin" carried
    // it: the final score, and the lives left when it was won (0 when it was lost). Every way
    // back from a game forgets it.
    struct LastGame {
        int totalPoints = 0;
        int livesLeft = 0;
    };
    const LastGame& lastGame() const { return lastGame_; }
    bool firstTime = true;  // until the first "play"

    // The game in progress (or the last one), which the game screen steps and shows.
    play::Session& session() { return session_; }
    const play::Session& session() const { return session_; }

    // Loading state.
    int _GameLoad = 0;
    int _GameLoad1 = 0;
    double _iLoadQ = -1;  // unset until the loading begins
    engine::Quad* loadQuad = nullptr;

    // Forgets the last game.
    void resetGame();
    // The developers' slot readout over the house (--slot-readout), shown once it exists.
    void showSlotReadout(bool on);
    // Hides the screen the id comes from and shows the one it leads to, once the frame notice
    // that asked for it has ended (screens change between ticks, never inside one). An id
    // that leads to a screen not made yet changes nothing; an unknown one is a fault (it
    // stops a debug build, a release build ignores it).
    void onChangeScreen(NavigationEvent& event);
    // The top progress rectangle shows `value`; at exactly 1 it fades out shortly after.
    void loadQ(double value);
    // The screens shown now, bottom to top; worked out again only after a screen was shown,
    // hidden or added.
    const std::vector<engine::DisplayObject*>& visibleScreens() const;
    // How many jobs of the staged start-up have run (the screens behind the front page, then
    // the game screen, which offers the front page's buttons, and the builds after it), and
    // whether all have and the house is complete.
    int stepsDone() const { return screenJobs_.done() + gameJobs_.done(); }
    bool loaded() const;

    // One route: the rows of the screens an id hides, the row of the one it shows, whether it
    // forgets the last game first, and how the screen is shown when it needs what the event
    // carries.
    struct Route {
        std::array<int, 2> from{-1, -1};  // the about ids come from either of two screens
        int to = -1;
        bool reset = false;
        void (Main::*action)(const NavigationParams&) = nullptr;  // in place of initialize()
    };
    struct ScreenRow;  // Main.cpp

private:
    friend struct ScreenTable;  // makes the screens of the table's rows
    using Routes = std::unordered_map<std::string, Route>;
    static const std::vector<ScreenRow>& screenRows();
    static const Routes& routes();
    static int rowOf(const std::type_info& type);
    Screen* screenOf(const std::type_info& type) const;
    std::vector<BuildJobs::Job> jobsBehindFrontPage();
    std::vector<BuildJobs::Job> jobsWithGame();
    void doIt();
    void loadCtrl();
    void loadQDone();
    void countScene(const NavigationParams&);
    void countSceneCycle(const NavigationParams&);
    void startGame(const NavigationParams&);
    void resumeGame(const NavigationParams&);
    void showPoison(const NavigationParams& p);
    void showPoisonAdvice(const NavigationParams& p);
    void showGameOver(const NavigationParams& p);
    void showGameWin(const NavigationParams& p);
    // Asks whether to close (a second close while it asks closes at once); in a web page,
    // where the game cannot close itself, nothing happens.
    void askQuit(const NavigationParams&);
    // Every room scene has reported, and so has the scene cycle.
    bool houseComplete() const;
    void stage_deactivateHandler();
    void stage_activateHandler();
    void navigate(const NavigationParams& params);
    template <class T, class... Args>
    T* makeScreen(Args&... args);
    engine::ListenerId welcomeOkListener = 0;
    engine::ListenerId deactivateListener = 0;
    engine::ListenerId activateListener = 0;
    engine::ListenerId closeListener = 0;
    LastGame lastGame_;
    play::Session session_;
    std::vector<Screen*> screens_;  // by row of the table
    bool slotReadout_ = false;
    BuildJobs screenJobs_, gameJobs_;
    mutable std::vector<engine::DisplayObject*> visibleScreens_;
    mutable unsigned long long visibleScreensRevision_ = ~0ull;  // none worked out yet
};
