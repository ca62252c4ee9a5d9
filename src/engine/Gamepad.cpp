#include "Gamepad.h"

namespace engine {

const char* gamepadKeyName(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A: return "button_a";
        case SDL_CONTROLLER_BUTTON_B: return "button_b";
        case SDL_CONTROLLER_BUTTON_START: return "button_start";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "button_up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "button_down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "button_left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "button_right";
        default: return nullptr;
    }
}

Gamepads::~Gamepads() {
    for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
}

const char* Gamepads::handle(const SDL_Event& ev) {
    switch (ev.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is the device index here; the controller is known by its instance id after.
            if (SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which)) {
                SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                // Announced twice (at start): SDL counts the second opening, so close it again.
                if (!open_.emplace(id, c).second) SDL_GameControllerClose(c);
            }
            return nullptr;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = open_.find(ev.cdevice.which); it != open_.end()) {
                SDL_GameControllerClose(it->second);
                open_.erase(it);
            }
            return nullptr;
        case SDL_CONTROLLERBUTTONDOWN: return gamepadKeyName(ev.cbutton.button);
        default: return nullptr;
    }
}

}  // namespace engine
