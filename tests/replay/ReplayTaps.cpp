// Writes a game the autoplayer plays as a plain script of taps, so that it can be replayed
// without the search:
//   replay_taps GAME.pilko DATA_DIR OUT.pilko
// plays GAME.pilko headless from an empty DATA_DIR as `pilko --headless --script` would, and
// writes OUT.pilko: the script's own commands (without `autoplay` and `dump`) and a `tap` for
// every tap of the autoplayer, each before the tick in which it is taken, ending at the tick
// where GAME.pilko ends. A script command and an autoplayer's tap due in the same tick keep
// that order.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Autoplayer.h"
#include "GameAutomation.h"
#include "Pilko.h"
#include "engine/Automation.h"
#include "engine/Engine.h"
#include "engine/ScriptWords.h"

namespace {
struct TimedLine {
    std::uint64_t tick;
    std::string line;
};

// The script's own commands with the tick before which each runs.
std::vector<TimedLine> scriptCommands(const std::string& path) {
    std::vector<TimedLine> out;
    std::ifstream in(path);
    std::uint64_t tick = 0;
    for (std::string raw; std::getline(in, raw);) {
        std::vector<std::string> words = engine::splitCommand(engine::withoutComment(raw));
        if (words.empty() || words[0] == "autoplay" || words[0] == "dump") continue;
        if (words[0] == "wait" && words.size() == 2) {
            tick += static_cast<std::uint64_t>(engine::readTicks(words[1]).value_or(0));
            continue;
        }
        out.push_back({tick, engine::withoutComment(raw)});
    }
    return out;
}

std::string tapLine(engine::Point at) {
    std::ostringstream line;
    line << "tap " << at.x << ' ' << at.y;
    return line.str();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: replay_taps GAME.pilko DATA_DIR OUT.pilko\n";
        return 2;
    }
    const std::string game = argv[1];
    std::filesystem::remove_all(argv[2]);
    std::filesystem::create_directories(argv[2]);
    engine::EngineOptions options;
    options.headless = true;
    options.scriptPath = game;
    options.dataDir = argv[2];
    std::vector<TimedLine> taps;
    std::uint64_t end = 0;
    try {
        engine::Engine star(options);
        if (auto error = star.automation().loadScript(game)) {
            std::cerr << "replay_taps: cannot read " << game << ": " << *error << '\n';
            return 2;
        }
        Pilko pilko(star);
        registerGameAutomation(star, pilko.root());
        Autoplayer autoplayer(pilko.root());
        star.automation().setAutoplayer([&autoplayer](bool on) { autoplayer.setEnabled(on); });
        autoplayer.setTapObserver([&taps](engine::Point at, std::uint64_t tick) {
            taps.push_back({tick, tapLine(at)});
        });
        if (int status = star.run(); status != 0) return status;
        end = star.tickCount();
    } catch (const std::exception& e) {
        std::cerr << "replay_taps: " << e.what() << '\n';
        return 1;
    }

    std::vector<TimedLine> commands = scriptCommands(game);
    std::ofstream out(argv[3]);
    out << "# The game of " << std::filesystem::path(game).filename().string()
        << " as plain taps, written by replay_taps: the same dumps, without the search.\n";
    std::uint64_t tick = 0;
    auto waitUntil = [&](std::uint64_t t) {
        if (t > tick) out << "wait " << t - tick << '\n';
        tick = t;
    };
    size_t c = 0, t = 0;
    while (c < commands.size() || t < taps.size()) {
        bool command = c < commands.size() && (t == taps.size() || commands[c].tick <= taps[t].tick);
        const TimedLine& next = command ? commands[c++] : taps[t++];
        waitUntil(next.tick);
        out << next.line << '\n';
    }
    waitUntil(end);
    return out ? 0 : 1;
}
