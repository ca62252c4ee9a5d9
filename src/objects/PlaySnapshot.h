#pragma once
// Everything that decides how play goes on: the game screen's counters, the hero's flags and
// height, the scene cycle's slot, speed and scene positions, and every item's state. Taking
// one and restoring it later lets a search try different taps from the same moment with the
// game's own tick. Pictures follow the restored flags; pop-ups and puffs started while trying
// are dropped by the search (see CourseSearch).

#include <vector>

#include "objects/Hero.h"
#include "objects/ItemFruit.h"

class InGame;
class BgLayer;
namespace engine {
class Quad;
}

struct PlaySnapshot {
    // The game screen.
    bool pause = false, safeTime = false, timeOver = false, playerDead = false;
    int bgSpeed = 0, crashSpeed = 0, heroXcrashMovement = 0, heroXcrashMovementTemp = 0, jumpHeightLimit = 0;
    int FruitInRow = 0, PrevFruit = 0, rdyForPause = 0, safeTimeCount = 0, LivesLeft = 0, whichPoison = 0;
    double jumpSpeed = 0, scoreDistance = 0, scorePoints = 0, totalScore = 0;
    engine::Quad* lastObject = nullptr;
    // The hero.
    double heroY = 0;
    Hero::State hero;
    // The scene cycle.
    int currFrame = 0, round = 0, activeFrame = 0, currFrameLvl = 0;
    double speed = 0;
    bool bgPause = false;
    std::vector<BgLayer*> pair;
    // The scenes play can reach within a room's length: those of the slot before the pair to
    // the slot after it. (A lap's reset of every room on the way only does early what the
    // rooms' own entry does later.)
    struct Scene {
        BgLayer* scene;
        double x;
        bool visible;
        std::vector<Item::State> items;
    };
    std::vector<Scene> scenes;

    static PlaySnapshot take(const InGame& game);
    void restore(InGame& game) const;
};
