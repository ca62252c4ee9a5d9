#pragma once
// The root container and screen router: it owns every screen, switches between them when a
// screen raises "changeScreen" (one table of routes, built once), keeps the score of the last
// game and runs the staged start-up that builds the screens and the house a little per frame
// behind the front page.

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "BuildJobs.h"
#include "engine/Container.h"
#include "engine/Event.h"

class Welcome;
class QuitDialog;
class gameIntro;
class InGame;
class HitPoison;
class HitPoisonExplain;
class HitPoisonResponse;
class GameOver;
class GameWin;
class InfoPage;
class undersideA;
class undersideA_0;
class undersideA_1;
class undersideA_2;
class undersideA_3;
class undersideA_4;
class undersideA_5;
class undersideA_6;
class undersideA_7;
class undersideA_8;
class undersideA_9;
class undersideB_0;
class undersideB_1;
class undersideB_2;
class Screen;
class NavigationEvent;
struct NavigationParams;
namespace engine {
class Quad;
}

class Main : public engine::Container {
public:
    Main();

    // Screens, each made once during start-up (nullptr until its step has run).
    Welcome* screenWelcome = nullptr;
    gameIntro* screenGameIntro = nullptr;
    InGame* screenInGame = nullptr;
    HitPoison* screenHitPoison = nullptr;
    HitPoisonExplain* screenHitPoisonExplain = nullptr;
    HitPoisonResponse* screenHitPoisonResponse = nullptr;
    GameOver* screenGameOver = nullptr;
    GameWin* screenGameWin = nullptr;
    undersideA* screenSideA = nullptr;
    undersideA_0* screenSideA_0 = nullptr;
    undersideA_1* screenSideA_1 = nullptr;
    undersideA_2* screenSideA_2 = nullptr;
    undersideA_3* screenSideA_3 = nullptr;
    undersideA_4* screenSideA_4 = nullptr;
    undersideA_5* screenSideA_5 = nullptr;
    undersideA_6* screenSideA_6 = nullptr;
    undersideA_7* screenSideA_7 = nullptr;
    undersideA_8* screenSideA_8 = nullptr;
    undersideA_9* screenSideA_9 = nullptr;
    undersideB_0* screenSideB_0 = nullptr;
    undersideB_1* screenSideB_1 = nullptr;
    undersideB_2* screenSideB_2 = nullptr;
    QuitDialog* screenQuit = nullptr;  // made first, shown on top

    // What the router keeps of the game that ended last, as "gameOver" or "gameWin" carried
    // it: the final score, and the lives left when it was won (0 when it was lost). Every way
    // back from a game forgets it.
    struct LastGame {
        int totalPoints = 0;
        int livesLeft = 0;
    };
    const LastGame& lastGame() const { return lastGame_; }
    bool firstTime = true;  // until the first "play"

    // Loading state.
    int _GameLoad = 0;
    int _GameLoad1 = 0;
    double _iLoadQ = -1;  // unset until the loading begins
    engine::Quad* loadQuad = nullptr;

    // Forgets the last game.
    void resetGame();
    // Hides the screen the id comes from and shows the one it leads to; an unknown id, or one
    // that leads to a screen not made yet, changes nothing.
    void onChangeScreen(NavigationEvent& event);
    // The top progress rectangle shows `value`; at exactly 1 it fades out shortly after.
    void loadQ(double value);
    // The screens shown now, bottom to top; worked out again only after a screen was shown,
    // hidden or added.
    const std::vector<engine::DisplayObject*>& visibleScreens() const;
    // How many jobs of the staged start-up have run: the 16 screens behind the front page,
    // then the game screen (which offers the front page's buttons) and the 11 builds after it.
    int stepsDone() const { return screenJobs_.done() + gameJobs_.done(); }
    // Every room scene has reported, and so has the scene cycle: the staged start-up is over.
    bool houseComplete() const;

    // A screen of the router, by its field: routes read the field when they run, because the
    // table is made before the screens are.
    struct Slot {
        Screen* (*get)(const Main&) = nullptr;
        void (*open)(Main&) = nullptr;  // initialize() of a screen that needs nothing more
        explicit operator bool() const { return get != nullptr; }
    };
    // One row of the table: the screens an id hides, the one it shows, whether it forgets the
    // last game first, and how the screen is shown when it needs what the event carries.
    struct Route {
        std::array<Slot, 2> from{};  // the about ids come from either of two screens
        Slot to{};
        bool reset = false;
        void (Main::*action)(const NavigationParams&) = nullptr;  // in place of to.open
    };

private:
    using Routes = std::unordered_map<std::string, Route>;
    static const Routes& routes();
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
    void stage_deactivateHandler();
    void stage_activateHandler();
    template <class T>
    T* makeScreen();
    engine::ListenerId welcomeOkListener = 0;
    engine::ListenerId deactivateListener = 0;
    engine::ListenerId activateListener = 0;
    engine::ListenerId closeListener = 0;
    LastGame lastGame_;
    BuildJobs screenJobs_, gameJobs_;
    mutable std::vector<engine::DisplayObject*> visibleScreens_;
    mutable unsigned long long visibleScreensRevision_ = ~0ull;  // none worked out yet
};
