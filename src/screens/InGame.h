#pragma once
// The game screen: the house scrolls towards the boy, who stands at the middle of the stage;
// a tap makes him jump. Every frame `onGameTick` runs one step of play (play::step: the
// distance, landing on furniture, obstacles, fruit and poison, safe time, push-back, the jump
// and the scroll) and shows what it did: the hero, the house, the HUD, sounds, pop-ups and
// puffs, and the screens that follow. The game ends when the countdown runs out (won) or when
// poison is touched with no life left (lost). Pausing is not stepping. The game in progress is
// the router's play::Session; the screen steps it and shows it, and keeps none of it.

#include <array>
#include <optional>
#include <string>

#include "events/BestRecheck.h"
#include "objects/ShownNumber.h"
#include "play/Session.h"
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
    explicit InGame(play::Session& session);
    void buildGame();
    void initialize();
    void ResetGame();
    void PlayAfterDead();
    // The pause overlay opens (`why`: the player, the stuck rule, the background) and closes.
    void myPauseGame(play::Pause why = play::Pause::Player);
    void myUnPauseGame();
    void disposeTemporarily() override;

    // A tap on the jump area, for the next tick; false if it cannot start a jump now.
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

    // The game is played by the easy mode's rules.
    bool easy() const { return session.state.mode == play::Mode::Easy; }

    // The house play runs in.
    const play::Course* course = nullptr;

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
    play::Session& session;
    // The score has passed the best the HUD knows: the HUD shows the score as the best.
    void passBest(double total);
    // The store asked again once a game, beside the ticks, when the score first passes the best.
    BestRecheck bestRecheck;
    // A game begins: the one start of both the first and every later game.
    void startGame();
    // Play stands still for the episode or the end, and runs again after the episode.
    void PDpause(play::Pause why);
    void PDunpause();
    void showGuide(bool withVoice);
    void dismissGuide();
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
