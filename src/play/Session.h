#pragma once
// A game in progress, as one value: the state of play, why it stands still, the best score the
// HUD knows, the guide's phase and the input waiting for the next tick. The router owns it for
// the whole run; the game screen steps it through the three functions below and, with the HUD,
// the house and the guide, only shows it. The router, the automation's dump, the autoplayer and
// the tests read it here rather than in the screens.

#include <cstdint>

#include "play/Step.h"

namespace play {

// Why play stands still (None: it runs). Player, Stuck and Background show the pause overlay.
enum class Pause : std::uint8_t {
    None,
    Player,      // the pause button or key, or the quit question over the game
    Stuck,       // six crashes into the same obstacle
    Episode,     // poison touched with a life to spare: the episode's screens are up
    Background,  // the app was sent to the background
    Ended,       // no game yet, or the last one was won or lost
};

struct Session {
    PlayState state;
    Pause pause = Pause::Ended;
    // The best score the HUD knows: the store's at the game's start, and what the game screen's
    // second look at the store (BestRecheck) brings once the score has passed it.
    int best = 0;
    // The first-run guide: due once a game (while the first scene is the left one), shown
    // until it is dismissed; its hint is spoken in the first game only (always in the easy mode).
    struct Guide {
        bool due = false;
        bool shown = false;
        bool hintSpoken = false;
    } guide;
    // What the player did since the last tick, taken by the next one.
    bool tapQueued = false;

    bool paused() const { return pause != Pause::None; }
    bool overlayShown() const { return pause == Pause::Player || pause == Pause::Stuck || pause == Pause::Background; }
};

// A tap on the jump surface (a touch, a key, a controller's button, the autoplayer): queued for
// the next tick. False, and nothing queued, if it cannot start a jump there: play stands still,
// a jump or a fall runs, or a tap is queued already.
bool tap(Session& s);
// The one writer of `pause`. Play that runs again after a pause starts the stuck count anew.
void setPause(Session& s, Pause why);
// A new game begins and runs: `state` is its first state; nothing queued is carried over.
void begin(Session& s, const PlayState& state);
// One tick of play (none while paused), standing for `tickMs` milliseconds of the engine's
// clock: the queued tap and that time go into the step, and a tick that stops play pauses the
// session for its reason (stuck, the episode, the end). Time paused is thus never counted.
Events tick(Session& s, const Course& course, double tickMs);

}  // namespace play
