// Two copies of the game on one data folder, saving their bests at the same time.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/Storage.h"
#include "events/localStore.h"

// Each copy saves a rising score whenever it beats the best the store holds, as the result
// screens do. However the saves interleave, the best a copy reads never goes down and the
// folder ends with the greater of the two copies' last scores.
TEST(TwoCopies, RacingSavesEndWithTheGreaterBestAndItNeverGoesDown) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pilko-race-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::StoreFolder folder(dir);
    constexpr int kSaves = 300;
    pid_t copies[2];
    for (int copy = 0; copy < 2; ++copy) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool neverDown = true;
            int last = 0;
            for (int i = 0; i < kSaves; ++i) {
                const int score = 2 * i + 1 + copy;  // the first copy's odd, the second's even scores
                const int best = localStore().getLocalStore();
                neverDown = neverDown && best >= last;
                last = best;
                if (score > best) last = std::max(last, localStore().setLocalStore(score));
            }
            const bool written = engine::StoreFolder::current().finishSaves(std::chrono::seconds(10));
            ::_exit(neverDown && written ? 0 : 1);
        }
        copies[copy] = pid;
    }
    for (pid_t pid : copies) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy saw its best go down";
    }
    engine::StoreFolder afterwards(dir);  // a new run, which knows only what the folder holds
    EXPECT_EQ(localStore().getLocalStore(), 2 * kSaves);
    std::filesystem::remove_all(dir);
}
