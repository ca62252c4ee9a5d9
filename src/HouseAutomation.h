#pragma once
// The house's part of the automation dump: section "bg" with the scene cycle's state (from the
// play state) and the scene number and x of the pair on screen. Every value is null until the
// house exists; "left" and "right" stay null until the first pair is placed.

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}
class GameBackground;
namespace play {
struct PlayState;
}

// The section's content for the house shown and the state of play (or none); `still`: the house
// stands still because play is paused.
nlohmann::json houseDump(const GameBackground* bg, const play::PlayState& s, bool still);
