// The autoplayer plays whole games, from the menus on, for a long while: the game's memory
// stays where it was, and the sanitizer build reports nothing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "GameRun.h"

namespace {

constexpr long kGrowthKiB = 4 * 1024;  // "a few MB"
constexpr int kSamples = 20;
constexpr long kCalibrationTicks = 600;
// However slow the machine, the soak plays at least one whole game
// (a game lasts 4 minutes of play, 14,400 ticks, with the menus around it).
constexpr long kLeastTicks = 16000;

double soakSeconds() {
    const char* env = std::getenv("PILKO_SOAK_SECONDS");
    return env ? std::atof(env) : PILKO_SOAK_SECONDS;
}

TEST(Soak, TheAutoplayerPlaysWholeGamesForAWhileWithoutGrowingOrASanitizerReport) {
    const std::filesystem::path root = faults::freshFolder("soak");
    faults::GameOptions game;
    game.script = root / "soak.pilko";
    game.dataDir = root / "data";

    // The soak is given in wall time; how many ticks that is depends on the machine and the build.
    std::ofstream(game.script) << "autoplay on\nwait " << kCalibrationTicks << "\nquit\n";
    auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(faults::runGame(game).status, 0);
    const double ticksPerSecond =
        kCalibrationTicks / std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const long perSample = std::max(kLeastTicks, static_cast<long>(ticksPerSecond * soakSeconds())) / kSamples;
    {
        std::ofstream script(game.script);
        script << "autoplay on\n";
        for (int i = 0; i < kSamples; ++i) script << "wait " << perSample << "\ndump\n";
        script << "quit\n";
    }

    const std::filesystem::path errFile = root / "err.txt";
    int out = -1;
    pid_t pid = faults::startGame(game, &out, errFile);
    std::vector<long> memory;
    std::vector<nlohmann::json> dumps;
    std::string pending;
    while (faults::readSome(out, pending)) {
        for (size_t eol; (eol = pending.find('\n')) != std::string::npos; pending.erase(0, eol + 1)) {
            if (pending[0] != '{') continue;
            memory.push_back(faults::residentKiB(pid));  // the game waits for nothing: it runs on
            dumps.push_back(nlohmann::json::parse(pending.substr(0, eol)));
        }
    }
    ::close(out);
    const int status = faults::waitGame(pid);
    std::ifstream errIn(errFile);
    const std::string err(std::istreambuf_iterator<char>(errIn), {});

    ASSERT_EQ(status, 0) << err;
    EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
    EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
    ASSERT_EQ(dumps.size(), static_cast<size_t>(kSamples));
    // Memory counts from the first sample after a whole game (start-up, the first pictures and
    // sounds of every kind used); from there on nothing may grow. One sample swings by several
    // MB with what plays at that moment (a voice line being decoded, a screen's texts), so the
    // later half's median is held against the earlier half's highest sample: a leak lifts the
    // whole later half, a passing voice line lifts one sample.
    size_t first = 0;
    while (first + 1 < dumps.size() && dumps[first]["store"]["HighScore"].get<int>() <= 0) ++first;
    ASSERT_LT(first + 1, dumps.size()) << "no whole game before the last sample: soak longer";
    const auto middle = memory.begin() + static_cast<long>(first + (memory.size() - first) / 2);
    const long start = *std::max_element(memory.begin() + static_cast<long>(first), middle);
    std::vector<long> later(middle, memory.end());
    std::nth_element(later.begin(), later.begin() + static_cast<long>(later.size() / 2), later.end());
    const long end = later[later.size() / 2];
#ifndef PILKO_SANITIZED
    // Under AddressSanitizer resident memory is mostly the sanitizer's own (its quarantine of
    // freed blocks fills for minutes); there the soak looks for reports instead.
    EXPECT_LT(end - start, kGrowthKiB) << "highest memory in the earlier half " << start
                                       << " KiB, median of the later half " << end << " KiB";
#endif
    std::cout << "soak memory by sample (KiB):";
    for (long kib : memory) std::cout << ' ' << kib;
    std::cout << "\n";
    const int best = dumps.back()["store"]["HighScore"].get<int>();
    EXPECT_GT(best, 20000) << "the autoplayer won whole games";
    const long ticks = perSample * kSamples;
    std::cout << "soak: " << soakSeconds() << " s, " << ticks << " ticks (" << ticks / 60.0 / 3600.0
              << " h of play, about " << ticks / (60 * 60 * 4 + 600) << " games), highest memory in the earlier half "
              << start << " KiB, median of the later half " << end << " KiB (peak "
              << *std::max_element(memory.begin(), memory.end()) << " KiB), best " << best << "\n";
    std::filesystem::remove_all(root);
}

}  // namespace
