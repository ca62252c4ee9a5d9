// The store as players' machines leave it, damaged in every way we know, each met by the real
// game: what it reads, that it starts and plays, and what it keeps of a new best.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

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
    const char* told;        // what standard error says, if anything
};

void inData(const fs::path& root, const std::string& content) {
    fs::create_directories(root / "data");
    writeFile(root / "data" / kStoreFile, content);
}

const Case kCases[] = {
    {"Missing", [](const fs::path&, auto&) {}, nullptr, kFirstGameScore, true, nullptr},
    {"Empty", [](const fs::path& r, auto&) { inData(r, ""); }, nullptr, kFirstGameScore, true, nullptr},
    {"Truncated", [](const fs::path& r, auto&) { inData(r, "pilko-store 1\nHighScore=95"); }, nullptr, kFirstGameScore,
     true, nullptr},
    {"Binary",
     [](const fs::path& r, auto&) {
         inData(r, std::string("\x7f"
                               "ELF\0\x01\xff\xfe\n\n=\\",
                               13));
     },
     nullptr, kFirstGameScore, true, nullptr},
    {"Huge",
     [](const fs::path& r, auto&) { inData(r, store("HighScore=99999\npad=" + std::string(2 << 20, 'x') + "\n")); },
     nullptr, kFirstGameScore, true, nullptr},
    {"Crlf", [](const fs::path& r, auto&) { inData(r, "pilko-store 1\r\nHighScore=950\r\nend\r\n"); }, 950, 950, false,
     nullptr},
    {"Negative", [](const fs::path& r, auto&) { inData(r, store("HighScore=-40\n")); }, -40, kFirstGameScore, true,
     nullptr},
    // 2^32 + 950: the stored number wraps at 32 bits, as the game has always read it.
    {"Overflowing", [](const fs::path& r, auto&) { inData(r, store("HighScore=4294968246\n")); }, 950, 950, false,
     nullptr},
    {"NotANumber", [](const fs::path& r, auto&) { inData(r, store("HighScore=nan\n")); }, 0, kFirstGameScore, true,
     nullptr},
    {"Directory", [](const fs::path& r, auto&) { fs::create_directories(r / "data" / kStoreFile); }, nullptr,
     kFirstGameScore, false, "could not save HighscorePoison0"},
    {"LinkToAStoreElsewhere",
     [](const fs::path& r, auto&) {
         writeFile(r / "elsewhere", store("HighScore=7777\n"));
         fs::create_directories(r / "data");
         fs::create_symlink(r / "elsewhere", r / "data" / kStoreFile);
     },
     nullptr, kFirstGameScore, true, nullptr},
    {"LinkToDevZero",
     [](const fs::path& r, auto&) {
         fs::create_directories(r / "data");
         fs::create_symlink("/dev/zero", r / "data" / kStoreFile);
     },
     nullptr, kFirstGameScore, true, nullptr},
    {"Fifo",
     [](const fs::path& r, auto&) {
         fs::create_directories(r / "data");
         ASSERT_EQ(::mkfifo((r / "data" / kStoreFile).c_str(), 0600), 0);
     },
     nullptr, kFirstGameScore, true, nullptr},
    {"ReadOnlyFile",
     [](const fs::path& r, auto&) {
         inData(r, store("HighScore=100\n"));
         ::chmod((r / "data" / kStoreFile).c_str(), 0400);
     },
     100, kFirstGameScore, true, nullptr},
    // The game runs as an ordinary user here, for whom a read-only folder is one.
    {"ReadOnlyFolder",
     [](const fs::path& r, faults::GameOptions& o) {
         inData(r, store("HighScore=100\n"));
         if (::geteuid() == 0) {
             ASSERT_EQ(::chown((r / "data").c_str(), kNobody, kNobody), 0);
             ASSERT_EQ(::chown((r / "data" / kStoreFile).c_str(), kNobody, kNobody), 0);
             o.uid = kNobody;
         }
         ::chmod((r / "data").c_str(), 0500);
     },
     100, kFirstGameScore, false, "could not save HighscorePoison0"},
    {"UncreatableFolder",
     [](const fs::path& r, faults::GameOptions& o) {
         writeFile(r / "file", "");
         o.dataDir = r / "file" / "data";
     },
     nullptr, kFirstGameScore, false, "cannot save the best score"},
    // No home folder: nothing may go to a shared place such as the temporary folder.
    {"NoHome",
     [](const fs::path& r, faults::GameOptions& o) {
         fs::create_directories(r / "tmp");
         o.dataDir.reset();
         o.env = {{"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}, {"TMPDIR", (r / "tmp").string()}};
     },
     nullptr, kFirstGameScore, false, "no user data folder"},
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
