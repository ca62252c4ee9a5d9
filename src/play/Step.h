#pragma once
// One tick of play: the game screen's tick, then the scene cycle's scroll. The screen shows
// the state afterwards and plays what the events name.

#include <array>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "play/Course.h"
#include "play/PlayState.h"

namespace play {

// What the tick takes in: what the player did before it, and the time of play it stands for
// (the game reads it from the engine's clock; the searches and the tests take one frame tick).
// In this order it is 16 bytes, passed in registers: at 24 it went through the stack, and the
// search's every tick stalled on reading back the flags just written there.
struct Input {
    bool tap = false;  // a tap on the jump surface
    // False: a search that values only the points won, which leaves the distance, the total
    // score and the events' `total` and `reached` as they were (nothing of play depends on them).
    bool tallied = true;
    double ms = engine::kTickMs;
};
static_assert(sizeof(Input) == 16);

// The events' flags and readings: what every tick writes, one small block to clear.
struct EventFlags {
    bool jumped = false;  // the input's tap started a jump
    // Six crashes into the same obstacle: the pause overlay opens (`stuck`), or in the easy
    // mode the guide comes back while play goes on (`stuckHint`).
    bool stuck = false;
    bool stuckHint = false;
    // The countdown as the tick read it (what the clock shows), and whether it ran out: then
    // the game is won and nothing else of the tick ran.
    double timeLeftMs = 0;
    bool timeOver = false;
    // The score as the tick counted the distance: `total` the score before this tick's
    // distance, `reached` the score with it (rounded), which the best score is compared with.
    double total = 0, reached = 0;
    // The hero, in tick order (with the records of `Events`): a landing test that landed on
    // furniture or set him falling, a crash, an item met, the end of a push-back, a landing on
    // the floor.
    bool landedOnLedge = false;
    bool fell = false;
    bool pushBackOver = false;
    bool landedOnFloor = false;
    bool safeTimeTicked = false;  // one tick of safe time ran (the hero blinks)
    bool waiting = false;         // stopped before poison (easy mode): the house stood still
    bool hop = false;             // hopped up off poison instead of touching it (easy mode)
    // The scene cycle: a step to the next or the previous slot, and a lap.
    bool forward = false, backward = false, lap = false;
};

// What a tick did: the flags, and the records of what the hero met.
struct Events : EventFlags {
    // A crash into furniture, and an item met: its kind, where it stands (scene number, index
    // among the scene's items) and its Course id.
    struct Crash {
        int obstacle;  // Course obstacle id
        double heroY;  // where the hero was (the puffs start there)
    };
    std::optional<Crash> crash;
    struct Fruit {
        int type, points, row;  // row: FruitInRow with this fruit
        int scene, index, id;
    };
    std::optional<Fruit> fruit;
    struct Poison {
        int type, scene, index, id;
        bool gameOver;  // no life was left: the game is lost
    };
    std::optional<Poison> poison;

    // Play stops after this tick (the screen pauses): no scroll ran.
    bool paused() const { return stuck || timeOver || poison.has_value(); }
    // As fresh events, for the next tick. Making fresh ones zeroes the records' storage too
    // (136 bytes, a `rep stos` that took a sixth of a searched tick): this writes the flags'
    // 56 bytes and the records' three presence bytes.
    void clear() {
        static_cast<EventFlags&>(*this) = {};
        crash.reset();
        fruit.reset();
        poison.reset();
    }
};

// The normal game's run speeds of laps 0 to 4.
inline constexpr const std::array<int, 5>& _arrSpeed = kNormalRules.lapSpeeds;

// Whether a tap starts a jump now: not during a jump or a fall.
inline bool canJump(const PlayState& s) { return !isJumping(s.motion); }
// One tick, the input's tap first, its events written to `ev` (cleared first). Never called
// while play is paused. The searches, which step millions of ticks, keep one `Events`.
void step(PlayState& s, const Course& course, Input input, Events& ev);
inline Events step(PlayState& s, const Course& course, Input input) {
    Events ev;
    step(s, course, input, ev);
    return ev;
}

// A fresh game by the rules of `mode`: the hero on the floor, the first pair of scenes at the
// first lap's speed, every item reset; what a game carries over from the last (jump speed,
// last obstacle, push-back length) comes from `last`.
PlayState newGame(const Course& course, const PlayState& last, Mode mode = Mode::Normal);
// Play resumes after a pause: the count of crashes into the same obstacle starts again.
void resume(PlayState& s);
// Play resumes after the poison episode: thrown back and safe for a while.
void playAfterDead(PlayState& s);

// Whole seconds left on the clock, for the time left read to the nearest millisecond and
// rounded up (0 once the time has run out), and the clock's face for them ("MM:SS"). The clock
// shows clockFace(clockSeconds(time left)).
int clockSeconds(double timeLeftMs);
// The countdown has run out: no millisecond is left. Read to the nearest millisecond, so that a
// clock whose readings are not exact sums (the frame tick is 1000/60 ms) turns at the tick where
// a second of play has passed: what std::llround(timeLeftMs) <= 0 says, without its call (and
// inline) in every tick of every search.
inline bool timeRunOut(double timeLeftMs) { return timeLeftMs < 0.5; }
std::string clockFace(int seconds);

}  // namespace play
