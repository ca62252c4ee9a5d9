/*
 * Copies the state of a running game into plain values and writes it back into the same objects.
 * Scenes, items and the last object are held as pointers and are not cloned, so they must still
 * exist when `restore` runs. Restoring leaves the snapshot unchanged, so one snapshot can rewind
 * the game repeatedly.
 */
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
    for (int offset = -1; offset <= 2; ++offset) {
        // The slots form a ring of 32, and adding 32 before the remainder keeps the index from
        // going negative: at slot 0, offset -1 gives 31; at slot 31, offset 2 gives 1.
        BgLayer* scene = bg.sceneAtSlot((bg._currFrame + offset + 32) % 32);
        bool seen = false;
        // The same scene may stand in more than one of the four slots; it is saved once, so its
        // items are neither copied nor restored twice.
        for (const Scene& kept : s.scenes) seen = seen || kept.scene == scene;
        if (seen) continue;
        Scene kept{scene, scene->x(), scene->visible(), {}};
        kept.items.reserve(scene->_itemArr.size());
        for (Item* item : scene->_itemArr) kept.items.push_back(item->state());
        s.scenes.push_back(std::move(kept));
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
    // Only the saved scenes are rewound; other slots keep their present state.
    for (const Scene& kept : scenes) {
        kept.scene->setX(kept.x);
        kept.scene->setVisible(kept.visible);
        // Items are matched by index, so `_itemArr` must keep its order and must not have shrunk
        // since `take`.
        for (size_t i = 0; i < kept.items.size(); ++i) kept.scene->_itemArr[i]->restore(kept.items[i]);
    }
}
