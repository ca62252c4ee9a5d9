#include "Gamepad.h"

namespace engine {

namespace {
// A push past half way counts; it must come back under a quarter before it counts again.
constexpr int kStickPushed = 16384;
constexpr int kStickCentred = 8192;
}  // namespace

const char* gamepadKeyName(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A: return "button_a";
        case SDL_CONTROLLER_BUTTON_B: return "button_b";
        case SDL_CONTROLLER_BUTTON_START: return "button_start";
        // Back (Select) and the Guide button do what Escape does on the keyboard.
        case SDL_CONTROLLER_BUTTON_BACK:
        case SDL_CONTROLLER_BUTTON_GUIDE: return "escape";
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
            std::erase_if(stickSide_, [&](const auto& entry) { return entry.first.first == ev.cdevice.which; });
            return nullptr;
        case SDL_CONTROLLERBUTTONDOWN: return gamepadKeyName(ev.cbutton.button);
        case SDL_CONTROLLERAXISMOTION: return stick(ev.caxis);
        default: return nullptr;
    }
}

const char* Gamepads::stick(const SDL_ControllerAxisEvent& motion) {
    bool horizontal = motion.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!horizontal && motion.axis != SDL_CONTROLLER_AXIS_LEFTY) return nullptr;
    int& side = stickSide_[{motion.which, motion.axis}];
    int value = motion.value;
    if (side != 0) {
        if (value * side < kStickCentred) side = 0;  // back in the middle, or over to the other side
        if (side != 0) return nullptr;
    }
    if (value > -kStickPushed && value < kStickPushed) return nullptr;
    side = value > 0 ? 1 : -1;
    if (horizontal) return side > 0 ? "button_right" : "button_left";
    return side > 0 ? "button_down" : "button_up";  // the stick's y grows downwards
}

}  // namespace engine
