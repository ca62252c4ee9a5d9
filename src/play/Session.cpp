#include "play/Session.h"

namespace play {

bool tap(Session& s) {
    if (s.paused() || s.tapQueued || !canJump(s.state)) return false;
    s.tapQueued = true;
    return true;
}

void setPause(Session& s, Pause why) {
    if (why == Pause::None && s.paused()) resume(s.state);
    s.pause = why;
}

void begin(Session& s, const PlayState& state) {
    s.state = state;
    s.tapQueued = false;
    setPause(s, Pause::None);
}

Events tick(Session& s, const Course& course, double tickMs) {
    if (s.paused()) return {};
    const Events ev = step(s.state, course, {.tap = s.tapQueued, .ms = tickMs});
    s.tapQueued = false;
    if (ev.stuck) setPause(s, Pause::Stuck);
    if (ev.timeOver) setPause(s, Pause::Ended);
    if (ev.poison) setPause(s, ev.poison->gameOver ? Pause::Ended : Pause::Episode);
    return ev;
}

}  // namespace play
