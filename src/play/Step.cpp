#include "play/Step.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace play {
namespace {
using engine::roundHalfUp;
using enum HeroMotion;

// The pair's scene under the hero: its number and its x on the stage.
struct ActiveScene {
    const CourseScene& scene;
    int number;
    double x;
    // What of the scene may reach into the stretch of x of a rectangle on the stage.
    CourseScene::Near near(const Rect& r) const { return scene.near(r.x - x, r.right() - x); }
};
ActiveScene activeScene(const PlayState& s, const Course& course) {
    const int number = s.ActiveFrame == 0 ? s.left : s.right;
    return {course.scenes.at(static_cast<size_t>(number)), number, s.ActiveFrame == 0 ? s.leftX : s.rightX};
}

Rect onStage(Rect r, double dx, double dy = 0) {
    r.x += dx;
    r.y += dy;
    return r;
}

void resetItems(PlayState& s, const CourseScene& scene) {
    for (const CourseItem& item : scene.items()) s.spent.reset(static_cast<size_t>(item.id));
}

// What of the scene under the hero is near his feet box and his front box, for the tick's
// landing and collisions (which the house's move of the tick follows).
CourseScene::Near nearHero(const ActiveScene& active, const Course& course) {
    const Rect feet = onStage(course.heroBtm, heroX), front = onStage(course.heroRgt, heroX);
    return active.near(feet.united(front));
}

// Landing on footholds: a hero above the floor who is past the top of a jump lands on the
// first foothold his feet box meets, or falls on; one standing on furniture is landed again
// every tick and walks off its end into a fall.
void landing(PlayState& s, const Course& course, const ActiveScene& active, StripIndex::Places near, Events& ev) {
    if (s.onGround) return;
    if (falling(s.motion)) {
        const Rect feet = onStage(course.heroBtm, heroX, s.heroY);
        for (std::size_t i : near) {
            const Rect f = onStage(active.scene.footholds()[i], active.x);
            if (!f.overlaps(feet)) continue;
            s.motion = OnLedge;
            s.heroY = f.y + 10;
            ev.landedOnLedge = true;
            return;
        }
    } else if (isJumping(s.motion) || onLedge(s.motion)) {
        return;
    }
    s.motion = Falling;
    ev.fell = true;
}

void hitObstacle(PlayState& s, int id, Events& ev) {
    ev.crash = Events::Crash{id, s.heroY};
    s.heroXcrashMovement = obstaclePushBack;
    s.alreadyHit = true;
    if (id == s._lastObject) s.rdyForPause += 1;
    s._lastObject = id;
}

void touchPoison(PlayState& s, const CourseItem& poison, int scene, int index, Events& ev) {
    const size_t id = static_cast<size_t>(poison.id);
    if (s.spent.test(id) || s.safeTime()) return;
    // In the easy mode Pilko hops up again off poison he falls or lands onto.
    const int hop = rulesOf(s.mode).hopOffPoison;
    if (hop > 0 && (isJumping(s.motion) || ev.landedOnLedge)) {
        ev.hop = true;
        if (s.motion == Falling || ev.landedOnLedge) {
            s.motion = ev.landedOnLedge ? RisingFromLedge : Rising;
            s.jumpHeightLimit = static_cast<int>(std::trunc(s.heroY - hop));
        } else {
            s.heroXcrashMovement = obstaclePushBack;
            s.alreadyHit = true;
        }
        return;
    }
    s.FruitInRow = 0;
    s.spent.set(id);
    s.whichPoison = poison.type;
    const bool gameOver = s.LivesLeft <= 0 && rulesOf(s.mode).poisonEndsGame;
    if (s.LivesLeft > 0) s.LivesLeft -= 1;
    ev.poison = Events::Poison{poison.type, scene, index, poison.id, gameOver};
}

void collectFruit(PlayState& s, const CourseItem& fruit, int scene, int index, Events& ev) {
    const size_t id = static_cast<size_t>(fruit.id);
    if (s.spent.test(id)) return;
    if (fruit.type == s.PrevFruit) {
        s.FruitInRow += 1;
    } else {
        s.FruitInRow = 1;
        s.PrevFruit = fruit.type;
    }
    const bool bonus = s.FruitInRow == 3 || s.FruitInRow == 5 || s.FruitInRow == 10;
    s.scorePoints += bonus ? fruit.points * s.FruitInRow : fruit.points;
    s.totalScore = roundHalfUp(s.scoreDistance + s.scorePoints);
    s.spent.set(id);
    ev.fruit = Events::Fruit{fruit.type, fruit.points, s.FruitInRow, scene, index, fruit.id};
}

// Unspent poison in the scene under the hero that his front box meets with his feet at `y`, in
// this tick or, with the house's move, the next.
bool poisonAt(const PlayState& s, const Course& course, double y) {
    const ActiveScene active = activeScene(s, course);
    Rect front = onStage(course.heroRgt, heroX, y);
    front.width += std::max(0.0, std::ceil(s.speed));
    for (std::size_t i : active.near(front).items) {
        const CourseItem& item = active.scene.items()[i];
        if (item.kind == ItemKind::Poison && !s.spent.test(static_cast<size_t>(item.id)) &&
            onStage(item.hit, active.x).overlaps(front))
            return true;
    }
    return false;
}

// In the easy mode Pilko creeps (or stands) once poison in his way comes near, until a tap makes
// him jump over it: on the floor or on furniture, not in the air, thrown back or safe.
bool waitsBeforePoison(const PlayState& s, const Course& course) {
    const double distance = rulesOf(s.mode).waitBeforePoison;
    if (distance <= 0 || isJumping(s.motion) || s.alreadyHit || s.safeTime()) return false;
    const Rect body = onStage(course.heroRgt, heroX, s.heroY);
    const double front = body.x + body.width;
    const auto poisonAhead = [&](int number, double x) {
        const CourseScene& scene = course.scenes.at(static_cast<size_t>(number));
        for (std::size_t i : scene.near(body.x - x, front + distance - x).items) {
            const CourseItem& item = scene.items()[i];
            if (item.kind != ItemKind::Poison || s.spent.test(static_cast<size_t>(item.id))) continue;
            const Rect r = onStage(item.hit, x);
            if (r.x + r.width > body.x && r.x <= front + distance && r.y < body.y + body.height &&
                r.y + r.height > body.y)
                return true;
        }
        return false;
    };
    return poisonAhead(s.left, s.leftX) || poisonAhead(s.right, s.rightX);
}

// The first obstacle met is crashed into; then the first item met decides, spent or not.
void collisions(PlayState& s, const Course& course, const ActiveScene& active, const CourseScene::Near& near,
                Events& ev) {
    const Rect front = onStage(course.heroRgt, heroX, s.heroY);
    for (std::size_t i : near.obstacles) {
        if (!onStage(active.scene.obstacles()[i], active.x).overlaps(front)) continue;
        hitObstacle(s, active.scene.obstacleIds()[i], ev);
        break;
    }
    const double reach = rulesOf(s.mode).fruitReach;
    const Rect reaching{front.x, front.y - reach, front.width, front.height + 2 * reach};
    for (std::size_t i : near.items) {
        const CourseItem& item = active.scene.items()[i];
        if (!onStage(item.hit, active.x).overlaps(item.kind == ItemKind::Poison ? front : reaching)) continue;
        if (item.kind == ItemKind::Poison)
            touchPoison(s, item, active.number, static_cast<int>(i), ev);
        else
            collectFruit(s, item, active.number, static_cast<int>(i), ev);
        break;
    }
}

// The full-speed rise, then a slowing rise that turns into a fall speeding up to 20 a tick.
void heroJump(PlayState& s, const Course& course, Events& ev) {
    const Rules& r = rulesOf(s.mode);
    double y = s.heroY;
    if (y > s.jumpHeightLimit && !falling(s.motion)) {
        s.jumpSpeed = -r.jumpSpeedLimit;
        s.heroY = y + roundHalfUp(s.jumpSpeed);
        return;
    }
    if (s.motion == Rising)
        s.motion = Falling;
    else if (s.motion == RisingFromLedge)
        s.motion = TopOverLedge;
    if (s.jumpSpeed < 0) {
        s.jumpSpeed *= r.jumpDecay;
        if (s.jumpSpeed > -r.jumpTurn) s.jumpSpeed = -s.jumpSpeed;
    }
    if (s.jumpSpeed > 0 && s.jumpSpeed <= r.jumpSpeedLimit) s.jumpSpeed *= r.fallFactor;
    y += roundHalfUp(s.jumpSpeed);
    if (y > groundYpos && r.hopOffPoison > 0 && !s.safeTime() && poisonAt(s, course, groundYpos)) {
        // The easy mode's hop off poison the boy would land in.
        s.motion = Rising;
        s.jumpHeightLimit = static_cast<int>(std::trunc(s.heroY - r.hopOffPoison));
        ev.hop = true;
        return;
    }
    if (y > groundYpos) {
        s.heroY = groundYpos;
        s.motion = s.motion == TopOverLedge ? OnLedge : Landed;
        ev.landedOnFloor = true;
        return;
    }
    s.heroY = y;
}

void placePair(PlayState& s, const Course& course) {
    s.left = course.sceneAt(s._currFrame);
    s.right = course.sceneAt(course.nextSlot(s._currFrame));
}

// The scene cycle's step: the old right scene moves on to the left and a fresh (reset) one
// enters 1152 beyond it; each pass onto the first slot is a lap that resets every scene and
// speeds up, up to the last lap speed. Backwards, the pair moves one slot back.
void forwardStep(PlayState& s, const Course& course, Events& ev) {
    const double xl = s.leftX, xr = s.rightX;
    s._currFrame = course.nextSlot(s._currFrame);
    placePair(s, course);
    s.leftX = xr;
    s.rightX = xl + 2 * kSceneWidth;
    resetItems(s, course.scenes.at(static_cast<size_t>(s.right)));
    ev.forward = true;
    if (s._currFrame != course.firstSlot) return;
    for (int slot = course.firstSlot; slot < course.endSlot; ++slot)
        resetItems(s, course.scenes.at(static_cast<size_t>(course.sceneAt(slot))));
    ev.lap = true;
    const std::array<int, 5>& laps = rulesOf(s.mode).lapSpeeds;
    if (s._round < static_cast<int>(laps.size()) - 1) {
        ++s._round;
        s.speed = laps[static_cast<size_t>(s._round)];
    }
}

void backwardStep(PlayState& s, const Course& course, Events& ev) {
    const double xl = s.leftX, xr = s.rightX;
    s._currFrame = course.previousSlot(s._currFrame);
    placePair(s, course);
    s.leftX = xr - 2 * kSceneWidth;
    s.rightX = xl;
    ev.backward = true;
}

// The scroll at the state's speed (a lap's step sets the speed the move runs at), or at most at
// `creep` (the easy mode's creep before poison).
void scroll(PlayState& s, const Course& course, Events& ev, double creep) {
    // The step tests use the positions before this tick's move.
    if (s.speed > 0) {
        if (s.rightX <= 0) forwardStep(s, course, ev);
    } else if (s.speed < 0) {
        if (s.leftX >= -10) backwardStep(s, course, ev);
    }
    const double speed = std::min(s.speed, creep);
    // ceil: a push-back of -13.5 moves the scenes right by 13.
    if (speed != 0) {
        const double move = std::ceil(speed);
        s.leftX -= move;
        s.rightX -= move;
    }
    s.currFrameLvl = s._currFrame - course.firstSlot;
    s.ActiveFrame = s.leftX <= heroX && s.rightX > heroX ? 0 : 1;
}

// A jump as a tap starts it; false (nothing changes) during a jump or a fall.
bool playerJumpTap(PlayState& s) {
    if (!canJump(s)) return false;
    s.motion = onLedge(s.motion) ? RisingFromLedge : Rising;
    s.jumpHeightLimit = static_cast<int>(std::trunc(s.heroY - rulesOf(s.mode).jumpHeight));
    s.rdyForPause = 0;
    return true;
}
}  // namespace

void step(PlayState& s, const Course& course, Input input, Events& ev) {
    ev.clear();
    if (input.tap) ev.jumped = playerJumpTap(s);
    const Rules& rules = rulesOf(s.mode);
    const int bgSpeed = rules.lapSpeeds.at(static_cast<size_t>(s._round));
    if (s.rdyForPause >= stuckThreshold) {
        (rules.stuckPauses ? ev.stuck : ev.stuckHint) = true;
        s.rdyForPause = 0;
    }
    ev.timeLeftMs = s.timeLeftMs;
    if (timeRunOut(s.timeLeftMs) && !s.timeOver) {
        s.timeOver = true;
        ev.timeOver = true;
        return;
    }
    // Creeping before poison (the easy mode) counts the creep's distance and scrolls it.
    ev.waiting = waitsBeforePoison(s, course);
    const double creep = ev.waiting ? rules.creepSpeed : std::numeric_limits<double>::infinity();
    if (input.tallied) {
        s.totalScore = roundHalfUp(s.scoreDistance + s.scorePoints);
        s.scoreDistance += std::min(s.speed, creep) * distanceFactor;
        ev.total = s.totalScore;
        ev.reached = roundHalfUp(s.scoreDistance + s.scorePoints);
    }
    s.onGround = s.heroY >= groundYpos;
    const ActiveScene active = activeScene(s, course);
    const CourseScene::Near near = nearHero(active, course);
    landing(s, course, active, near.footholds, ev);
    if (!s.alreadyHit) collisions(s, course, active, near, ev);
    if (s.safeTime() && s.safeTimeCount > 0) {
        s.safeTimeCount -= 1;
        ev.safeTimeTicked = true;
    }
    // The push-back: the house scrolls back for the push-back's length less one tick.
    if (s.alreadyHit) {
        s.heroXcrashMovementTemp += 1;
        if (s.heroXcrashMovement > s.heroXcrashMovementTemp) {
            s.speed = rules.pushBackSpeed;
        } else {
            s.heroXcrashMovementTemp = 0;
            s.alreadyHit = false;
            s.speed = bgSpeed;
            ev.pushBackOver = true;
        }
    }
    if (isJumping(s.motion)) heroJump(s, course, ev);
    // A tick that stops play leaves the house where it is and does not count on the clock.
    if (ev.paused()) return;
    scroll(s, course, ev, creep);
    s.timeLeftMs -= input.ms;
}

PlayState newGame(const Course& course, const PlayState& last, Mode mode) {
    PlayState s;
    s.mode = mode;
    s.speed = rulesOf(mode).lapSpeeds[0];
    s.timeLeftMs = rulesOf(mode).countdownMs;
    // What the game keeps from the last one: it changes nothing in play before it is set
    // again, but the state shows it.
    s.jumpSpeed = last.jumpSpeed;
    s.jumpHeightLimit = last.jumpHeightLimit;
    s.onGround = last.onGround;
    s.whichPoison = last.whichPoison;
    s.heroXcrashMovement = last.heroXcrashMovement;
    s._lastObject = last._lastObject;
    s.totalScore = last.totalScore;
    s.ActiveFrame = last.ActiveFrame;
    s.currFrameLvl = last.currFrameLvl;
    s._currFrame = course.firstSlot;
    placePair(s, course);
    return s;
}

void resume(PlayState& s) { s.rdyForPause = 0; }

void playAfterDead(PlayState& s) {
    resume(s);
    s.heroXcrashMovement = returnPushBack;
    s.alreadyHit = true;
    s.safeTimeCount = rulesOf(s.mode).safeTimeAfterPoison;
}

int clockSeconds(double timeLeftMs) {
    // Rounded up: the clock turns as each second of play has passed.
    const long long left = std::llround(timeLeftMs);
    return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
}

std::string clockFace(int seconds) {
    const int minutes = seconds / 60 % 100;
    seconds %= 60;
    return {char('0' + minutes / 10), char('0' + minutes % 10), ':', char('0' + seconds / 10),
            char('0' + seconds % 10)};
}

}  // namespace play
