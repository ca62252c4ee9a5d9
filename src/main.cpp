// Pilko Grabsnut: command line, listings, and the start of the app.

#include <cmath>
#include <filesystem>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "Assets.h"
#include "GameAutomation.h"
#include "Pilko.h"
#include "Sounds.h"
#include "engine/Automation.h"
#include "engine/Engine.h"
#include "objects/Autoplayer.h"
#include "objects/SceneRenderer.h"

namespace {
constexpr const char* kUsage =
    "usage: pilko [--windowed [WxH]] [--headless] [--script FILE|-] [--data-dir DIR] [--autoplay]\n"
    "             [--list-frames] [--list-sounds] [--render-scenes DIR] [--help] [--version]\n";

struct Args {
    engine::EngineOptions engine;
    bool listFrames = false, listSounds = false, autoplay = false;
    std::string renderScenes;
};

std::optional<Args> parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--windowed") {
            a.engine.windowed = true;
            if (i + 1 < argc) {
                int w = 0, h = 0;
                char extra = 0;
                if (std::sscanf(argv[i + 1], "%dx%d%c", &w, &h, &extra) == 2 && w > 0 && h > 0) {
                    a.engine.windowWidth = w;
                    a.engine.windowHeight = h;
                    ++i;
                }
            }
        } else if (arg == "--headless") {
            a.engine.headless = true;
        } else if (arg == "--script") {
            auto v = value();
            if (!v) return std::nullopt;
            a.engine.scriptPath = *v;
        } else if (arg == "--data-dir") {
            auto v = value();
            if (!v) return std::nullopt;
            a.engine.dataDir = *v;
        } else if (arg == "--render-scenes") {
            auto v = value();
            if (!v) return std::nullopt;
            a.renderScenes = *v;
        } else if (arg == "--autoplay") {
            a.autoplay = true;
        } else if (arg == "--list-frames") {
            a.listFrames = true;
        } else if (arg == "--list-sounds") {
            a.listSounds = true;
        } else if (arg == "--help") {
            std::cout << kUsage;
            std::exit(0);
        } else if (arg == "--version") {
            std::cout << "Pilko Grabsnut 1.0.1\n";
            std::exit(0);
        } else {
            return std::nullopt;
        }
    }
    return a;
}

std::string units(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, v == std::floor(v) ? "%.0f" : "%.1f", v);
    return buf;
}

void listFrames() {
    std::pair<const char*, engine::TextureAtlas*> atlases[] = {{"layout", &Assets::getAtlasLayout()},
                                                               {"character", &Assets::getAtlasCharacter()},
                                                               {"elements", &Assets::getAtlasElements()}};
    for (auto& [name, atlas] : atlases)
        for (const engine::Frame& f : atlas->frames())
            std::cout << name << ' ' << f.name << ' ' << units(f.width()) << ' ' << units(f.height()) << '\n';
}

void listSounds() {
    for (auto& [field, sound] : Sounds::all()) std::cout << field << ' ' << std::llround(sound->durationMs()) << '\n';
}
}  // namespace

int main(int argc, char** argv) {
    auto args = parse(argc, argv);
    if (!args) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        if (args->listFrames || args->listSounds) {
            if (args->listFrames) listFrames();
            if (args->listSounds) listSounds();
            return 0;
        }
        engine::Engine star(args->engine);
        if (!args->engine.scriptPath.empty() && !star.automation().loadScript(args->engine.scriptPath)) {
            std::cerr << "cannot read script " << args->engine.scriptPath << '\n';
            return 2;
        }
        if (!args->renderScenes.empty()) {
            std::filesystem::create_directories(args->renderScenes);
            renderScenes(star, args->renderScenes);
            return 0;
        }
        Pilko pilko(star);
        registerGameAutomation(star, pilko.root());
        Autoplayer autoplayer(pilko.root());
        star.automation().setAutoplayer([&autoplayer](bool on) { autoplayer.setEnabled(on); });
        autoplayer.setEnabled(args->autoplay);
        return star.run();
    } catch (const std::exception& e) {
        std::cerr << "pilko: " << e.what() << '\n';
        return 1;
    }
}
