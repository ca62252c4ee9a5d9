#pragma once
// The game screen: the house scrolls towards the boy, who stands at the middle of the stage;
// a tap makes him jump. Every frame `onGameTick` runs one step of play (play::step: the
// distance, landing on furniture, obstacles, fruit and poison, safe time, push-back, the jump
// and the scroll) and shows what it did: the hero, the house, the HUD, sounds, pop-ups and
// puffs, and the screens that follow. The game ends when the countdown runs out (won) or when
// poison is touched with no life left (lost). Pausing is not stepping.

#include <array>
#include <optional>
#include <string>

#include "objects/ShownNumber.h"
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
class Item;
class ItemFruit;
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
    // One frame of play (the frame notice runs it): a step, and what it did shown.
    void onGameTick();

    // What a fruit collected shows (its chime, the fruit panel, its points rising) and the
    // puffs of a crash starting where the hero stands; the tick calls these with what the
    // step did.
    void showFruit(const play::Events::Fruit& fruit);
    void heroCrashCloud(double heroY);

    // "000000" followed by the value, of which the last six characters are shown.
    static std::string showScoreText(long long value);

    bool _pause() const { return pause; }
    // The game is played by the easy mode's rules.
    bool easy() const { return state.mode == play::Mode::Easy; }

    void setPlayerDead(bool dead);

    // The state of play (read by the router, the automation dump and the autoplayer) and the
    // house it is played in.
    play::PlayState state;
    const play::Course* course = nullptr;
    const play::PlayState& playState() const { return state; }

    // The screen's own state: paused (by the player, the episode or the end), the best score
    // the HUD knows, the guide's one start a game.
    bool pause = true;
    int HGscore = 0;
    bool bestRechecked = false;  // the store was asked again when the score passed HGscore
    bool firstNavi = false;
    bool hintSpoken = false;  // the guide has said its hint in this run (the first game)
    bool playerDead = false;
    int currLevel = 0;

    GameBackground* bg = nullptr;
    Hero* hero = nullptr;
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
    void passBest(double total, double reached);
    // A game begins: the one start of both the first and every later game.
    void startGame();
    void unPauseGame();
    void PDpause();
    void PDunpause();
    // What the step did, shown in the order it happened.
    bool showClock(const play::Events& ev, int lvlBefore);
    void showScore(const play::Events& ev);
    void hitPoison(const play::Events::Poison& poison);
    void showSafeTime(const play::Events& ev);
    void stackPopup(ItemFruit* fruit);
    Item* shownItem(int scene, int index) const;
    void funcContinue();
    void onMainMenuClick(engine::Event& e);
    void onTouch(engine::Event& e);
    void onKey(engine::Event& e);
    void startTicking();
    bool ticking = false;
    // The HUD's numbers, each formatted when it changes (made with their fields).
    std::optional<ShownNumber> shownTime, shownScore, shownBest;
    // The last fruit whose points rose, and how high above the usual path they rose.
    ItemFruit* lastPopup = nullptr;
    int lastPopupLane = 0;
    double hudBottom = 0;  // where the HUD's bar ends on the stage
    // Life icons still shown: in the easy mode poison with no life left takes none.
    int livesShown = play::LivesTotal;
    engine::ListenerId continueListener = 0;
};
