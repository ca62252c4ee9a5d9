#pragma once
// The game screen: the house scrolls towards the boy, who stands at the middle of the stage;
// a tap makes him jump. Every frame `onGameTick` scores the distance, lands him on furniture,
// tests him against obstacles, fruit and poison, runs the safe time and the push-back, and
// moves the jump. The game ends when the countdown reads "00:00" (won) or when poison is
// touched with no life left (lost).

#include <array>
#include <string>

#include "objects/TimeCount.h"
#include "play/Step.h"
#include "screens/Screen.h"

namespace engine {
class Button;
class Event;
class Quad;
class TextField;
}  // namespace engine
class CloudItem;
class GameBackground;
class ItemFruit;
class ItemPoison;
class Hero;
class Lives;
class LivesCloud;
class NaviGuide;
class pauseSplash;
class showScoreItems;

class InGame : public Screen {
public:
    static constexpr int _StartLevel = 0;

    InGame();
    void buildGame();
    void initialize();
    void ResetGame();
    void PlayAfterDead();
    void myPauseGame();
    void myUnPauseGame();
    void disposeTemporarily() override;

    // Starts a jump as a tap on the jump area would; false if none may start now.
    bool playerJumpTap();
    // One frame of play (the frame notice runs it).
    void onGameTick();

    // What touching an item or an obstacle does (the collision test calls these).
    void collectFruit(ItemFruit* fruit);
    void touchPoison(ItemPoison* poison);
    void onHitObstacle(engine::Quad* obstacle);

    // "000000" followed by the value, of which the last six characters are shown.
    static std::string showScoreText(double value);

    bool _pause() const { return pause; }

    // While rehearsing, the tick runs as always but shows, plays and reports nothing: a poison
    // touch or getting stuck only stops play and is noted here. Searches for good taps use it.
    bool rehearsal = false;
    bool rehearsalPoisoned = false;
    bool rehearsalStuck = false;
    void setSafeTimeCount(int count) {
        safeTimeCount = count;
        safeTime = count != 0;
    }
    void setPlayerDead(bool dead);

    // State of play (read by the router, the automation dump and the autoplayer).
    bool pause = true;
    int bgSpeed = 9;
    int crashSpeed = -9;
    int heroXcrashMovement = 0;
    int heroXcrashMovementTemp = 0;
    int jumpHeightLimit = 0;
    double jumpSpeed = 20;
    double scoreDistance = 0;
    double scorePoints = 0;
    double totalScore = 0;
    int HGscore = 0;
    bool bestRechecked = false;  // the store was asked again when the score passed HGscore
    int FruitInRow = 0;
    int PrevFruit = 0;
    int rdyForPause = 0;
    engine::Quad* _lastObject = nullptr;
    int safeTimeCount = 0;
    bool safeTime = false;
    int LivesLeft = 3;
    int whichPoison = 0;
    bool timeOver = false;
    bool firstNavi = false;
    bool playerDead = false;
    int currLevel = 0;

    GameBackground* bg = nullptr;
    Hero* hero = nullptr;
    TimeCount timeCtrl;
    engine::TextField* timeTxt = nullptr;
    engine::TextField* scoreTxt = nullptr;
    engine::TextField* highScoreLabel = nullptr;
    engine::TextField* highScoreTxt = nullptr;
    showScoreItems* fruitPanel = nullptr;
    engine::Button* pauseBtn = nullptr;
    std::array<Lives*, 3> lives{};
    std::array<LivesCloud*, 3> livesClouds{};
    CloudItem* HitCloud1 = nullptr;
    CloudItem* HitCloud2 = nullptr;
    CloudItem* HitCloud3 = nullptr;
    engine::Quad* playerJump = nullptr;
    pauseSplash* pauseOverlay = nullptr;
    NaviGuide* guide = nullptr;

    // Shows the best score the store holds now in the HUD.
    void readHighScore();

private:
    // The score has passed the best the HUD knows: the HUD shows the score as the best.
    void passBest();
    void setSpeed(int v);
    void unPauseGame();
    void PDpause();
    void PDunpause();
    void timeElapsed(bool& ended);
    void landing();
    void collisions();
    void HeroJump();
    void hitPoison();
    void heroCrashCloud();
    void stackPopup(ItemFruit* fruit);
    void funcContinue();
    void onMainMenuClick(engine::Event& e);
    void onTouch(engine::Event& e);
    void onKey(engine::Event& e);
    void startTicking();
    bool ticking = false;
    // The last fruit whose points rose, and how high above the usual path they rose.
    ItemFruit* lastPopup = nullptr;
    int lastPopupLane = 0;
    engine::ListenerId continueListener = 0;
};
