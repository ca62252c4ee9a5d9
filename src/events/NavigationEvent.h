#pragma once
// "changeScreen": a screen asks the router for another screen by id. Senders always let it bubble.

#include <string>

#include "engine/DisplayObject.h"
#include "engine/Event.h"

struct NavigationParams {
    std::string id;
};

class NavigationEvent : public engine::Event {
public:
    static constexpr const char* CHANGE_SCREEN = "changeScreen";
    explicit NavigationEvent(std::string type, NavigationParams params = {}, bool bubbles = false)
        : engine::Event(std::move(type), bubbles), params(std::move(params)) {}
    NavigationParams params;
};

// Raises a bubbling "changeScreen" with `id` from `sender`.
inline void raiseChangeScreen(engine::DisplayObject& sender, const std::string& id) {
    NavigationEvent e(NavigationEvent::CHANGE_SCREEN, {id}, true);
    sender.dispatchEvent(e);
}
