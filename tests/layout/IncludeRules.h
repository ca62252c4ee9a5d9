#pragma once
// The game's folders as levels, lowest first, and the rules that a file includes only files of
// its own level or below and that no game file reaches SDL. The includes are read from the
// preprocessor's own trace (`-H`) of every file, so that what a header pulls in on the way
// counts as much as a file's own lines.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace layout {

enum class Level { Engine, Levels, Catalogues, Events, Play, Objects, Screens, Router };

const char* levelName(Level level);

// The level of a file given by its path below src/; none for a folder that has no level yet.
std::optional<Level> levelOf(const std::filesystem::path& belowSrc);

// One file to trace: the compiler's command line for it (without -c and -o) and where it runs.
struct Unit {
    std::filesystem::path file;
    std::string command;
    std::filesystem::path directory;
};

// Every file below `srcRoot` in a CMake compilation database, and every header below it
// (traced with the command of a source file of the same side: engine or game).
std::vector<Unit> unitsOf(const std::filesystem::path& compileCommands, const std::filesystem::path& srcRoot);

// Runs the preprocessor on the unit and returns its include trace; throws when it fails.
std::string traceIncludes(const Unit& unit);

// What the trace shows against the rules, one line each: an include that runs upward
// ("objects/X.cpp includes screens/Y.h: objects may not include screens"), and SDL reached
// from a game file, directly or through an engine header ("engine/Z.h brings SDL.h into game
// files"). A file outside src/ has no level.
std::vector<std::string> layoutFaults(const std::filesystem::path& srcRoot, const std::filesystem::path& unitFile,
                                      const std::string& trace);

}  // namespace layout
