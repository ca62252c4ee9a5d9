#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "TestSupport.h"
#include "engine/Engine.h"
#include "engine/Storage.h"
#include "engine/sdl/Platform.h"

using namespace engine;

TEST(Viewport, ShowAllFitsTheStageUniformlyAndCentred) {
    // The factor is the smaller of width/1024 and height/768, and the space left over is halved.
    // For 1920 by 1080 that is min(1.875, 1.40625); 1024 * 1.40625 = 1440, which leaves (1920 -
    // 1440) / 2 = 240 on each side.
    struct Case {
        double sw, sh;
        Viewport expected;
    } cases[] = {
        {2048, 1536, {0, 0, 2048, 1536, 2}},
        {1024, 768, {0, 0, 1024, 768, 1}},
        {1920, 1080, {240, 0, 1440, 1080, 1080.0 / 768}},  // 16:9: full height, strips left and right
        {2560, 1440, {320, 0, 1920, 1440, 1440.0 / 768}},
        {1024, 1366, {0, 299, 1024, 768, 1}},  // portrait: strips above and below
        {1536, 1200, {0, 24, 1536, 1152, 1.5}},
    };
    for (const Case& c : cases) {
        Viewport v = fitShowAll(1024, 768, c.sw, c.sh);
        EXPECT_DOUBLE_EQ(v.x, c.expected.x) << c.sw << "x" << c.sh;
        EXPECT_DOUBLE_EQ(v.y, c.expected.y) << c.sw << "x" << c.sh;
        EXPECT_DOUBLE_EQ(v.width, c.expected.width) << c.sw << "x" << c.sh;
        EXPECT_DOUBLE_EQ(v.height, c.expected.height) << c.sw << "x" << c.sh;
        EXPECT_DOUBLE_EQ(v.factor, c.expected.factor) << c.sw << "x" << c.sh;
    }
}

namespace {
// Gives each test an empty folder of its own with a run already open on it. The tests get at the
// file through its name in that folder, Scores.store for the store called Scores.
struct StoreFixture : ::testing::Test {
    std::filesystem::path dir;
    std::optional<StoreFolder> run;
    // A new run of the game on `folder`: it knows only what the device holds.
    void newRun(const std::filesystem::path& folder) {
        // The old run ends before the next begins, so two are never open at once and nothing held
        // in memory passes from one to the other.
        run.reset();
        run.emplace(folder);
    }
    void newRun() { newRun(dir); }
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        dir =
            std::filesystem::temp_directory_path() / ("pilko-store-test-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed process may have left a folder under the same id, and its store would be read
        // as this test's own.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        newRun();
    }
    void TearDown() override {
        // One test takes away the write permission, and without it the entries in the folder could
        // not be removed.
        chmod(dir.c_str(), 0755);
        std::filesystem::remove_all(dir);
    }
    // Binary, so that line endings and control bytes reach the disk as given. The stream is a
    // temporary that closes at the end of the statement, so the file is complete when the next
    // line runs.
    void writeRaw(const std::string& content) { std::ofstream(dir / "Scores.store", std::ios::binary) << content; }
};
}  // namespace

TEST_F(StoreFixture, AValueSurvivesARestart) {
    {
        KeyValueStore s("Scores");
        EXPECT_FALSE(s.get("HighScore"));
        s.set("HighScore", "950");
        ASSERT_TRUE(s.flush());
    }
    newRun();
    KeyValueStore again("Scores");
    EXPECT_EQ(again.get("HighScore").value_or(""), "950");
}

TEST_F(StoreFixture, UnflushedValuesAreSharedWithinARun) {
    // The object is gone at the end of this line without a flush. The next one still finds the
    // value within the run, but destroying an object must not write it to the disk.
    KeyValueStore("Scores").set("HighScore", "12");
    EXPECT_EQ(KeyValueStore("Scores").get("HighScore").value_or(""), "12");
    newRun();
    EXPECT_FALSE(KeyValueStore("Scores").get("HighScore")) << "never flushed";
}

TEST_F(StoreFixture, EachFileReadsAsWhatItHolds) {
    struct Case {
        const char* what;
        std::string content;
        std::optional<std::string> highScore;  // nothing: the store reads as empty
    };
    // The padding alone is as long as the limit, so with its header and end mark the file is over
    // it.
    const std::string huge =
        "pilko-store 1\nHighScore=950\npad=" + std::string(KeyValueStore::kMaxBytes, 'x') + "\nend\n";
    // A file counts as a whole or not at all: one bad line or a missing end mark also loses the
    // good HighScore before it. The garbage is given its length of 12 because the string would
    // otherwise stop at the zero byte. The last row cuts the huge file inside its padding and
    // closes it again, 195 bytes below the limit.
    const Case cases[] = {
        {"empty", "", std::nullopt},
        {"truncated before its end mark", "pilko-store 1\nHighScore=950\n", std::nullopt},
        {"cut inside a line", "pilko-store 1\nHighSco", std::nullopt},
        {"not a store at all", std::string("garbage\x01\x02\0\xff\n", 12), std::nullopt},
        {"a line without '='", "pilko-store 1\nHighScore950\nend\n", std::nullopt},
        {"a bad escape", "pilko-store 1\nHighScore=9\\x5\nend\n", std::nullopt},
        {"data after the end mark", "pilko-store 1\nHighScore=950\nend\nmore=1\n", std::nullopt},
        {"larger than the limit", huge, std::nullopt},
        {"whole", "pilko-store 1\nHighScore=950\nend\n", "950"},
        {"whole, without the last newline", "pilko-store 1\nHighScore=950\nend", "950"},
        {"saved with CRLF line endings", "pilko-store 1\r\nHighScore=950\r\nend\r\n", "950"},
        {"just under the limit", huge.substr(0, KeyValueStore::kMaxBytes - 200) + "\nend\n", "950"},
    };
    for (const Case& c : cases) {
        writeRaw(c.content);
        newRun();
        EXPECT_EQ(KeyValueStore("Scores").get("HighScore"), c.highScore) << c.what;
    }
    writeRaw("pilko-store 1\nHighScore=950\nnote=a\\eb\\nc\nend\n");
    // No new run was started since the file was written, so a store made later in the same run
    // must see the file as it stands now. In the file, \e stands for '=' and \n for a line break,
    // which would otherwise split the entry.
    EXPECT_EQ(KeyValueStore("Scores").get("note").value_or(""), "a=b\nc");
}

// Only a regular file is read: a link is not followed, a FIFO or device is not opened for
// reading, and a write replaces whatever stands there by a file of our own.
TEST_F(StoreFixture, AStoreThatIsNotARegularFileIsNeitherReadNorFollowed) {
    const std::filesystem::path victim = dir / "victim";
    // A valid store with a value of its own: were the link followed, 7777 would be read, instead
    // of a failure that looks like an empty store.
    const std::string victimText = "pilko-store 1\nHighScore=7777\nend\n";
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    // Opening a FIFO for reading waits for a writer, and /dev/zero has no end, so a mistake in
    // these cases may show as a test that hangs and not as a failed check.
    const Case cases[] = {
        {"a link to a store elsewhere", [&](const auto& p) { std::filesystem::create_symlink(victim, p); }},
        {"a link to /dev/zero", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"a FIFO", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        // Written afresh for each case, so that damage done in one is not blamed on the next.
        std::ofstream(victim) << victimText;
        // Takes away what the case before left; remove deletes a link itself, not what it points
        // to, and does not mind a missing file.
        std::filesystem::remove(dir / "Scores.store");
        c.make(dir / "Scores.store");
        newRun();
        KeyValueStore s("Scores");
        EXPECT_FALSE(s.get("HighScore")) << c.what;
        s.set("HighScore", "12");
        EXPECT_TRUE(s.flush()) << c.what;
        // symlink_status looks at the entry itself. Plain is_regular_file on the path would follow
        // a link to the victim and pass.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / "Scores.store"))) << c.what;
        newRun();
        EXPECT_EQ(KeyValueStore("Scores").get("HighScore").value_or(""), "12") << c.what;
        std::ifstream in(victim);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), victimText) << c.what;
    }
}

// Someone plants the temporary file as a link to a file of the user's: the write must not
// go through it.
TEST_F(StoreFixture, APlantedTemporaryLinkIsNotWrittenThrough) {
    const std::filesystem::path victim = dir / "victim";
    std::ofstream(victim) << "precious";
    std::filesystem::create_symlink(victim, dir / "Scores.store.tmp");
    KeyValueStore s("Scores");
    s.set("HighScore", "950");
    ASSERT_TRUE(s.flush());
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
    // Asked without following links, so a temporary link left in place would count as existing
    // even if its target were gone.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / "Scores.store.tmp")));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "Scores.store").c_str(), &st), 0);
    // The mask leaves the permission bits alone, without the file type that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "only the user reads the store";
}

TEST_F(StoreFixture, AMissingFolderIsMadeForTheUserOnly) {
    // Two levels are missing, so making only the last one would not be enough.
    const std::filesystem::path folder = dir / "a" / "b";
    newRun(folder);
    KeyValueStore s("Scores");
    s.set("HighScore", "950");
    ASSERT_TRUE(s.flush());
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// Without a usable folder the values live in memory for the run, and the game says once why.
TEST_F(StoreFixture, WithoutAUsableFolderValuesLiveInMemoryAndTheGameSaysWhyOnce) {
    std::ofstream(dir / "blocker") << "x";
    const std::filesystem::path others = dir / "others";
    std::filesystem::create_directory(others);
    // A folder of another user: as root, give it away; otherwise the root folder is one.
    const std::filesystem::path notOurs = ::geteuid() == 0 ? others : std::filesystem::path("/");
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
    }
    struct Case {
        const char* what;
        std::filesystem::path folder;
        const char* reason;
    };
    const Case cases[] = {
        {"none at all", "", "no user data folder"},
        {"a file", dir / "blocker", "is not a folder"},
        {"inside a file", dir / "blocker" / "sub", "Not a directory"},
        {"another user's", notOurs, "belongs to another user"},
    };
    for (const Case& c : cases) {
        newRun(c.folder);
        ::testing::internal::CaptureStderr();
        KeyValueStore s("Scores");
        s.set("HighScore", "77");
        EXPECT_FALSE(s.flush()) << c.what;
        EXPECT_EQ(KeyValueStore("Scores").get("HighScore").value_or(""), "77") << c.what;
        KeyValueStore("Scores").flushLater();  // nothing more to say
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.reason), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": said once: " << said;
    }
    EXPECT_FALSE(std::filesystem::exists(others / "Scores.store"));
}

// A failed save says so, keeps the value, and the next save tries again.
TEST_F(StoreFixture, AFailedSaveIsToldAndTriedAgainAtTheNextSave) {
    // A file cannot take the place of a directory, so the save fails even for root, who is not
    // held back by permissions.
    std::filesystem::create_directory(dir / "Scores.store");  // a directory where the file belongs
    KeyValueStore s("Scores");
    s.set("HighScore", "950");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(s.flush());
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("could not save Scores"), std::string::npos) << said;
    EXPECT_EQ(KeyValueStore("Scores").get("HighScore").value_or(""), "950") << "kept in memory";
    std::filesystem::remove(dir / "Scores.store");
    // Another object sets another key, yet the flush below must also write the HighScore that
    // failed before: unsaved values are kept for the run as a whole.
    KeyValueStore("Scores").set("note", "x");
    EXPECT_TRUE(KeyValueStore("Scores").flush());
    newRun();
    EXPECT_EQ(KeyValueStore("Scores").get("HighScore").value_or(""), "950") << "written at the next save";
}

TEST_F(StoreFixture, AMergeChoosesFromWhatTheDeviceHoldsAtTheWrite) {
    KeyValueStore mine("Scores");
    mine.set("other", "mine");
    std::optional<std::string> seen;
    mine.set("HighScore", "70000", [&](const std::optional<std::string>& device, const std::string& value) {
        seen = device;
        return value + "!";
    });
    // Another copy of the game writes meanwhile.
    writeRaw("pilko-store 1\nHighScore=65672\nother=theirs\nsetting=on\nend\n");
    ASSERT_TRUE(mine.flush());
    EXPECT_EQ(seen.value_or(""), "65672");
    EXPECT_EQ(mine.get("HighScore").value_or(""), "70000!") << "what was written is what the run holds";
    newRun();
    KeyValueStore again("Scores");
    EXPECT_EQ(again.get("HighScore").value_or(""), "70000!");
    EXPECT_EQ(again.get("other").value_or(""), "mine") << "a value set in this run wins";
    EXPECT_EQ(again.get("setting").value_or(""), "on") << "the other copy's value stays";
}

// A store that reads but is not whole, or that its check refuses, is renamed aside and told,
// and a new one is written; the next run reads the new one.
TEST_F(StoreFixture, ADamagedStoreIsKeptAsideAndANewOneWritten) {
    const KeyValueStore::Check noLetters = [](const KeyValueStore::Values& v) -> std::optional<std::string> {
        auto it = v.find("HighScore");
        if (it != v.end() && it->second.find_first_not_of("0123456789") != std::string::npos) return "not a number";
        return std::nullopt;
    };
    struct Case {
        const char* what;
        std::string content;
        const char* why;
    };
    const Case cases[] = {
        {"larger than the limit", "pilko-store 1\npad=" + std::string(KeyValueStore::kMaxBytes, 'x') + "\nend\n",
         "larger than 64 KiB"},
        {"a byte-order mark", "\xef\xbb\xbfpilko-store 1\nHighScore=950\nend\n", "not a whole store"},
        {"a blank line after the end", "pilko-store 1\nHighScore=950\nend\n\n", "not a whole store"},
        {"refused by its check", "pilko-store 1\nHighScore=9x\nend\n", "not a number"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        writeRaw(c.content);
        newRun();
        ::testing::internal::CaptureStderr();
        KeyValueStore s("Scores", noLetters);
        EXPECT_FALSE(s.get("HighScore")) << c.what;
        s.set("HighScore", "12");
        EXPECT_TRUE(s.flush()) << c.what;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.why), std::string::npos) << c.what << ": " << said;
        EXPECT_NE(said.find("is kept as"), std::string::npos) << c.what << ": " << said;
        std::vector<std::filesystem::path> aside;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename().string().rfind("Scores.store.damaged-", 0) == 0) aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u) << c.what;
        std::ifstream in(aside[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.content) << c.what << ": kept as it was";
        newRun();
        EXPECT_EQ(KeyValueStore("Scores", noLetters).get("HighScore").value_or(""), "12") << c.what;
    }
}

// Another program holds the folder's lock: a write asked for beside the frame waits for it,
// and is done as soon as it is free.
TEST_F(StoreFixture, AWriteWaitsForAHeldLockAndIsDoneOnceItIsFree) {
    const int held = ::open((dir / "stores.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    KeyValueStore s("Scores");
    s.set("HighScore", "950");
    s.flushLater();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(run->finishSaves(std::chrono::milliseconds(300)));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("could not save Scores before the end"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(dir / "Scores.store")) << "nothing written under another's lock";
    EXPECT_EQ(s.get("HighScore").value_or(""), "950") << "the run still holds it";
    ::close(held);
    EXPECT_TRUE(run->finishSaves(StoreFolder::kQuitWait));
    newRun();
    EXPECT_EQ(KeyValueStore("Scores").get("HighScore").value_or(""), "950");
}

TEST_F(StoreFixture, AnInterruptedWriteLeavesTheOldValue) {
    KeyValueStore s("Scores");
    s.set("HighScore", "100");
    ASSERT_TRUE(s.flush());
    // A crash while writing leaves only a half-written temporary file beside the real one.
    std::ofstream(dir / "Scores.store.tmp") << "pilko-store 1\nHighSc";
    newRun();
    // Only the real file is read; the half-written one beside it is ignored.
    EXPECT_EQ(KeyValueStore("Scores").get("HighScore").value_or(""), "100");
    KeyValueStore next("Scores");
    next.set("HighScore", "200");
    EXPECT_TRUE(next.flush()) << "the leftover does not stand in the way of the next write";
    newRun();
    EXPECT_EQ(KeyValueStore("Scores").get("HighScore").value_or(""), "200");
}

TEST_F(StoreFixture, AnUnwritableFolderKeepsTheValueInMemory) {
    // Permission bits do not stop root, so the flush would succeed and the check would fail for no
    // fault of the store.
    if (::geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
    // Without write permission on the folder no file can be created in it, neither the store nor a
    // temporary one.
    chmod(dir.c_str(), 0555);
    KeyValueStore s("Scores");
    s.set("HighScore", "77");
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(KeyValueStore("Scores").get("HighScore").value_or(""), "77");
}

// The XDG rule for the data folder: XDG_DATA_HOME when it is an absolute path, otherwise
// HOME's .local/share; a relative or empty one is ignored, and without an absolute HOME there
// is none.
TEST(DataFolder, FollowsTheXdgRule) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::string folder;
    };
    const Case cases[] = {
        {"/x/data", "/home/a", "/x/data/Hjertebo/PilkoGrabsnut"},
        {std::nullopt, "/home/a", "/home/a/.local/share/Hjertebo/PilkoGrabsnut"},
        {"relative/data", "/home/a", "/home/a/.local/share/Hjertebo/PilkoGrabsnut"},
        {"", "/home/a", "/home/a/.local/share/Hjertebo/PilkoGrabsnut"},
        {"relative/data", std::nullopt, ""},
        {std::nullopt, "relative/home", ""},
    };
    auto set = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    };
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::optional<std::string> xdgBefore = xdg ? std::optional<std::string>(xdg) : std::nullopt;
    const std::optional<std::string> homeBefore = home ? std::optional<std::string>(home) : std::nullopt;
    for (const Case& c : cases) {
        set("XDG_DATA_HOME", c.xdg);
        set("HOME", c.home);
        EXPECT_EQ(platform::userDataFolder().string(), c.folder)
            << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
    set("XDG_DATA_HOME", xdgBefore);
    set("HOME", homeBefore);
}
