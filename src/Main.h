#pragma once
// The root container and screen router: it owns every screen, switches between them when a
// screen raises "changeScreen", keeps the score of the last game and runs the staged start-up
// that builds the screens and the house a little per frame behind the front page.

#include <string>

#include "engine/Container.h"
#include "engine/Event.h"

class Welcome;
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
class undersideB_0;
class undersideB_1;
class undersideB_2;
class NavigationEvent;
class PointEvent;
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
    undersideB_0* screenSideB_0 = nullptr;
    undersideB_1* screenSideB_1 = nullptr;
    undersideB_2* screenSideB_2 = nullptr;

    // State that outlives a screen.
    int totalPoints = 0;
    int _livesLeft = 0;
    bool firstTime = true;
    const bool heroSex = false;
    const std::string unitType = "tablet";

    // Loading state.
    int _GameLoad = 0;
    int _GameLoad1 = 0;
    double _iLoadQ = -1;  // unset until the loading begins
    engine::Quad* loadQuad = nullptr;

    void resetGame();
    void onChangeScreen(NavigationEvent& event);
    void onChangePoints(PointEvent& event);
    // The top progress rectangle shows `value`; at exactly 1 it fades out shortly after.
    void loadQ(double value);
    // The screens shown now, bottom to top.
    std::vector<engine::DisplayObject*> visibleScreens() const;
    // Whether the step that makes every screen has run.
    int stepsDone() const { return stepsDone_; }

private:
    void doIt();
    void loadCtrl();
    void runStep(int step);
    void loadQDone();
    void stage_deactivateHandler();
    void stage_activateHandler();
    template <class T>
    T* makeScreen();
    engine::ListenerId welcomeOkListener = 0;
    engine::ListenerId deactivateListener = 0;
    engine::ListenerId activateListener = 0;
    int stepsDone_ = 0;
};
