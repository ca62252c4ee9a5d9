#pragma once
// "changeScreen": a screen asks the router for another screen by id, with what the next
// screen needs. Senders always let it bubble.

#include <string>
#include <string_view>

#include "engine/DisplayObject.h"
#include "engine/Event.h"

struct NavigationParams {
    std::string id;
    // The poison kind touched (0 to 5): "hitPoison" and "toHitPoisonExplain" carry it on
    // through the episode.
    int whichPoison = 0;
    // How the game ended: "gameOver" and "gameWin" carry the final score and the lives left.
    int totalPoints = 0;
    int livesLeft = 0;
};

class NavigationEvent : public engine::Event {
public:
    static constexpr const char* CHANGE_SCREEN = "changeScreen";
    explicit NavigationEvent(std::string type, NavigationParams params = {}, bool bubbles = false)
        : engine::Event(std::move(type), bubbles), params(std::move(params)) {}
    NavigationParams params;
};

// Raises a bubbling "changeScreen" with `params` from `sender`.
inline void raiseChangeScreen(engine::DisplayObject& sender, NavigationParams params) {
    NavigationEvent e(NavigationEvent::CHANGE_SCREEN, std::move(params), true);
    sender.dispatchEvent(e);
}
inline void raiseChangeScreen(engine::DisplayObject& sender, std::string_view id) {
    raiseChangeScreen(sender, NavigationParams{std::string(id)});
}
