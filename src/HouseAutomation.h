#pragma once
// The house's part of the automation dump: section "bg" with the scene cycle's state and the
// scene number and x of the pair on screen. Every value is null until `bg` points at the
// scene cycle; "left" and "right" stay null until the first pair is placed.

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}
class GameBackground;

// `bg` is read at every dump, so it may be set after registering.
void registerHouseAutomation(engine::Engine& engine, GameBackground*& bg);
// The section's content for one scene cycle (or none).
nlohmann::json houseDump(const GameBackground* bg);
