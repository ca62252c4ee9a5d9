#pragma once
// The rules of play that differ between the two modes, as plain values: the normal game for
// older children and grown-ups, and the easy mode for the youngest (about four), designed
// against the simulated players of bench/PlayabilityBench.cpp (docs/benchmarks.md). A game's
// state says which it is played by.

#include <array>
#include <cstddef>
#include <cstdint>

#include "Constants.h"

namespace play {

// The same in both modes: the house and the boy on the stage, and the counts of play.
inline constexpr double kSceneWidth = 1152;                       // one room scene (wider than the stage)
inline constexpr double kSceneHeight = Constants::STAGE_HEIGHT;   // as high as the stage
inline constexpr int groundYpos = Constants::STAGE_HEIGHT - 117;  // 651: the hero's feet on the floor
inline constexpr double heroX = Constants::STAGE_WIDTH / 2.0;     // the boy stands at the middle
inline constexpr int obstaclePushBack = 20;                       // ticks thrown back by furniture
inline constexpr int returnPushBack = 30;                         // ticks thrown back after the episode
inline constexpr double distanceFactor = 0.02;                    // score per pixel run
inline constexpr int LivesTotal = 3;
inline constexpr int stuckThreshold = 6;  // crashes into the same obstacle that stop play
inline constexpr int kTicksPerSecond = 60;

enum class Mode : std::uint8_t { Normal, Easy };

struct Rules {
    std::array<int, 5> lapSpeeds;  // run speed of laps 0 to 4; a game starts at the first
    // The jump: a rise at `jumpSpeedLimit` a tick until `jumpHeight` above the take-off, then
    // a rise slowing by `jumpDecay` that turns into a fall once slower than `jumpTurn`, the
    // fall speeding up by `fallFactor` a tick up to about `jumpSpeedLimit`.
    double jumpSpeedLimit;
    int jumpHeight;
    double jumpDecay, jumpTurn, fallFactor;
    double pushBackSpeed;     // the scroll while thrown back by a crash or after poison
    int safeTimeAfterPoison;  // ticks immune to poison after the episode
    double countdownMs;       // the countdown's length: milliseconds of play
    bool poisonEndsGame;      // poison with no life left loses the game
    bool stuckPauses;         // the stuck rule opens the pause overlay (else the guide returns)
    // Poison in Pilko's way this near (pixels before his front) slows him to `creepSpeed` (0:
    // he stands) until a tap, unless he is in the air or safe; 0: he runs on.
    double waitBeforePoison;
    double creepSpeed;
    // Poison met in the air: falling or landing onto it Pilko hops up again (this high),
    // rising into it he is thrown back as by furniture; 0: he touches it.
    int hopOffPoison;
    double fruitReach;  // fruit this far above or below Pilko's front is collected too
};

inline constexpr Rules kNormalRules{
    .lapSpeeds = {9, 10, 11, 12, 13},
    .jumpSpeedLimit = 20,
    .jumpHeight = 205,
    .jumpDecay = 0.8,
    .jumpTurn = 0.3 * 20,
    .fallFactor = 1 + 20 / 50.0,
    .pushBackSpeed = -9 * 1.5,  // one and a half times the first lap's speed, backwards
    .safeTimeAfterPoison = 200,
    .countdownMs = 4 * 60 * 1000,
    .poisonEndsGame = true,
    .stuckPauses = true,
    .waitBeforePoison = 0,
    .creepSpeed = 0,
    .hopOffPoison = 0,
    .fruitReach = 0,
};

// A jump that hangs longer at its top (36 ticks instead of 32, as high); a crash is a short
// bump back, so that a push-back never carries the boy into poison behind him; poison warns by
// slowing him to a creep about a second and a half before it.
inline constexpr Rules kEasyRules{
    .lapSpeeds = {6, 6, 7, 7, 8},
    .jumpSpeedLimit = 20,
    .jumpHeight = 160,
    .jumpDecay = 0.88,
    .jumpTurn = 4,
    .fallFactor = 1.25,
    .pushBackSpeed = -3,
    .safeTimeAfterPoison = 400,
    .countdownMs = 4 * 60 * 1000,
    .poisonEndsGame = false,
    .stuckPauses = false,
    .waitBeforePoison = 90,
    .creepSpeed = 1,
    .hopOffPoison = 120,
    .fruitReach = 70,
};

constexpr const Rules& rulesOf(Mode mode) { return mode == Mode::Easy ? kEasyRules : kNormalRules; }

// The first lap that runs at `speed` (a lap table may hold a speed twice); -1 if none.
constexpr int lapOf(const Rules& rules, int speed) {
    for (int lap = 0; lap < static_cast<int>(rules.lapSpeeds.size()); ++lap)
        if (rules.lapSpeeds[static_cast<std::size_t>(lap)] == speed) return lap;
    return -1;
}

}  // namespace play
