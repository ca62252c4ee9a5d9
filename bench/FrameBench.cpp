// One frame of a display tree of 250 pictures (64 × 64 on the stage, like the room pieces
// and items) and 10 text fields: the tick alone, and the tick
// with drawing into the software renderer (what a headless screenshot costs).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/Container.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Picture.h"
#include "engine/TextField.h"
#include "engine/sdl/RenderSupport.h"
#include "engine/sdl/TexturePixels.h"

namespace {
struct Scene {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::TextureAtlas> atlas;
    std::vector<std::byte> fontBytes;
    std::unique_ptr<engine::Font> font;
    SDL_Surface* target = nullptr;
    std::unique_ptr<engine::Renderer> renderer;

    Scene() {
        engine::EngineOptions o;
        o.headless = true;
        o.dataDir = std::filesystem::temp_directory_path() / "pilko-bench";
        engine = std::make_unique<engine::Engine>(o);
        SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_ABGR8888);
        SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 200, 120, 40, 255));
        std::string descriptor = "pilko-atlas 1\n";
        for (int i = 0; i < 16; ++i)
            descriptor += "frame f" + std::to_string(i) + " " + std::to_string((i % 4) * 128) + " " +
                          std::to_string((i / 4) * 128) + " 64 64\n";
        atlas = std::make_unique<engine::TextureAtlas>(engine::textureFromSurface(img, 2), descriptor);
        SDL_RWops* rw = SDL_RWFromFile(PILKO_BENCH_FONT, "rb");
        fontBytes.resize(static_cast<size_t>(SDL_RWsize(rw)));
        SDL_RWread(rw, fontBytes.data(), 1, fontBytes.size());
        SDL_RWclose(rw);
        font = std::make_unique<engine::Font>(fontBytes);
        engine::Font::registerFont(font.get());

        auto& stage = engine->stage();
        for (int g = 0; g < 10; ++g) {
            auto* group = stage.add<engine::Container>();
            group->setPosition(g * 90.0, 40);
            for (int i = 0; i < 25; ++i) {
                std::string name = "f";
                name += std::to_string((g + i) % 16);
                auto* p = group->add<engine::Picture>(*atlas->getTexture(name));
                p->setPosition(i * 3.0, i * 25.0);
                p->setScale(2);
                if (i == 0) p->setRotation(0.1);  // a few turned pictures, as on the screens
                engine->juggler().tween(p, 1000).to(engine::Prop::Alpha, 0.5);
            }
            auto* t = stage.add<engine::TextField>(300, 60, "Tryk på skærmen for at hoppe", font->name(), 32);
            t->setPosition(20, 60.0 * g);
        }
        target = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = engine::Renderer::into(target);
    }
    ~Scene() {
        engine.reset();
        renderer.reset();
        SDL_FreeSurface(target);
    }
    void draw() {
        engine::RenderSupport support(*renderer, engine::Matrix{}, 1);
        support.draw(engine->stage(), engine::Matrix{}, 1);
        support.flush();
    }
};
}  // namespace

static void BM_TickOnly(benchmark::State& state) {
    // Built outside the loop, so decoding, font loading and tree building are not timed.
    Scene scene;
    for (auto _ : state) scene.engine->tick();
}
BENCHMARK(BM_TickOnly)->Unit(benchmark::kMicrosecond);

static void BM_TickAndDraw(benchmark::State& state) {
    Scene scene;
    scene.draw();  // texts render once, as they do until their text changes
    for (auto _ : state) {
        scene.engine->tick();
        scene.draw();
    }
}
BENCHMARK(BM_TickAndDraw)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
