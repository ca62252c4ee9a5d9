#pragma once
// Game controllers through SDL's GameController API: opened when plugged in (those present at
// start are announced as plugged in too) and closed when pulled out. A pressed button becomes
// a key named "button_a", "button_b", "button_start", "button_up", "button_down",
// "button_left" or "button_right" (the D-pad); Back and Guide are "escape", as on the keyboard;
// other buttons are ignored. The left stick pushed well over to a side counts as that side of
// the D-pad, once until it comes back to the middle.

#include <SDL.h>

#include <map>

namespace engine {

// The key name of an SDL controller button, or nullptr for a button the game does not use.
const char* gamepadKeyName(int sdlButton);

class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Takes SDL's controller events: plugging, unplugging and button presses. Returns the key
    // name of a pressed button, or nullptr.
    const char* handle(const SDL_Event& event);
    int connected() const { return static_cast<int>(open_.size()); }

private:
    const char* stick(const SDL_ControllerAxisEvent& motion);

    std::map<SDL_JoystickID, SDL_GameController*> open_;
    // Per controller and stick axis: -1 or +1 while pushed over to that side, 0 in the middle.
    std::map<std::pair<SDL_JoystickID, int>, int> stickSide_;
};

}  // namespace engine
