// The game killed (SIGKILL: no clean-up of any kind) at random moments while it saves a new
// best: afterwards the store always reads, and the best never went down.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "GameRun.h"
#include "engine/Storage.h"
#include "events/localStore.h"

namespace {

constexpr int kSeed = 1;  // the lower best the game finds at the start of each round

// A copy of the game's store that does nothing but save ever higher bests, so that most kills
// land inside a save; its bests rise past any other value the test uses.
pid_t startSaver(const std::filesystem::path& dir) {
    pid_t pid = ::fork();
    if (pid == 0) {
        engine::StoreFolder folder(dir);
        for (int best = kSeed + 1;; ++best) localStore().setLocalStore(best);
    }
    return pid;
}

TEST(Kill, AGameKilledWhileItSavesANewBestLeavesAStoreThatReadsAndABestThatNeverWentDown) {
    const std::filesystem::path root = faults::freshFolder("kill-test");
    const std::filesystem::path dir = root / "data", script = root / "game.pilko";
    std::ofstream(script) << faults::firstGameScript() << "quit\n";
    faults::GameOptions game;
    game.script = script;
    game.dataDir = dir;

    // How long a whole round takes when nobody kills it, to kill within it.
    faults::writeBest(dir, kSeed);
    auto begin = std::chrono::steady_clock::now();
    faults::GameResult whole = faults::runGame(game);
    const auto roundTime = std::chrono::steady_clock::now() - begin;
    ASSERT_EQ(whole.status, 0) << whole.err;
    ASSERT_EQ(faults::storedBest(dir), faults::kFirstGameScore);

    std::mt19937 random(13);
    struct Counts {
        int killed = 0, beforeSave = 0, afterSave = 0;
    };
    const struct {
        const char* what;
        int rounds;
        bool game;
        std::chrono::nanoseconds within;
    } victims[] = {
        {"the game", 300, true, roundTime},
        {"a saver", 300, false, std::chrono::milliseconds(30)},
    };
    for (const auto& v : victims) {
        Counts counts;
        for (int round = 0; round < v.rounds; ++round) {
            faults::writeBest(dir, kSeed);
            pid_t pid = v.game ? faults::startGame(game, nullptr, "/dev/null") : startSaver(dir);
            ASSERT_GT(pid, 0);
            // Anywhere in the round for the game (its save comes late: mostly its second half).
            auto ns =
                std::uniform_int_distribution<long>(v.within.count() / (v.game ? 3 : 10), v.within.count())(random);
            std::this_thread::sleep_for(std::chrono::nanoseconds(ns));
            ::kill(pid, SIGKILL);
            int status = faults::waitGame(pid);
            if (status == 128 + SIGKILL) ++counts.killed;
            std::optional<int> best = faults::storedBest(dir);
            ASSERT_TRUE(best) << v.what << ", round " << round << ": the store does not read";
            ASSERT_GE(*best, kSeed) << v.what << ", round " << round << ": the best went down";
            if (v.game) {
                ASSERT_TRUE(*best == kSeed || *best == faults::kFirstGameScore) << *best;
            }
            ++(*best == kSeed ? counts.beforeSave : counts.afterSave);
        }
        std::cout << v.what << ": " << v.rounds << " rounds, " << counts.killed << " killed, " << counts.beforeSave
                  << " before a save, " << counts.afterSave << " after one\n";
        EXPECT_GT(counts.killed, 0) << v.what;
        EXPECT_GT(counts.afterSave, 0) << v.what << ": killed too early to test a save";
    }
    std::filesystem::remove_all(root);
}

}  // namespace
