// What the search costs: the autoplayer's whole game headless against the same game replayed
// as plain taps without the search (tests/replay/autoplayed.pilko and autoplayed_taps.pilko),
// pair by pair, each a whole process from exec; and the course checker (every room at every
// lap speed of both modes: game_tests' Rooms/* tests). Processor time of each child, and wall time.
//   search_bench [--reps N] [--course-reps M]      (5 pairs and 1 course run unless told)

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchStats.h"
#include "ChildProcess.h"

namespace {
using bench::ratios;
using bench::row;

// A game script played headless from a data folder of its own.
bench::ChildRun playGame(const std::string& script) {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "pilko-search-bench";
    std::filesystem::remove_all(data);
    return bench::runChild(PILKO_BENCH_GAME, {"--headless", "--script", std::string(PILKO_BENCH_REPLAYS) + "/" + script,
                                              "--data-dir", data.string()});
}

bool wholeGames(int reps) {
    std::vector<double> autoCpu, replayCpu, autoWall, replayWall;
    for (int i = 0; i < reps + 1; ++i) {  // the first pair warms the caches and is not counted
        bench::ChildRun a = playGame("autoplayed.pilko");
        bench::ChildRun r = playGame("autoplayed_taps.pilko");
        if (a.status != 0 || r.status != 0) {
            std::printf("whole game: the game ended with status %d / %d\n", a.status, r.status);
            return false;
        }
        if (i == 0) continue;
        autoCpu.push_back(a.cpuMs / 1000);
        replayCpu.push_back(r.cpuMs / 1000);
        autoWall.push_back(a.wallMs / 1000);
        replayWall.push_back(r.wallMs / 1000);
    }
    std::printf("whole game, headless, from exec (%d pairs: the autoplayer's game, then its taps)\n", reps);
    struct Measure {
        const char* name;
        const std::vector<double>& autoplayed;
        const std::vector<double>& replayed;
    };
    for (const Measure& m : {Measure{"CPU", autoCpu, replayCpu}, Measure{"wall", autoWall, replayWall}}) {
        row(("autoplayed, " + std::string(m.name)).c_str(), m.autoplayed, "s", 2);
        row(("replayed without the search, " + std::string(m.name)).c_str(), m.replayed, "s", 2);
        row(("autoplayed / replayed, " + std::string(m.name)).c_str(), ratios(m.autoplayed, m.replayed), "x", 2);
    }
    return true;
}

bool courseChecker(int reps) {
    std::vector<double> cpu, wall;
    for (int i = 0; i < reps; ++i) {
        bench::ChildRun c = bench::runChild(PILKO_BENCH_COURSE, {"--gtest_filter=Rooms/*"});
        if (c.status != 0) {
            std::printf("course checker: failed (status %d)\n%s", c.status, c.output.c_str());
            return false;
        }
        cpu.push_back(c.cpuMs / 1000);
        wall.push_back(c.wallMs / 1000);
    }
    std::printf("course checker (every room at every lap speed of both modes, one process; %d runs)\n", reps);
    row("CPU", cpu, "s", 2);
    row("wall", wall, "s", 2);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    int reps = 5, courseReps = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string opt = argv[i];
        if (opt == "--reps")
            reps = std::stoi(argv[i + 1]);
        else if (opt == "--course-reps")
            courseReps = std::stoi(argv[i + 1]);
    }
    std::printf("search benchmark\n");
    bool ok = wholeGames(reps);
    ok = courseChecker(courseReps) && ok;
    return ok ? 0 : 1;
}
