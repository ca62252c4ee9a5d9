// The store as players' machines leave it, damaged in every way we know, each met by the real
// game: what it reads, that it starts and plays, what it keeps of a new best, and that no best
// that stood there is lost silently (it stays, or is kept aside, and the game says so).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <vector>

#include "GameRun.h"

namespace {

using faults::kFirstGameScore;
namespace fs = std::filesystem;

constexpr unsigned kNobody = 65534;
const std::string kStoreFile = "HighscorePoison0.store";

std::string store(const std::string& lines) { return "pilko-store 1\n" + lines + "end\n"; }
void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Case {
    const char* name;
    // Arranges the case in a fresh folder `root`; the game's data folder is root/data.
    std::function<void(const fs::path& root, faults::GameOptions&)> arrange;
    nlohmann::json reading;  // the best the game reads at start (null: none)
    nlohmann::json after;    // the best after a game over with kFirstGameScore
    bool saved;              // whether that best is on the device afterwards
    bool aside;              // whether what stood there is kept aside, as it was
    const char* told;        // what standard error says, if anything
};

void inData(const fs::path& root, const std::string& content) {
    fs::create_directories(root / "data");
    writeFile(root / "data" / kStoreFile, content);
}

// A store that reads but is malformed: renamed aside, told, and a new one written.
constexpr const char* kAside = "is kept as";
// A store there that cannot be read: left as it is, the best kept in memory, told.
constexpr const char* kUnreadable = "cannot read";

// The game runs as an ordinary user, for whom modes are what they say: the folder and the
// store become that user's.
void asNobody(const fs::path& r, faults::GameOptions& o) {
    if (::geteuid() != 0) return;
    ASSERT_EQ(::chown((r / "data").c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown((r / "data" / kStoreFile).c_str(), kNobody, kNobody), 0);
    o.uid = kNobody;
}

const Case kCases[] = {
    {"Missing", [](const fs::path&, auto&) {}, nullptr, kFirstGameScore, true, false, nullptr},
    {"Empty", [](const fs::path& r, auto&) { inData(r, ""); }, nullptr, kFirstGameScore, true, false, nullptr},
    {"Truncated", [](const fs::path& r, auto&) { inData(r, "pilko-store 1\nHighScore=95"); }, nullptr, kFirstGameScore,
     true, true, kAside},
    {"Binary",
     [](const fs::path& r, auto&) {
         inData(r, std::string("\x7f"
                               "ELF\0\x01\xff\xfe\n\n=\\",
                               13));
     },
     nullptr, kFirstGameScore, true, true, kAside},
    {"Huge",
     [](const fs::path& r, auto&) { inData(r, store("HighScore=99999\npad=" + std::string(2 << 20, 'x') + "\n")); },
     nullptr, kFirstGameScore, true, true, kAside},
    {"TenMegabyteLine",
     [](const fs::path& r, auto&) { inData(r, store("HighScore=1500\n") + std::string(10 << 20, 'x') + "\n"); },
     nullptr, kFirstGameScore, true, true, kAside},
    {"OneByteOverTheLimit",
     [](const fs::path& r, auto&) {
         const std::string head = "pilko-store 1\nHighScore=1500\npad=", tail = "\nend\n";
         inData(r, head + std::string(64 * 1024 + 1 - head.size() - tail.size(), 'x') + tail);
     },
     nullptr, kFirstGameScore, true, true, kAside},
    {"BlankLineAfterEnd", [](const fs::path& r, auto&) { inData(r, store("HighScore=1500\n") + "\n"); }, nullptr,
     kFirstGameScore, true, true, kAside},
    {"ByteOrderMark", [](const fs::path& r, auto&) { inData(r, "\xef\xbb\xbf" + store("HighScore=1500\n")); }, nullptr,
     kFirstGameScore, true, true, kAside},
    {"NulInTheHeader",
     [](const fs::path& r, auto&) { inData(r, std::string("pilko-store\0 1\nHighScore=1500\nend\n", 34)); }, nullptr,
     kFirstGameScore, true, true, kAside},
    {"Crlf", [](const fs::path& r, auto&) { inData(r, "pilko-store 1\r\nHighScore=950\r\nend\r\n"); }, 950, 950, false,
     false, nullptr},
    {"Negative", [](const fs::path& r, auto&) { inData(r, store("HighScore=-40\n")); }, nullptr, kFirstGameScore, true,
     true, kAside},
    // Beyond a score's range: damage, not a number that wraps.
    {"BeyondTheRange", [](const fs::path& r, auto&) { inData(r, store("HighScore=3000000000\n")); }, nullptr,
     kFirstGameScore, true, true, kAside},
    {"Overflowing", [](const fs::path& r, auto&) { inData(r, store("HighScore=4294968246\n")); }, nullptr,
     kFirstGameScore, true, true, kAside},
    {"NotANumber", [](const fs::path& r, auto&) { inData(r, store("HighScore=nan\n")); }, nullptr, kFirstGameScore,
     true, true, kAside},
    {"Unreadable",
     [](const fs::path& r, faults::GameOptions& o) {
         inData(r, store("HighScore=1500\n"));
         ::chmod((r / "data" / kStoreFile).c_str(), 0);
         asNobody(r, o);
     },
     nullptr, kFirstGameScore, false, false, kUnreadable},
    {"Directory", [](const fs::path& r, auto&) { fs::create_directories(r / "data" / kStoreFile); }, nullptr,
     kFirstGameScore, false, false, "could not save HighscorePoison0"},
    {"LinkToAStoreElsewhere",
     [](const fs::path& r, auto&) {
         writeFile(r / "elsewhere", store("HighScore=7777\n"));
         fs::create_directories(r / "data");
         fs::create_symlink(r / "elsewhere", r / "data" / kStoreFile);
     },
     nullptr, kFirstGameScore, true, false, nullptr},
    {"LinkToDevZero",
     [](const fs::path& r, auto&) {
         fs::create_directories(r / "data");
         fs::create_symlink("/dev/zero", r / "data" / kStoreFile);
     },
     nullptr, kFirstGameScore, true, false, nullptr},
    {"Fifo",
     [](const fs::path& r, auto&) {
         fs::create_directories(r / "data");
         ASSERT_EQ(::mkfifo((r / "data" / kStoreFile).c_str(), 0600), 0);
     },
     nullptr, kFirstGameScore, true, false, nullptr},
    {"ReadOnlyFile",
     [](const fs::path& r, auto&) {
         inData(r, store("HighScore=100\n"));
         ::chmod((r / "data" / kStoreFile).c_str(), 0400);
     },
     100, kFirstGameScore, true, false, nullptr},
    {"ReadOnlyFolder",
     [](const fs::path& r, faults::GameOptions& o) {
         inData(r, store("HighScore=100\n"));
         asNobody(r, o);
         ::chmod((r / "data").c_str(), 0500);
     },
     100, kFirstGameScore, false, false, "could not save HighscorePoison0"},
    {"UncreatableFolder",
     [](const fs::path& r, faults::GameOptions& o) {
         writeFile(r / "file", "");
         o.dataDir = r / "file" / "data";
     },
     nullptr, kFirstGameScore, false, false, "cannot save the best score"},
    // No home folder: nothing may go to a shared place such as the temporary folder.
    {"NoHome",
     [](const fs::path& r, faults::GameOptions& o) {
         fs::create_directories(r / "tmp");
         o.dataDir.reset();
         o.env = {{"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}, {"TMPDIR", (r / "tmp").string()}};
     },
     nullptr, kFirstGameScore, false, false, "no user data folder"},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class StoreTable : public ::testing::TestWithParam<Case> {};

TEST_P(StoreTable, TheGameReadsWhatItCanStartsAndKeepsANewBest) {
    const Case& c = GetParam();
    const fs::path root = faults::freshFolder(std::string("store-table-") + c.name);
    ::chmod(root.c_str(), 0755);  // reachable by the ordinary user some cases run as
    // The game from a folder every user may run it from.
    fs::copy_file(PILKO_BINARY, root / "pilko");
    writeFile(root / "game.pilko", "dump\n" + faults::firstGameScript());
    faults::GameOptions o{root / "game.pilko", root / "data", {}, std::nullopt, root / "pilko"};
    c.arrange(root, o);
    const std::string elsewhere = fs::exists(root / "elsewhere") ? readFile(root / "elsewhere") : "";
    const fs::path file = o.dataDir ? *o.dataDir / kStoreFile : fs::path();
    auto regular = [&] { return !file.empty() && fs::is_regular_file(fs::symlink_status(file)); };
    const std::string before = regular() ? readFile(file) : "";

    faults::GameResult r = faults::runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u) << r.err;
    EXPECT_EQ(r.dumps[0]["store"]["HighScore"], c.reading) << "read at start";
    EXPECT_EQ(r.dumps[1]["screen"], "GameOver") << "the game played to its end";
    EXPECT_EQ(r.dumps[1]["main"]["totalPoints"], kFirstGameScore);
    EXPECT_EQ(r.dumps[1]["store"]["HighScore"], c.after) << "the best the game holds";
    EXPECT_EQ(r.dumps[1]["game"]["highScore"], "000" + std::to_string(c.after.get<int>())) << "the HUD";
    if (c.told) {
        EXPECT_NE(r.err.find(c.told), std::string::npos) << r.err;
    } else {
        EXPECT_EQ(r.err, "");
    }

    if (c.saved) {
        ASSERT_TRUE(regular()) << "a file of the game's own replaces what stood there";
        EXPECT_EQ(readFile(file), store("HighScore=" + std::to_string(kFirstGameScore) + "\n"));
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    } else if (!before.empty()) {
        EXPECT_EQ(readFile(file), before) << "left as it was";
    }
    std::vector<fs::path> aside;
    if (o.dataDir && fs::is_directory(*o.dataDir))
        for (const auto& e : fs::directory_iterator(*o.dataDir))
            if (e.path().filename().string().rfind(kStoreFile + ".damaged-", 0) == 0) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), c.aside ? 1u : 0u);
    if (c.aside) {
        EXPECT_EQ(readFile(aside[0]), before) << "kept aside as it was";
    }
    EXPECT_EQ(fs::exists(root / "elsewhere") ? readFile(root / "elsewhere") : "", elsewhere) << "a link's target";
    if (fs::exists(root / "tmp")) {
        EXPECT_TRUE(fs::is_empty(root / "tmp")) << "nothing in the temporary folder";
    }
    ::chmod((root / "data").c_str(), 0700);
    fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Damage, StoreTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
