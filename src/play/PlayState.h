#pragma once
// Everything one tick of play changes, as a plain value: copied, compared and hashed by the
// searches that try taps, shown by the game screen. Field names are the game's own.

#include <bitset>
#include <cstddef>
#include <cstdint>

#include "play/Rules.h"

namespace play {

// The hero's motion. Each value is one of the combinations of the hero's flags isJumping,
// falling and onLedge that play can reach: `falling` stays set after a landing, and a jump
// from furniture keeps onLedge until the first landing test after its top.
enum class HeroMotion : std::uint8_t {
    Running,          // on the floor and not jumped since the game began
    Landed,           // on the floor after a jump or a fall
    Rising,           // the full-speed rise and the slowing part of a jump from the floor
    RisingFromLedge,  // the same, from furniture
    Falling,          // past the top of a jump, or walked off furniture
    TopOverLedge,     // a jump from furniture has just passed its top
    OnLedge,          // standing (running) on furniture
};
// Inline: every tick of every search asks them several times.
inline bool isJumping(HeroMotion m) {
    using enum HeroMotion;
    return m == Rising || m == RisingFromLedge || m == Falling || m == TopOverLedge;
}
inline bool falling(HeroMotion m) {
    using enum HeroMotion;
    return m == Landed || m == Falling || m == TopOverLedge || m == OnLedge;
}
inline bool onLedge(HeroMotion m) {
    using enum HeroMotion;
    return m == RisingFromLedge || m == TopOverLedge || m == OnLedge;
}

// More than the house's items: a state holds every item's flags without allocating.
inline constexpr std::size_t kMaxItems = 128;

struct PlayState {
    Mode mode = Mode::Normal;  // the rules the game is played by
    // The hero.
    double heroY = groundYpos;
    double jumpSpeed = kNormalRules.jumpSpeedLimit;
    int jumpHeightLimit = 0;
    HeroMotion motion = HeroMotion::Running;
    bool onGround = true;     // the tick's reading: y at or below the floor line when it began
    bool alreadyHit = false;  // thrown back (a push-back runs)
    // Lives, streak and safe time.
    int LivesLeft = LivesTotal;
    int whichPoison = 0;
    int FruitInRow = 0;
    int PrevFruit = 0;
    int safeTimeCount = 0;
    bool safeTime() const { return safeTimeCount != 0; }
    // Push-back and the stuck rule.
    int heroXcrashMovement = 0;
    int heroXcrashMovementTemp = 0;
    int rdyForPause = 0;
    int _lastObject = -1;  // Course obstacle id of the last crash, -1 for none
    // Scores.
    double scoreDistance = 0;
    double scorePoints = 0;
    double totalScore = 0;
    // The countdown: milliseconds of play left, and whether running out has been handled.
    double timeLeftMs = kNormalRules.countdownMs;
    bool timeOver = false;
    // The scene cycle: slot of the left scene, laps, scroll speed (negative while thrown
    // back), the pair on screen and their x, the scene under the hero.
    int _currFrame = 0;
    int _round = 0;
    double speed = kNormalRules.lapSpeeds[0];
    int left = 0, right = 1;  // scene numbers of the pair
    double leftX = 0, rightX = kSceneWidth;
    int ActiveFrame = 0;
    int currFrameLvl = 0;
    // Every item of the house by its Course id: set once collected or touched, until its
    // scene is reset. (Whether an item shows is the screen's business.)
    std::bitset<kMaxItems> spent;

    bool operator==(const PlayState&) const = default;
};

struct PlayStateHash {
    std::size_t operator()(const PlayState& s) const;
};

}  // namespace play
