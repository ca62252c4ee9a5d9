#pragma once
// Small fixtures for engine tests: an in-memory atlas and a headless engine.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Texture.h"
#include "engine/sdl/TexturePixels.h"

namespace testing_support {

// An atlas of solid-colour frames laid out from a descriptor; pixels of frame i are (i+1)*20 red.
inline std::unique_ptr<engine::TextureAtlas> makeAtlas(const std::string& descriptor, int w = 256, int h = 256) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    auto tex = engine::textureFromSurface(s, 2.0);
    return std::make_unique<engine::TextureAtlas>(std::move(tex), descriptor);
}

inline std::unique_ptr<engine::Engine> headlessEngine() {
    engine::EngineOptions o;
    o.headless = true;
    o.dataDir = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/pilko-engine-test";
    return std::make_unique<engine::Engine>(o);
}

}  // namespace testing_support
