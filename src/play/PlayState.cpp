#include "play/PlayState.h"

#include <cstring>
#include <functional>

namespace play {

std::size_t PlayStateHash::operator()(const PlayState& s) const {
    // Searches hash millions of states: each field's bits are mixed in directly (0.0 and -0.0
    // are equal states, so they hash alike), by turns into two chains that are joined at the
    // end, as each mix waits on the multiply before it: two run side by side.
    std::uint64_t chains[2] = {0x9e3779b97f4a7c15ULL, 0xc2b2ae3d27d4eb4fULL};
    int next = 0;
    auto into = [](std::uint64_t& h, std::uint64_t v) {
        h = (h ^ v) * 0xff51afd7ed558ccdULL;
        h ^= h >> 32;
    };
    auto mix = [&](std::uint64_t v) {
        into(chains[next], v);
        next ^= 1;
    };
    auto real = [](double d) {
        if (d == 0) d = 0;
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        return bits;
    };
    mix((s.spent >> 64).to_ullong());
    mix((s.spent & std::bitset<kMaxItems>(~0ULL)).to_ullong());
    mix(real(s.heroY));
    mix(real(s.jumpSpeed));
    mix(static_cast<std::uint64_t>(s.jumpHeightLimit));
    mix(static_cast<std::uint64_t>(s.motion) | std::uint64_t{s.onGround} << 8 | std::uint64_t{s.alreadyHit} << 9 |
        std::uint64_t{s.timeOver} << 10 | std::uint64_t{static_cast<std::uint8_t>(s.mode)} << 11);
    mix(static_cast<std::uint32_t>(s.LivesLeft) | std::uint64_t{static_cast<std::uint32_t>(s.whichPoison)} << 32);
    mix(static_cast<std::uint32_t>(s.FruitInRow) | std::uint64_t{static_cast<std::uint32_t>(s.PrevFruit)} << 32);
    mix(static_cast<std::uint32_t>(s.safeTimeCount) | std::uint64_t{static_cast<std::uint32_t>(s.rdyForPause)} << 32);
    mix(static_cast<std::uint32_t>(s.heroXcrashMovement) |
        std::uint64_t{static_cast<std::uint32_t>(s.heroXcrashMovementTemp)} << 32);
    mix(static_cast<std::uint32_t>(s._lastObject));
    mix(real(s.timeLeftMs));
    mix(real(s.scoreDistance));
    mix(real(s.scorePoints));
    mix(real(s.totalScore));
    mix(static_cast<std::uint32_t>(s._currFrame) | std::uint64_t{static_cast<std::uint32_t>(s._round)} << 32);
    mix(real(s.speed));
    mix(static_cast<std::uint32_t>(s.left) | std::uint64_t{static_cast<std::uint32_t>(s.right)} << 32);
    mix(real(s.leftX));
    mix(real(s.rightX));
    mix(static_cast<std::uint32_t>(s.ActiveFrame) | std::uint64_t{static_cast<std::uint32_t>(s.currFrameLvl)} << 32);
    into(chains[0], chains[1]);
    return static_cast<std::size_t>(chains[0]);
}

}  // namespace play
