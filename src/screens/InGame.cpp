#include "screens/InGame.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Assets.h"
#include "Constants.h"
#include "GameText.h"
#include "Sounds.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Picture.h"
#include "engine/Quad.h"
#include "engine/TextField.h"
#include "engine/Touch.h"
#include "events/EasyModeSetting.h"
#include "events/NavigationEvent.h"
#include "events/NavigationIds.h"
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

InGame::InGame(play::Session& s) : Screen("InGame"), session(s) {}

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
    Sounds::decodeEffects();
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
    hero->setPosition(heroX, session.state.heroY);

    auto* topBar = parts::addPicture(*this, Assets::layout("topBar0000"), 300, 4, 2, "topBar");
    timeTxt = parts::addText(*this, "time", "04:00", 332, 11, 160, 70, 50, kHudText);
    fruitPanel = add<showScoreItems>();
    fruitPanel->setPosition(528, 48);
    scoreTxt = parts::addText(*this, "score", "000000", 572, 22, 160, 50, 38, kHudText);
    highScoreLabel = parts::addText(*this, "highScoreLabel", tr("HighScore"), 770, 20, 130, 30, 20, kHudText);
    highScoreTxt = parts::addText(*this, "highScore", "000000", 770, 45, 130, 30, 20, kHudText);
    for (engine::TextField* t : {timeTxt, scoreTxt, highScoreLabel, highScoreTxt}) t->setContainer(topBar);
    shownTime.emplace(*timeTxt, [](long long seconds) { return clockFace(static_cast<int>(seconds)); });
    shownScore.emplace(*scoreTxt, showScoreText);
    shownBest.emplace(*highScoreTxt, showScoreText);
    pauseBtn = parts::addButton(*this, "pauseBtn", Assets::layout("pauseBtn0000"), 936, 10);
    hudBottom = std::max(topBar->stageBounds().bottom(), pauseBtn->stageBounds().bottom());

    // The jump surface: the stage below the HUD's band.
    constexpr double kHudBand = 100;
    playerJump = add<engine::Quad>(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT - kHudBand);
    playerJump->setName("playerJump");
    playerJump->setPosition(0, kHudBand);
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
    session.best = localStore(easy()).getLocalStore();
    shownBest->show(session.best);
    bestRecheck.reset();
}

void InGame::passBest(double total) {
    bestRecheck.ask(easy());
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
    if (session.overlayShown()) {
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
    play::begin(session, newGame(*course, session.state, EasyModeSetting::easy() ? Mode::Easy : Mode::Normal));
    readHighScore();
    session.guide.due = true;
    livesShown = LivesTotal;
    setVisible(true);
    hero->setY(session.state.heroY);
    hero->setScaleX(1);
    hero->setAlpha(1);
    hero->showNewGame();
    bg->showNewGame(session.state);
    pauseBtn->setVisible(true);
    hero->setFreeze(false);
    Sounds::playMusic();
}

// The tick has paused the session already when it was the tick that stopped play.
void InGame::PDpause(play::Pause why) {
    play::setPause(session, why);
    hero->setFreeze(true);
    pauseBtn->setVisible(false);
    Sounds::stopMusic();
}

void InGame::PDunpause() {
    play::setPause(session, play::Pause::None);
    hero->setFreeze(false);
    pauseBtn->setVisible(true);
    Sounds::playMusic();
}

void InGame::PlayAfterDead() {
    setVisible(true);
    PDunpause();
    heroCrashCloud(session.state.heroY);
    play::playAfterDead(session.state);
    hero->showCrash();
    // The icon of the life just lost; the icons are used up from the right.
    const int left = session.state.LivesLeft;
    if (left >= 0 && left < livesShown) {
        livesShown = left;
        livesClouds[static_cast<size_t>(left)]->Tween();
        lives[static_cast<size_t>(left)]->Tween();
    }
}

void InGame::myPauseGame(play::Pause why) {
    play::setPause(session, why);
    pauseOverlay->setVisible(true);
    continueListener =
        pauseOverlay->addEventListener(pauseSplash::CONTINUE, [this](engine::Event&) { funcContinue(); });
    hero->setFreeze(true);
    pauseBtn->setVisible(false);
    guide->setVisible(false);
    Sounds::stopMusic();
}

void InGame::funcContinue() { myUnPauseGame(); }

void InGame::myUnPauseGame() {
    play::setPause(session, play::Pause::None);
    pauseOverlay->setVisible(false);
    pauseOverlay->removeEventListener(continueListener);
    hero->setFreeze(false);
    pauseBtn->setVisible(true);
    guide->setVisible(true);
    Sounds::playMusic();
}

void InGame::showGuide(bool withVoice) {
    session.guide.shown = true;
    guide->initialize(withVoice);
}

void InGame::dismissGuide() {
    session.guide.shown = false;
    guide->disposeTemporarily();
}

void InGame::disposeTemporarily() {
    Sounds::stopMusic();
    setVisible(false);
}

void InGame::onMainMenuClick(engine::Event& e) {
    if (e.target() == pauseBtn) myPauseGame();
}

bool InGame::playerJumpTap() { return play::tap(session); }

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
    if (session.overlayShown()) {
        if (!pauseKey && k != "button_b") return;
        e.stopPropagation();
        myUnPauseGame();
    } else if (!session.paused() && (k == "space" || k == "up" || k == "button_a")) {
        e.stopPropagation();
        playerJumpTap();
    } else if (!session.paused() && pauseKey) {
        e.stopPropagation();
        myPauseGame();
    }
}

void InGame::onGameTick() {
    if (session.paused()) return;
    const PlayState& state = session.state;
    const int slotBefore = state._currFrame, lvlBefore = state.currFrameLvl;
    // The countdown counts the milliseconds this tick stands for on the engine's clock, which
    // after a stall the loop could not catch up with in ticks.
    const Events ev = play::tick(session, *course, engine::Engine::current().tickMs());
    // Shown in the order the tick ran.
    if (ev.jumped) {
        // In the easy mode the guide stays until the boy jumps.
        if (easy() && session.guide.shown) dismissGuide();
        hero->showJump();
    }
    if (ev.stuck) myPauseGame(play::Pause::Stuck);
    if (ev.stuckHint && !session.guide.shown) showGuide(true);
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
    shownTime->show(clockSeconds(ev.timeLeftMs));
    const PlayState& state = session.state;
    if (ev.timeOver) {
        PDpause(play::Pause::Ended);
        raiseChangeScreen(
            *this,
            {.id = nav::kGameWin, .totalPoints = static_cast<int>(state.totalScore), .livesLeft = state.LivesLeft});
        return false;
    }
    Session::Guide& g = session.guide;
    if (lvlBefore == 0 && !g.shown && g.due) {
        g.due = false;
        showGuide(!g.hintSpoken || easy());
        g.hintSpoken = true;
    } else if (lvlBefore != 0 && g.shown && !easy()) {
        dismissGuide();
    }
    return true;
}

void InGame::showScore(const Events& ev) {
    shownScore->show(ev.reached > 0 ? std::llround(ev.total) : 0);
    // Another copy of the game on the same data folder may have saved a better best meanwhile.
    if (auto stored = bestRecheck.take(); stored && *stored > session.best) {
        session.best = *stored;
        if (ev.reached <= session.best) shownBest->show(session.best);
    }
    if (ev.reached > session.best) passBest(ev.total);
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
    } else if (!session.state.safeTime()) {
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
    PDpause(poison.gameOver ? play::Pause::Ended : play::Pause::Episode);
    if (!poison.gameOver) {
        raiseChangeScreen(*this, {.id = nav::kHitPoison, .whichPoison = poison.type});
        return;
    }
    raiseChangeScreen(*this, {.id = nav::kGameOver, .totalPoints = static_cast<int>(session.state.totalScore)});
}

void InGame::heroCrashCloud(double y) {
    const double x = hero->x();
    HitCloud1->playMe(0, 1, 0, x + 30, y - 30, x + 170, y - 30, 0, 2, 1, 1, 0.2, 0.2, 0.3);
    HitCloud2->playMe(0, 1, 0, x + 30, y - 30, x + 170, y - 30, -2, -7, 1, 1, 0.3, 0.3, 0.4);
    HitCloud3->playMe(0, 1, 0, x + 30, y - 30, x + 170, y - 30, 1, 7, 1, 1, 0.5, 0.5, 0.5);
}
