#include "screens/InGame.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Assets.h"
#include "Sounds.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Picture.h"
#include "engine/Quad.h"
#include "engine/TextField.h"
#include "engine/Touch.h"
#include "events/EasyModeSetting.h"
#include "events/NavigationEvent.h"
#include "events/localStore.h"
#include "objects/BgLayer.h"
#include "objects/CloudItem.h"
#include "objects/GameBackground.h"
#include "objects/Hero.h"
#include "objects/ItemFruit.h"
#include "objects/ItemPoison.h"
#include "objects/Lives.h"
#include "objects/NaviGuide.h"
#include "objects/pauseSplash.h"
#include "objects/showScoreItems.h"
#include "play/HouseCourse.h"
#include "screens/ScreenParts.h"

using namespace play;  // the rules' constants

namespace {
using engine::roundHalfUp;
constexpr engine::Color kHudText = parts::kPlum;
}  // namespace

InGame::InGame() : Screen("InGame") {}

std::string InGame::showScoreText(long long value) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    std::string s = "000000";
    const auto n = std::min<std::ptrdiff_t>(end - digits, 6);
    std::copy(end - n, end, s.end() - n);
    return s;
}

void InGame::buildGame() {
    course = &houseCourse();
    bg = add<GameBackground>();
    for (int i = 0; i < 3; ++i) {
        lives[static_cast<size_t>(i)] = add<Lives>();
        lives[static_cast<size_t>(i)]->setName("life" + std::to_string(i));
        lives[static_cast<size_t>(i)]->setScale(2);
        lives[static_cast<size_t>(i)]->setPosition(12 + 100 * i, 14);
    }
    for (int i = 0; i < 3; ++i) {
        auto* cloud = add<LivesCloud>();
        cloud->setScale(2);
        cloud->setPosition(12 + 100 * i + 30, 44);
        livesClouds[static_cast<size_t>(i)] = cloud;
    }
    HitCloud1 = add<CloudItem>();
    HitCloud2 = add<CloudItem>();
    HitCloud3 = add<CloudItem>();
    hero = add<Hero>();
    hero->setPosition(heroX, state.heroY);

    auto* topBar = parts::addPicture(*this, Assets::layout("topBar0000"), 300, 4, 2, "topBar");
    timeTxt = parts::addText(*this, "time", "04:00", 332, 11, 160, 70, 50, kHudText);
    fruitPanel = add<showScoreItems>();
    fruitPanel->setPosition(528, 48);
    scoreTxt = parts::addText(*this, "score", "000000", 572, 22, 160, 50, 38, kHudText);
    highScoreLabel = parts::addText(*this, "highScoreLabel", "HighScore", 770, 20, 130, 30, 20, kHudText);
    highScoreTxt = parts::addText(*this, "highScore", "000000", 770, 45, 130, 30, 20, kHudText);
    for (engine::TextField* t : {timeTxt, scoreTxt, highScoreLabel, highScoreTxt}) t->setContainer(topBar);
    shownTime.emplace(*timeTxt, [](long long seconds) { return clockFace(static_cast<int>(seconds)); });
    shownScore.emplace(*scoreTxt, showScoreText);
    shownBest.emplace(*highScoreTxt, showScoreText);
    pauseBtn = parts::addButton(*this, "pauseBtn", Assets::layout("pauseBtn0000"), 936, 10);
    hudBottom = std::max(topBar->stageBounds().bottom(), pauseBtn->stageBounds().bottom());

    playerJump = add<engine::Quad>(1024, 668);
    playerJump->setName("playerJump");
    playerJump->setPosition(0, 100);
    playerJump->setAlpha(0);

    pauseOverlay = add<pauseSplash>();
    pauseOverlay->setScale(2);
    pauseOverlay->setPosition(512, 384);
    pauseOverlay->setVisible(false);
    guide = add<NaviGuide>();

    readHighScore();
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onMainMenuClick(e); });
    addEventListener(engine::event_type::kTouch, [this](engine::Event& e) { onTouch(e); });
    engine::Engine::current().stage().addEventListener(engine::event_type::kKeyDown,
                                                       [this](engine::Event& e) { onKey(e); });
}

void InGame::readHighScore() {
    HGscore = localStore(easy()).getLocalStore();
    shownBest->show(HGscore);
    bestRechecked = false;
}

void InGame::passBest(double total, double reached) {
    // Once a game the store is asked again first: another copy of the game on the same data
    // folder may have saved a better best meanwhile.
    if (!bestRechecked) {
        bestRechecked = true;
        HGscore = localStore::bestWith(HGscore, easy());
        if (reached <= HGscore) {
            shownBest->show(HGscore);
            return;
        }
    }
    shownBest->show(std::llround(total));
}

void InGame::startTicking() {
    if (ticking) return;
    ticking = true;
    addEventListener(engine::event_type::kEnterFrame, [this](engine::Event&) { onGameTick(); });
}

void InGame::initialize() {
    startTicking();
    startGame();
}

void InGame::ResetGame() {
    if (pauseOverlay->visible()) {
        // Left through the overlay's end button last time: it no longer waits for "continue".
        pauseOverlay->setVisible(false);
        pauseOverlay->removeEventListener(continueListener);
    }
    for (Lives* l : lives) l->UpdateLives();
    Sounds::rewindMusic();  // a new game, and its music from the top
    startGame();
}

// A new game owes nothing to the last one (a game left during its safe time through the pause
// overlay would otherwise start blinking and immune to poison, and with the old fruit streak).
void InGame::startGame() {
    state = newGame(*course, state, EasyModeSetting::easy() ? Mode::Easy : Mode::Normal);
    readHighScore();
    currLevel = _StartLevel;
    firstNavi = true;
    livesShown = LivesTotal;
    setVisible(true);
    hero->setY(state.heroY);
    hero->setScaleX(1);
    hero->setAlpha(1);
    hero->showNewGame();
    bg->showNewGame(state);
    pauseBtn->setVisible(true);
    unPauseGame();
}

void InGame::unPauseGame() {
    play::resume(state);
    hero->setFreeze(false);
    pause = false;
    bg->pause = false;
    Sounds::playMusic();
}

void InGame::PDpause() {
    hero->setFreeze(true);
    pause = true;
    bg->pause = true;
    pauseBtn->setVisible(false);
    Sounds::stopMusic();
}

void InGame::PDunpause() {
    play::resume(state);
    hero->setFreeze(false);
    pause = false;
    bg->pause = false;
    pauseBtn->setVisible(true);
    Sounds::playMusic();
}

void InGame::setPlayerDead(bool dead) {
    playerDead = dead;
    if (dead)
        PDpause();
    else
        PDunpause();
}

void InGame::PlayAfterDead() {
    setVisible(true);
    PDunpause();
    heroCrashCloud(state.heroY);
    play::playAfterDead(state);
    hero->showCrash();
    // The icon of the life just lost; the icons are used up from the right.
    const int left = state.LivesLeft;
    if (left >= 0 && left < livesShown) {
        livesShown = left;
        livesClouds[static_cast<size_t>(left)]->Tween();
        lives[static_cast<size_t>(left)]->Tween();
    }
    setPlayerDead(false);
}

void InGame::myPauseGame() {
    pauseOverlay->setVisible(true);
    continueListener =
        pauseOverlay->addEventListener(pauseSplash::CONTINUE, [this](engine::Event&) { funcContinue(); });
    hero->setFreeze(true);
    pause = true;
    bg->pause = true;
    pauseBtn->setVisible(false);
    guide->setVisible(false);
    Sounds::stopMusic();
}

void InGame::funcContinue() { myUnPauseGame(); }

void InGame::myUnPauseGame() {
    play::resume(state);
    pauseOverlay->setVisible(false);
    pauseOverlay->removeEventListener(continueListener);
    hero->setFreeze(false);
    pause = false;
    bg->pause = false;
    pauseBtn->setVisible(true);
    guide->setVisible(true);
    Sounds::playMusic();
}

void InGame::disposeTemporarily() {
    Sounds::stopMusic();
    setVisible(false);
}

void InGame::onMainMenuClick(engine::Event& e) {
    if (e.target() == pauseBtn) myPauseGame();
}

bool InGame::playerJumpTap() {
    if (pause || !play::playerJumpTap(state)) return false;
    // In the easy mode the guide stays until the boy jumps.
    if (easy() && guide->active) guide->disposeTemporarily();
    hero->showJump();
    return true;
}

void InGame::onTouch(engine::Event& e) {
    auto* touch = dynamic_cast<engine::TouchEvent*>(&e);
    if (!touch) return;
    const engine::Touch& t = touch->touch();
    if (t.target == playerJump && t.phase == engine::TouchPhase::Began) playerJumpTap();
}

void InGame::onKey(engine::Event& e) {
    auto* key = dynamic_cast<engine::KeyEvent*>(&e);
    if (!key || !visible() || e.stopped()) return;  // the quit question over the game took it
    // On a computer the keyboard and a game controller work too: jump and pause keys while
    // playing; in the pause overlay the pause keys (and the controller's B) continue. The keys
    // taken here are not passed on to the buttons' focus ring.
    const std::string& k = key->key();
    bool pauseKey = k == "escape" || k == "p" || k == "button_start";
    if (pauseOverlay->visible()) {
        if (!pauseKey && k != "button_b") return;
        e.stopPropagation();
        myUnPauseGame();
    } else if (!pause && (k == "space" || k == "up" || k == "button_a")) {
        e.stopPropagation();
        playerJumpTap();
    } else if (!pause && pauseKey) {
        e.stopPropagation();
        myPauseGame();
    }
}

void InGame::onGameTick() {
    if (pause) return;
    const int slotBefore = state._currFrame, lvlBefore = state.currFrameLvl;
    const Events ev = step(state, *course, {});
    // Shown in the order the tick ran.
    if (ev.stuck) myPauseGame();
    if (ev.stuckHint && !guide->active) guide->initialize(true);
    if (!showClock(ev, lvlBefore)) return;
    showScore(ev);
    if (ev.landedOnLedge) hero->showLanded(state.alreadyHit);
    if (ev.fell) hero->showJump();
    if (ev.crash) {
        Sounds::playEffect(Sounds::gameObstacle());
        hero->showCrash();
        heroCrashCloud(ev.crash->heroY);
    }
    if (ev.hop) state.alreadyHit ? hero->showCrash() : hero->showJump();
    if (ev.fruit) showFruit(*ev.fruit);
    if (ev.poison) hitPoison(*ev.poison);
    showSafeTime(ev);
    if (ev.pushBackOver) hero->showRun();
    if (ev.landedOnFloor) hero->showLanded(state.alreadyHit);
    hero->setY(state.heroY);
    if (easy() && !ev.paused()) hero->setFreeze(ev.waiting);  // he stands before poison
    if (!ev.paused()) bg->showScroll(state, ev, slotBefore);
}

// The clock, and the end of the game when it has run out (false: nothing else is shown);
// the first-run guide comes while the first scene is the left one.
bool InGame::showClock(const Events& ev, int lvlBefore) {
    shownTime->show(clockSeconds(ev.timeLeftTicks));
    if (ev.timeOver) {
        PDpause();
        raiseChangeScreen(
            *this, {.id = "gameWin", .totalPoints = static_cast<int>(state.totalScore), .livesLeft = state.LivesLeft});
        return false;
    }
    if (lvlBefore == 0 && !guide->active && firstNavi) {
        firstNavi = false;
        guide->initialize(!hintSpoken || easy());
        hintSpoken = true;
    } else if (lvlBefore != 0 && guide->active && !easy()) {
        guide->disposeTemporarily();
    }
    return true;
}

void InGame::showScore(const Events& ev) {
    shownScore->show(ev.reached > 0 ? std::llround(ev.total) : 0);
    if (ev.reached > HGscore) passBest(ev.total, ev.reached);
}

Item* InGame::shownItem(int scene, int index) const {
    return bg->_arrBgs.at(static_cast<size_t>(scene))->_itemArr.at(static_cast<size_t>(index));
}

void InGame::showFruit(const Events::Fruit& fruit) {
    Sounds::playFruitChime(fruit.row);
    fruitPanel->run(fruit.type);
    auto* shown = static_cast<ItemFruit*>(shownItem(fruit.scene, fruit.index));
    stackPopup(shown);
    shown->itemHit(fruit.row);
}

// The safe time's blink follows the wall clock: about every 314 ms.
void InGame::showSafeTime(const Events& ev) {
    if (ev.safeTimeTicked) {
        double c = std::cos(engine::Engine::current().clock().wallTimeMs() * 0.02);
        hero->setAlpha(c < 0 ? c + 1 : c);
    } else if (!state.safeTime()) {
        hero->setAlpha(1);
    }
}

// Fruit often stand side by side: points that come up while the last fruit's points still
// rise close by go up in the other of two lanes, so that "75" and "60" never read "7560". The
// fruit before that is far enough along the row. Points that would stand on the boy rise left
// of him instead (the fruit was collected at his front, and the house takes it further left),
// and all end below the HUD: the upper lane goes below the lower one where it would reach it.
void InGame::stackPopup(ItemFruit* fruit) {
    constexpr double kLaneHeight = 130, kNear = 240, kClear = 8;
    // The glyphs of the points stand above their centre: up to 100 at their final size.
    constexpr double kGlyphsAbove = 100;
    // Half the widest points ("100x10") at their first, largest size.
    static const double halfWidest = 3 * Assets::getFont().measure("100x10", 28) / 2;
    const engine::Point at = fruit->localToGlobal({0, 0});
    const bool near = lastPopup && lastPopup != fruit && lastPopup->popupRising() &&
                      std::abs(lastPopup->localToGlobal({0, 0}).x - at.x) < kNear;
    lastPopupLane = near ? 1 - lastPopupLane : 0;
    const double highest = at.y - kGlyphsAbove - hudBottom - kClear;
    double lift = std::min(0.0, highest);
    if (lastPopupLane == 1) lift += lift + kLaneHeight <= highest ? kLaneHeight : -kLaneHeight;
    fruit->setPopupLift(lift);
    const engine::Rect boy = hero->stageBounds();
    const bool onBoy = at.x + halfWidest + kClear > boy.x && at.x - halfWidest - kClear < boy.right();
    fruit->setPopupShift(onBoy ? boy.x - kClear - halfWidest - at.x : 0);
    lastPopup = fruit;
}

void InGame::hitPoison(const Events::Poison& poison) {
    Sounds::playEffect(Sounds::gameBadAir());
    static_cast<ItemPoison*>(shownItem(poison.scene, poison.index))->itemHit();
    setPlayerDead(true);
    if (!poison.gameOver) {
        raiseChangeScreen(*this, {.id = "hitPoison", .whichPoison = poison.type});
        return;
    }
    raiseChangeScreen(*this, {.id = "gameOver", .totalPoints = static_cast<int>(state.totalScore)});
}

void InGame::heroCrashCloud(double y) {
    const double x = hero->x();
    HitCloud1->playMe(0, 1, 0, x + 30, y - 30, x + 170, y - 30, 0, 2, 1, 1, 0.2, 0.2, 0.3);
    HitCloud2->playMe(0, 1, 0, x + 30, y - 30, x + 170, y - 30, -2, -7, 1, 1, 0.3, 0.3, 0.4);
    HitCloud3->playMe(0, 1, 0, x + 30, y - 30, x + 170, y - 30, 1, 7, 1, 1, 0.5, 0.5, 0.5);
}
