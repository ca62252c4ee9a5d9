#pragma once
// The game's part of the automation dump: the router, the sounds and the stored high score.

namespace engine {
class Engine;
}
class Main;

void registerGameAutomation(engine::Engine& engine, Main& main);
