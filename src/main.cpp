// Pilko Grabsnut: command line, listings, and the start of the app.

#include "Main.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "Assets.h"
#include "Autoplayer.h"
#include "CommandLine.h"
#include "GameAutomation.h"
#include "GameContext.h"
#include "Pilko.h"
#include "SceneRenderer.h"
#include "Sounds.h"
#include "TextPages.h"
#include "engine/Automation.h"
#include "engine/Engine.h"
#include "engine/Languages.h"
#include "events/WindowSetting.h"

namespace {
// Whole values print without decimals and others with one rounded digit: 12 gives "12", 12.5 gives
// "12.5", and 12.04 gives "12.0".
std::string units(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, v == std::floor(v) ? "%.0f" : "%.1f", v);
    return buf;
}

// Prints one line per frame, atlas by atlas: atlas name, frame name, width, height, separated by
// spaces.
void listFrames() {
    std::pair<const char*, engine::TextureAtlas*> atlases[] = {{"layout", &Assets::getAtlasLayout()},
                                                               {"character", &Assets::getAtlasCharacter()},
                                                               {"elements", &Assets::getAtlasElements()}};
    for (auto& [name, atlas] : atlases)
        for (const engine::Frame& f : atlas->frames())
            std::cout << name << ' ' << f.name << ' ' << units(f.width()) << ' ' << units(f.height()) << '\n';
}

// As GNU programs do: what --help or --version prints must reach its reader, so a failed write
// (a full disk, a closed pipe) fails the command.
int printOnly(const std::string& program, const std::string& text) {
    std::cout << text << std::flush;
    if (!std::cout || std::fflush(stdout) != 0 || std::fclose(stdout) != 0) {
        std::cerr << program << ": write error\n";
        return 1;
    }
    return 0;
}

void listSounds() {
    for (auto& [field, sound] : Sounds::all()) std::cout << field << ' ' << std::llround(sound->durationMs()) << '\n';
}
}  // namespace

int main(int argc, char** argv) {
    const std::string program = std::filesystem::path(argc > 0 ? argv[0] : "pilko").filename().string();
    const CommandLine args = parseCommandLine(argc, argv);
    if (!args.error.empty()) {
        std::cerr << program << ": " << args.error << "\nTry '" << program << " --help' for the options.\n";
        return 2;
    }
    if (args.help) return printOnly(program, commandLineHelp(program));
    if (args.version)
        return printOnly(program, commandLineVersion() + (args.verbose ? engine::describeWindow() : std::string()));
    const std::vector<std::string> known = GameText::languages();
    if (!args.language.empty() && std::find(known.begin(), known.end(), args.language) == known.end()) {
        std::string list;
        for (const std::string& l : known) list += (list.empty() ? "" : ", ") + l;
        std::cerr << program << ": no language " << args.language << " (the game speaks " << list << ")\n";
        return 2;
    }
    try {
        if (args.listFrames || args.listSounds) {
            GameContext catalogues;
            if (args.listFrames) listFrames();
            if (args.listSounds) listSounds();
            return 0;
        }
        engine::Engine star(args.engine);
        if (!args.engine.scriptPath.empty()) {
            if (auto error = star.automation().loadScript(args.engine.scriptPath)) {
                std::cerr << program << ": cannot read script " << args.engine.scriptPath << ": " << *error << '\n';
                return 2;
            }
        }
        if (!args.renderScenes.empty()) {
            std::filesystem::create_directories(args.renderScenes);
            GameContext catalogues;
            renderScenes(star, args.renderScenes);
            return 0;
        }
        // The window as the player left it last time, unless the command line asks for one.
        const bool keepsWindow = !args.engine.headless;
        if (keepsWindow && !args.engine.windowed)
            if (auto kept = WindowSetting::stored()) star.setWindowMode(*kept);
        // Headless runs are Danish unless told, so that every script plays as it was written.
        const std::string language = !args.language.empty() ? args.language
                                     : args.engine.headless ? GameText::kSourceLanguage
                                                            : GameText::chooseLanguage(engine::preferredLanguages());
        Pilko pilko(star, language);
        pilko.root().showSlotReadout(args.slotReadout);
        if (args.textPages) {
            printTextPages(star, pilko.root(), std::cout);
            return 0;
        }
        registerGameAutomation(star, pilko.root());
        Autoplayer autoplayer(pilko.root());
        star.automation().setAutoplayer([&autoplayer](bool on) { autoplayer.setEnabled(on); });
        autoplayer.setEnabled(args.autoplay);
        const int status = star.run();
        if (keepsWindow) WindowSetting::store(star.windowMode());
        return status;
    } catch (const std::exception& e) {
        std::cerr << program << ": " << e.what() << '\n';
        return 1;
    }
}
