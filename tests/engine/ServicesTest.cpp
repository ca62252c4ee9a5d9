#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "TestSupport.h"
#include "engine/Engine.h"
#include "engine/Storage.h"

using namespace engine;

TEST(Viewport, ShowAllFitsTheStageUniformlyAndCentred) {
    struct Case {
        double sw, sh;
        Viewport expected;
    } cases[] = {
        {2048, 1536, {0, 0, 2048, 1536, 2}},
        {1024, 768, {0, 0, 1024, 768, 1}},
        {1920, 1080, {240, 0, 1440, 1080, 1080.0 / 768}},  // 16:9: full height, strips left and right
        {2560, 1440, {320, 0, 1920, 1440, 1440.0 / 768}},
        {1024, 1366, {0, 299, 1024, 768, 1}},             // portrait: strips above and below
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
struct StoreFixture : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("pilko-store-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        KeyValueStore::setFolder(dir);
        KeyValueStore::forgetAll();
    }
    void TearDown() override {
        chmod(dir.c_str(), 0755);
        std::filesystem::remove_all(dir);
        KeyValueStore::forgetAll();
    }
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
    KeyValueStore::forgetAll();  // a new run
    KeyValueStore again("Scores");
    EXPECT_EQ(again.get("HighScore").value_or(""), "950");
}

TEST_F(StoreFixture, UnflushedValuesAreSharedWithinARun) {
    KeyValueStore("Scores").set("HighScore", "12");
    EXPECT_EQ(KeyValueStore("Scores").get("HighScore").value_or(""), "12");
    KeyValueStore::forgetAll();
    EXPECT_FALSE(KeyValueStore("Scores").get("HighScore")) << "never flushed";
}

TEST_F(StoreFixture, DamagedFilesReadAsEmpty) {
    const char* damaged[] = {
        "",                                             // empty
        "pilko-store 1\nHighScore=950\n",               // truncated before its end mark
        "pilko-store 1\nHighSco",                       // cut inside a line
        "garbage\x01\x02\n",                            // not a store at all
        "pilko-store 1\nHighScore950\nend\n",           // line without '='
        "pilko-store 1\nHighScore=9\\x5\nend\n",        // bad escape
        "pilko-store 1\nHighScore=950\nend\nmore=1\n",  // data after the end mark
    };
    for (const char* content : damaged) {
        writeRaw(content);
        KeyValueStore::forgetAll();
        EXPECT_FALSE(KeyValueStore("Scores").get("HighScore")) << content;
    }
    writeRaw("pilko-store 1\nHighScore=950\nnote=a\\eb\\nc\nend\n");
    KeyValueStore::forgetAll();
    KeyValueStore good("Scores");
    EXPECT_EQ(good.get("HighScore").value_or(""), "950");
    EXPECT_EQ(good.get("note").value_or(""), "a=b\nc");
}

TEST_F(StoreFixture, AnInterruptedWriteLeavesTheOldValue) {
    KeyValueStore s("Scores");
    s.set("HighScore", "100");
    ASSERT_TRUE(s.flush());
    // A crash while writing leaves only a half-written temporary file beside the real one.
    std::ofstream(dir / "Scores.store.tmp") << "pilko-store 1\nHighSc";
    KeyValueStore::forgetAll();
    EXPECT_EQ(KeyValueStore("Scores").get("HighScore").value_or(""), "100");
}

TEST_F(StoreFixture, AnUnwritableFolderKeepsTheValueInMemory) {
    if (::geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
    chmod(dir.c_str(), 0555);
    KeyValueStore s("Scores");
    s.set("HighScore", "77");
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(KeyValueStore("Scores").get("HighScore").value_or(""), "77");
}

TEST_F(StoreFixture, AFolderThatIsAFileKeepsTheValueInMemory) {
    // Works for root too: nothing can be created inside a regular file.
    std::ofstream(dir / "blocker") << "x";
    KeyValueStore::setFolder(dir / "blocker");
    KeyValueStore s("Scores");
    s.set("HighScore", "77");
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(KeyValueStore("Scores").get("HighScore").value_or(""), "77");
}
