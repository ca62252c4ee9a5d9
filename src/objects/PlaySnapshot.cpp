#include "objects/PlaySnapshot.h"

#include "objects/BgLayer.h"
#include "objects/GameBackground.h"
#include "screens/InGame.h"

PlaySnapshot PlaySnapshot::take(const InGame& g) {
    PlaySnapshot s;
    s.pause = g.pause;
    s.safeTime = g.safeTime;
    s.timeOver = g.timeOver;
    s.playerDead = g.playerDead;
    s.bgSpeed = g.bgSpeed;
    s.crashSpeed = g.crashSpeed;
    s.heroXcrashMovement = g.heroXcrashMovement;
    s.heroXcrashMovementTemp = g.heroXcrashMovementTemp;
    s.jumpHeightLimit = g.jumpHeightLimit;
    s.FruitInRow = g.FruitInRow;
    s.PrevFruit = g.PrevFruit;
    s.rdyForPause = g.rdyForPause;
    s.safeTimeCount = g.safeTimeCount;
    s.LivesLeft = g.LivesLeft;
    s.whichPoison = g.whichPoison;
    s.jumpSpeed = g.jumpSpeed;
    s.scoreDistance = g.scoreDistance;
    s.scorePoints = g.scorePoints;
    s.totalScore = g.totalScore;
    s.lastObject = g._lastObject;
    s.heroY = g.hero->y();
    s.hero = g.hero->state();
    const GameBackground& bg = *g.bg;
    s.currFrame = bg._currFrame;
    s.round = bg._round;
    s.activeFrame = bg.ActiveFrame;
    s.currFrameLvl = bg.currFrameLvl;
    s.speed = bg.speed;
    s.bgPause = bg.pause;
    s.pair = bg._arr;
    for (BgLayer* scene : bg._arrBgs) {
        s.sceneX.push_back(scene->x());
        s.sceneVisible.push_back(scene->visible());
        for (Item* item : scene->_itemArr) s.items.push_back(item->state());
    }
    return s;
}

void PlaySnapshot::restore(InGame& g) const {
    g.pause = pause;
    g.safeTime = safeTime;
    g.timeOver = timeOver;
    g.playerDead = playerDead;
    g.bgSpeed = bgSpeed;
    g.crashSpeed = crashSpeed;
    g.heroXcrashMovement = heroXcrashMovement;
    g.heroXcrashMovementTemp = heroXcrashMovementTemp;
    g.jumpHeightLimit = jumpHeightLimit;
    g.FruitInRow = FruitInRow;
    g.PrevFruit = PrevFruit;
    g.rdyForPause = rdyForPause;
    g.safeTimeCount = safeTimeCount;
    g.LivesLeft = LivesLeft;
    g.whichPoison = whichPoison;
    g.jumpSpeed = jumpSpeed;
    g.scoreDistance = scoreDistance;
    g.scorePoints = scorePoints;
    g.totalScore = totalScore;
    g._lastObject = lastObject;
    g.hero->setY(heroY);
    g.hero->restore(hero);
    GameBackground& bg = *g.bg;
    bg._currFrame = currFrame;
    bg._round = round;
    bg.ActiveFrame = activeFrame;
    bg.currFrameLvl = currFrameLvl;
    bg.speed = speed;
    bg.pause = bgPause;
    bg._arr = pair;
    size_t item = 0;
    for (size_t i = 0; i < bg._arrBgs.size(); ++i) {
        BgLayer* scene = bg._arrBgs[i];
        scene->setX(sceneX[i]);
        scene->setVisible(sceneVisible[i]);
        for (Item* it : scene->_itemArr) it->restore(items[item++]);
    }
}
