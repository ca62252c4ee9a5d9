#include "screens/InGame.h"

#include <algorithm>
#include <cmath>

#include "Assets.h"
#include "Sounds.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Picture.h"
#include "engine/Quad.h"
#include "engine/TextField.h"
#include "engine/Touch.h"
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
#include "screens/ScreenParts.h"

using namespace play;  // the rules' constants

namespace {
using engine::roundHalfUp;
bool overlapOnStage(const engine::DisplayObject* a, const engine::DisplayObject* b) {
    return a->stageBounds().overlaps(b->stageBounds());
}
constexpr engine::Color kHudText = parts::kPlum;
}  // namespace

InGame::InGame() : Screen("InGame") {}

std::string InGame::showScoreText(double value) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.0f", value);
    std::string s = std::string("000000") + digits;
    return s.substr(s.size() - 6);
}

void InGame::buildGame() {
    std::vector<int> speeds(_arrSpeed.begin(), _arrSpeed.end());
    bg = add<GameBackground>(9.0, speeds);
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
    hero->setPosition(heroX, groundYpos);

    auto* topBar = parts::addPicture(*this, Assets::layout("topBar0000"), 300, 4, 2, "topBar");
    timeTxt = parts::addText(*this, "time", "04:00", 332, 11, 160, 70, 50, kHudText);
    fruitPanel = add<showScoreItems>();
    fruitPanel->setPosition(528, 48);
    scoreTxt = parts::addText(*this, "score", "000000", 572, 22, 160, 50, 38, kHudText);
    highScoreLabel = parts::addText(*this, "highScoreLabel", "HighScore", 770, 20, 130, 30, 20, kHudText);
    highScoreTxt = parts::addText(*this, "highScore", "000000", 770, 45, 130, 30, 20, kHudText);
    for (engine::TextField* t : {timeTxt, scoreTxt, highScoreLabel, highScoreTxt}) t->setContainer(topBar);
    pauseBtn = parts::addButton(*this, "pauseBtn", Assets::layout("pauseBtn0000"), 936, 10);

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
    setSpeed(9);
}

void InGame::setSpeed(int v) {
    hero->setScaleX(1);
    hero->setIsStanding(false);
    crashSpeed = -v;
    bg->speed = v;
}

void InGame::readHighScore() {
    HGscore = localStore().getLocalStore();
    highScoreTxt->setText(showScoreText(HGscore));
    bestRechecked = false;
}

void InGame::passBest() {
    // Once a game the store is asked again first: another copy of the game on the same data
    // folder may have saved a better best meanwhile.
    if (!bestRechecked) {
        bestRechecked = true;
        HGscore = localStore::bestWith(HGscore);
        if (roundHalfUp(scoreDistance + scorePoints) <= HGscore) {
            highScoreTxt->setText(showScoreText(HGscore));
            return;
        }
    }
    highScoreTxt->setText(showScoreText(totalScore));
}

void InGame::startTicking() {
    if (ticking) return;
    ticking = true;
    addEventListener(engine::event_type::kEnterFrame, [this](engine::Event&) { onGameTick(); });
}

void InGame::initialize() {
    readHighScore();
    hero->setSex(false);
    setVisible(true);
    currLevel = _StartLevel;
    bg->lvl(currLevel);
    bg->initialize();
    startTicking();
    unPauseGame();
    firstNavi = true;
    scorePoints = 0;
    scoreDistance = 0;
    timeOver = false;
    timeCtrl.StartMinuts = _StartTime;
    timeCtrl.baseTime = TimeCount::now();
}

void InGame::ResetGame() {
    firstNavi = true;
    readHighScore();
    rdyForPause = 0;
    hero->setY(groundYpos);
    hero->setSex(false);
    hero->setFreeze(false);
    hero->setOnLedge(false);
    hero->setFalling(false);
    hero->setIsJumping(false);
    hero->setIsStanding(true);
    timeOver = false;
    setVisible(true);
    if (pauseOverlay->visible()) {
        // Left through the overlay's end button last time: it no longer waits for "continue".
        pauseOverlay->setVisible(false);
        pauseOverlay->removeEventListener(continueListener);
    }
    LivesLeft = LivesTotal;
    for (Lives* l : lives) l->UpdateLives();
    heroXcrashMovementTemp = 0;
    // A new game owes nothing to the last one: a game left during its safe time (through the
    // pause overlay) would start blinking and immune to poison, and with the old fruit streak.
    setSafeTimeCount(0);
    hero->setAlpha(1);
    FruitInRow = 0;
    PrevFruit = 0;
    hero->setAlreadyHit(false);
    setSpeed(9);
    hero->setScaleX(1);
    hero->setFreeze(false);
    pause = false;
    bg->pause = false;
    timeCtrl.StartMinuts = _StartTime;
    timeCtrl.baseTime = TimeCount::now();
    currLevel = _StartLevel;
    bg->lvl(currLevel);
    scorePoints = 0;
    scoreDistance = 0;
    pauseBtn->setVisible(true);
    Sounds::rewindMusic();  // a new game, and its music from the top
    Sounds::playMusic();
    bg->resetGame();
}

void InGame::unPauseGame() {
    rdyForPause = 0;
    timeCtrl.reStartTime();
    hero->setFreeze(false);
    pause = false;
    bg->pause = false;
    Sounds::playMusic();
}

void InGame::PDpause() {
    timeCtrl.pauseTime();
    hero->setFreeze(true);
    pause = true;
    bg->pause = true;
    pauseBtn->setVisible(false);
    Sounds::stopMusic();
}

void InGame::PDunpause() {
    rdyForPause = 0;
    timeCtrl.reStartTime();
    hero->setFreeze(false);
    pause = false;
    bg->pause = false;
    pauseBtn->setVisible(true);
    Sounds::playMusic();
}

void InGame::setPlayerDead(bool dead) {
    playerDead = dead;
    if (dead) PDpause();
    else PDunpause();
}

void InGame::PlayAfterDead() {
    setVisible(true);
    PDunpause();
    heroCrashCloud();
    heroXcrashMovement = returnPushBack;
    hero->setAlreadyHit(true);
    // The icon of the life just lost; the icons are used up from the right.
    if (LivesLeft >= 0 && LivesLeft < LivesTotal) {
        livesClouds[static_cast<size_t>(LivesLeft)]->Tween();
        lives[static_cast<size_t>(LivesLeft)]->Tween();
    }
    setPlayerDead(false);
    setSafeTimeCount(safeTimeBase);
}

void InGame::myPauseGame() {
    timeCtrl.pauseTime();
    pauseOverlay->setVisible(true);
    continueListener = pauseOverlay->addEventListener(pauseSplash::CONTINUE, [this](engine::Event&) { funcContinue(); });
    hero->setFreeze(true);
    pause = true;
    bg->pause = true;
    pauseBtn->setVisible(false);
    guide->setVisible(false);
    Sounds::stopMusic();
}

void InGame::funcContinue() { myUnPauseGame(); }

void InGame::myUnPauseGame() {
    rdyForPause = 0;
    timeCtrl.reStartTime();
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
    if (pause || hero->isJumping()) return false;
    hero->setIsJumping(true);
    jumpHeightLimit = static_cast<int>(std::trunc(hero->y() - jumpHeight));
    hero->setFalling(false);
    rdyForPause = 0;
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
    if (!key || !visible()) return;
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
    bgSpeed = _arrSpeed[static_cast<size_t>(bg->_round)];
    if (rdyForPause >= stuckThreshold) {
        if (rehearsal) {
            rehearsalStuck = true;  // the overlay would open; the player goes on from there
        } else {
            myPauseGame();
        }
        rdyForPause = 0;
    }
    if (!rehearsal) {
        bool ended = false;
        timeElapsed(ended);
        if (ended) return;
    }
    totalScore = roundHalfUp(scoreDistance + scorePoints);
    scoreDistance += bg->speed * distanceFactor;
    if (!rehearsal) {  // what the texts show changes nothing in play
        scoreTxt->setText(roundHalfUp(scoreDistance + scorePoints) > 0 ? showScoreText(totalScore) : "000000");
        if (roundHalfUp(scoreDistance + scorePoints) > HGscore) passBest();
    }
    hero->setOnGround(hero->y() >= groundYpos);
    landing();
    if (!hero->alreadyHit()) collisions();
    if (safeTime && safeTimeCount > 0) {
        setSafeTimeCount(safeTimeCount - 1);
        double c = std::cos(engine::Engine::current().clock().wallTimeMs() * 0.02);
        hero->setAlpha(c < 0 ? c + 1 : c);
    } else if (!safeTime) {
        hero->setAlpha(1);
    }
    if (hero->alreadyHit()) {
        heroXcrashMovementTemp += 1;
        if (heroXcrashMovement > heroXcrashMovementTemp) {
            bg->speed = crashSpeed * 1.5;
        } else {
            heroXcrashMovementTemp = 0;
            hero->setAlreadyHit(false);
            bg->speed = bgSpeed;
        }
    }
    if (hero->isJumping()) HeroJump();
}

void InGame::timeElapsed(bool& ended) {
    std::string shown = timeCtrl.showTime();
    timeTxt->setText(shown);
    if (shown == "00:00" && !timeOver) {
        PDpause();
        timeOver = true;
        raiseChangeScreen(*this,
                          {.id = "gameWin", .totalPoints = static_cast<int>(totalScore), .livesLeft = LivesLeft});
        ended = true;
        return;
    }
    if (bg->currFrameLvl == 0 && !guide->active && firstNavi) {
        firstNavi = false;
        guide->initialize();
    } else if (bg->currFrameLvl != 0 && guide->active) {
        guide->disposeTemporarily();
    }
}

void InGame::landing() {
    if (hero->onGround()) return;
    BgLayer* active = bg->_arr.at(static_cast<size_t>(bg->ActiveFrame));
    auto fall = [this] {
        hero->setOnLedge(false);
        hero->setFalling(true);
        hero->setIsJumping(true);
    };
    if (hero->falling()) {
        engine::Rect feet = hero->btm->stageBounds();
        for (engine::Quad* foothold : active->_groundObjArr) {
            engine::Rect f = foothold->stageBounds();
            if (!f.overlaps(feet)) continue;
            hero->setIsJumping(false);
            hero->setOnLedge(true);
            hero->setY(f.y + 10);
            return;
        }
        fall();
    } else if (!hero->isJumping() && !hero->onLedge()) {
        fall();
    }
}

void InGame::collisions() {
    BgLayer* active = bg->_arr.at(static_cast<size_t>(bg->ActiveFrame));
    for (engine::Quad* obstacle : active->_obstacleArr) {
        if (!overlapOnStage(obstacle, hero->rgt)) continue;
        onHitObstacle(obstacle);
        break;
    }
    for (Item* item : active->_itemArr) {
        if (!overlapOnStage(item->hit(), hero->rgt)) continue;
        // The first item met decides, spent or not.
        const std::string& name = item->hit()->name();
        if (name.rfind("poiso", 0) == 0) touchPoison(static_cast<ItemPoison*>(item));
        else if (name.rfind("fruit", 0) == 0) collectFruit(static_cast<ItemFruit*>(item));
        break;
    }
}

void InGame::touchPoison(ItemPoison* poison) {
    if (!poison->active() || safeTime) return;
    if (!rehearsal) Sounds::playEffect(Sounds::gameBadAir());
    FruitInRow = 0;
    poison->itemHit();
    whichPoison = poison->itemType();
    hitPoison();
}

void InGame::collectFruit(ItemFruit* fruit) {
    if (!fruit->active()) return;
    if (fruit->itemType() == PrevFruit) {
        FruitInRow += 1;
    } else {
        FruitInRow = 1;
        PrevFruit = fruit->itemType();
    }
    bool bonus = FruitInRow == 3 || FruitInRow == 5 || FruitInRow == 10;
    scorePoints += bonus ? fruit->fruitPoints() * FruitInRow : fruit->fruitPoints();
    if (!rehearsal) Sounds::playFruitChime(FruitInRow);
    totalScore = roundHalfUp(scoreDistance + scorePoints);
    fruitPanel->run(fruit->itemType());
    if (!rehearsal) stackPopup(fruit);
    fruit->itemHit(FruitInRow);
}

// Fruit often stand side by side: points that come up while the last fruit's points still
// rise close by go up in the other of two lanes, so that "75" and "60" never read "7560". The
// fruit before that is far enough along the row.
void InGame::stackPopup(ItemFruit* fruit) {
    constexpr double kLaneHeight = 130, kNear = 240;
    const bool near = lastPopup && lastPopup != fruit && lastPopup->popupRising() &&
                      std::abs(lastPopup->localToGlobal({0, 0}).x - fruit->localToGlobal({0, 0}).x) < kNear;
    lastPopupLane = near ? 1 - lastPopupLane : 0;
    fruit->setPopupLift(kLaneHeight * lastPopupLane);
    lastPopup = fruit;
}

void InGame::onHitObstacle(engine::Quad* obstacle) {
    if (!rehearsal) Sounds::playEffect(Sounds::gameObstacle());
    heroXcrashMovement = obstaclePushBack;
    hero->setAlreadyHit(true);
    if (obstacle == _lastObject) rdyForPause += 1;
    _lastObject = obstacle;
    if (!rehearsal) heroCrashCloud();
}

void InGame::HeroJump() {
    double y = hero->y();
    if (y > jumpHeightLimit && !hero->falling()) {
        jumpSpeed = -jumpSpeedLimit;
        hero->setY(y + roundHalfUp(jumpSpeed));
        return;
    }
    hero->setFalling(true);
    if (jumpSpeed < 0) {
        jumpSpeed *= jumpDecay;
        if (jumpSpeed > -jumpTurn) jumpSpeed = -jumpSpeed;
    }
    if (jumpSpeed > 0 && jumpSpeed <= jumpSpeedLimit) jumpSpeed *= fallFactor;
    y += roundHalfUp(jumpSpeed);
    if (y > groundYpos) {
        hero->setY(groundYpos);
        hero->setIsJumping(false);
        return;
    }
    hero->setY(y);
}

void InGame::hitPoison() {
    if (rehearsal) {
        rehearsalPoisoned = true;
        pause = true;
        return;
    }
    setPlayerDead(true);
    if (LivesLeft > 0) {
        LivesLeft -= 1;
        raiseChangeScreen(*this, {.id = "hitPoison", .whichPoison = whichPoison});
        return;
    }
    raiseChangeScreen(*this, {.id = "gameOver", .totalPoints = static_cast<int>(totalScore)});
}

void InGame::heroCrashCloud() {
    double x = hero->x(), y = hero->y();
    HitCloud1->playMe(0, 1, 0, x + 30, y - 30, x + 170, y - 30, 0, 2, 1, 1, 0.2, 0.2, 0.3);
    HitCloud2->playMe(0, 1, 0, x + 30, y - 30, x + 170, y - 30, -2, -7, 1, 1, 0.3, 0.3, 0.4);
    HitCloud3->playMe(0, 1, 0, x + 30, y - 30, x + 170, y - 30, 1, 7, 1, 1, 0.5, 0.5, 0.5);
}
