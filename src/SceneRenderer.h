#pragma once
// Pictures of the 22 room scenes as built, for looking at the house without playing.

#include <filesystem>

namespace engine {
class Engine;
}

// Builds every room scene on the stage (hidden from the stage's own drawing), ticks the
// engine until all have reported "GameLoaded", and writes dir/scene00.png to scene21.png,
// 1152 × 768 each. Creates `dir` if needed; throws std::runtime_error when a scene does not
// finish or a picture cannot be written.
void renderScenes(engine::Engine& engine, const std::filesystem::path& dir);
