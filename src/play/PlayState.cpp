#include "play/PlayState.h"

#include <bit>
#include <functional>

namespace play {

bool isJumping(HeroMotion m) {
    using enum HeroMotion;
    return m == Rising || m == RisingFromLedge || m == Falling || m == TopOverLedge;
}

bool falling(HeroMotion m) {
    using enum HeroMotion;
    return m == Landed || m == Falling || m == TopOverLedge || m == OnLedge;
}

bool onLedge(HeroMotion m) {
    using enum HeroMotion;
    return m == RisingFromLedge || m == TopOverLedge || m == OnLedge;
}

std::size_t PlayStateHash::operator()(const PlayState& s) const {
    std::size_t h = std::hash<std::bitset<kMaxItems>>{}(s.spent);
    auto mix = [&h](auto v) { h = (h ^ std::hash<decltype(v)>{}(v)) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL; };
    mix(s.heroY);
    mix(s.jumpSpeed);
    mix(s.jumpHeightLimit);
    mix(static_cast<int>(s.motion));
    mix(s.onGround);
    mix(s.alreadyHit);
    mix(s.LivesLeft);
    mix(s.whichPoison);
    mix(s.FruitInRow);
    mix(s.PrevFruit);
    mix(s.safeTimeCount);
    mix(s.heroXcrashMovement);
    mix(s.heroXcrashMovementTemp);
    mix(s.rdyForPause);
    mix(s._lastObject);
    mix(s.scoreDistance);
    mix(s.scorePoints);
    mix(s.totalScore);
    mix(s.timeLeftTicks);
    mix(s.timeOver);
    mix(s._currFrame);
    mix(s._round);
    mix(s.speed);
    mix(s.left);
    mix(s.right);
    mix(s.leftX);
    mix(s.rightX);
    mix(s.ActiveFrame);
    mix(s.currFrameLvl);
    return h;
}

}  // namespace play
