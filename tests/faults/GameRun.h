#pragma once
// Runs the real game headless in a child process, as a player's machine would, for the fault
// tests: its dumps, its standard error and how it ended.

#include <csignal>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace faults {

struct GameOptions {
    std::filesystem::path script;
    std::optional<std::filesystem::path> dataDir;           // nothing: the user's data folder
    std::map<std::string, std::optional<std::string>> env;  // set, or (nothing) unset
    std::optional<unsigned> uid;                            // run as this user (from root)
    std::filesystem::path binary = PILKO_BINARY;
};

struct GameResult {
    int status = -1;  // the exit status, or 128 + the signal that ended it
    std::vector<nlohmann::json> dumps;
    std::string err;
};

// Starts the game; stdout comes through `out`, stderr goes to `errFile`. Returns its pid.
pid_t startGame(const GameOptions& o, int* out, const std::filesystem::path& errFile);
// Waits for a started game; 128 + signal when a signal ended it.
int waitGame(pid_t pid);
// Appends what can be read from `fd` now (waiting for some); false at its end.
bool readSome(int fd, std::string& text);
// Runs the game to its end.
GameResult runGame(const GameOptions& o);

// The first game of the family's way through the game, to its game over, and what it scores.
std::string firstGameScript();
constexpr int kFirstGameScore = 521;

// The best score on the device as the game reads it; nothing when the store holds none.
std::optional<int> storedBest(const std::filesystem::path& dataDir);
// Writes a whole store with this best, as the game would.
void writeBest(const std::filesystem::path& dataDir, int best);

// A fresh, empty folder for one test.
std::filesystem::path freshFolder(const std::string& name);
// Resident memory of a running process, in KiB.
long residentKiB(pid_t pid);

}  // namespace faults
