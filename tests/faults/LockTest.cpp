// Another program holds the store folder's lock while the game reaches a new best: the game
// plays on without waiting for it, and the best is written once the lock is free, at the
// latest when the game quits; a lock held past the quit costs a bounded wait, and is told.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "GameRun.h"

namespace {

constexpr int kOldBest = 100;

struct HeldLock : ::testing::Test {
    std::filesystem::path root, dir, errFile;
    faults::GameOptions game;
    int held = -1;

    void SetUp() override {
        root = faults::freshFolder(std::string("held-lock-") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        dir = root / "data";
        errFile = root / "err.txt";
        // The game over, half a second of play after it, and the quit.
        std::ofstream(root / "game.pilko") << faults::firstGameScript() << "wait 30\ndump\nquit\n";
        game.script = root / "game.pilko";
        game.dataDir = dir;
        faults::writeBest(dir, kOldBest);
        held = ::open((dir / "stores.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
    }
    void TearDown() override {
        if (held >= 0) ::close(held);
        std::filesystem::remove_all(root);
    }
    std::string said() const {
        std::ifstream in(errFile);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// Reads the game's output until it has dumped `count` times (or ended).
std::vector<nlohmann::json> dumps(int fd, std::string& text, size_t count) {
    auto lines = [&] { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); };
    while (lines() < count && faults::readSome(fd, text)) {
    }
    std::vector<nlohmann::json> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '{') out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST_F(HeldLock, TheNewBestIsWrittenOnceTheLockIsFree) {
    int out = -1;
    const pid_t pid = faults::startGame(game, &out, errFile);
    std::string text;
    const auto seen = dumps(out, text, 2);
    ASSERT_EQ(seen.size(), 2u) << said();
    EXPECT_EQ(seen[1]["screen"], "GameOver") << "the game played on";
    EXPECT_EQ(seen[1]["store"]["HighScore"], faults::kFirstGameScore) << "the best the game holds";
    EXPECT_EQ(faults::storedBest(dir), kOldBest) << "nothing written under another's lock";
    ::close(held);
    held = -1;
    while (faults::readSome(out, text)) {
    }
    ::close(out);
    EXPECT_EQ(faults::waitGame(pid), 0) << said();
    EXPECT_EQ(faults::storedBest(dir), faults::kFirstGameScore) << said();
}

TEST_F(HeldLock, ALockHeldPastTheQuitIsToldAndTheGameEnds) {
    const faults::GameResult r = faults::runGame(game);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("could not save HighscorePoison0 before the end"), std::string::npos) << r.err;
    EXPECT_EQ(faults::storedBest(dir), kOldBest) << "left as it was";
}

}  // namespace
