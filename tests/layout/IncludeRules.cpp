#include "IncludeRules.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace layout {
namespace {

// The top-level files that everything shown uses: the catalogues of pictures, sounds and
// texts (and the context that holds them for a run), the stage's constants and the links. The
// other top-level files are the entry, the router and the automation, which sit above the
// screens.
const std::set<std::string> kCatalogues = {"Assets", "Sounds", "GameText", "GameContext", "Constants", "Links"};

std::optional<fs::path> belowRoot(const fs::path& root, const fs::path& file) {
    fs::path rel = fs::weakly_canonical(file).lexically_relative(root);
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    return rel;
}

// The command without its output and its input, so that the same flags preprocess any file.
std::string flagsOnly(const std::string& command) {
    static const std::regex kOutputAndInput(R"( -(o|c) [^ ]+)");
    return std::regex_replace(command, kOutputAndInput, "");
}

bool isHeader(const fs::path& p) { return p.extension() == ".h"; }

// SDL's headers, wherever the system keeps them: in a folder SDL2, or named SDL*.h.
bool isSdlHeader(const fs::path& p) {
    return p.filename().string().starts_with("SDL") || std::find(p.begin(), p.end(), "SDL2") != p.end();
}
bool onEngineSide(const fs::path& belowSrc) { return *belowSrc.begin() == "engine"; }

}  // namespace

const char* levelName(Level level) {
    static constexpr std::array<const char*, 8> kNames = {"engine", "levels",  "catalogues", "events",
                                                          "play",   "objects", "screens",    "router"};
    return kNames[static_cast<size_t>(level)];
}

std::optional<Level> levelOf(const fs::path& belowSrc) {
    if (std::next(belowSrc.begin()) == belowSrc.end())
        return kCatalogues.contains(belowSrc.stem().string()) ? Level::Catalogues : Level::Router;
    static const std::array<std::pair<const char*, Level>, 6> kFolders = {{{"engine", Level::Engine},
                                                                           {"levels", Level::Levels},
                                                                           {"events", Level::Events},
                                                                           {"play", Level::Play},
                                                                           {"objects", Level::Objects},
                                                                           {"screens", Level::Screens}}};
    for (const auto& [folder, level] : kFolders)
        if (*belowSrc.begin() == folder) return level;
    return std::nullopt;
}

std::vector<Unit> unitsOf(const fs::path& compileCommands, const fs::path& srcRoot) {
    std::ifstream in(compileCommands);
    if (!in) throw std::runtime_error("cannot read " + compileCommands.string());
    const fs::path root = fs::weakly_canonical(srcRoot);
    std::vector<Unit> units;
    std::optional<Unit> engineSide, gameSide;
    for (const auto& entry : nlohmann::json::parse(in)) {
        std::optional<fs::path> rel = belowRoot(root, entry.at("file").get<std::string>());
        if (!rel) continue;  // generated sources in the build folder
        Unit unit{root / *rel, flagsOnly(entry.at("command").get<std::string>()),
                  entry.at("directory").get<std::string>()};
        (onEngineSide(*rel) ? engineSide : gameSide) = unit;
        units.push_back(std::move(unit));
    }
    if (!engineSide || !gameSide)
        throw std::runtime_error("no engine or no game sources in " + compileCommands.string());
    for (const auto& f : fs::recursive_directory_iterator(root)) {
        if (!f.is_regular_file() || !isHeader(f.path())) continue;
        Unit unit = onEngineSide(f.path().lexically_relative(root)) ? *engineSide : *gameSide;
        unit.file = f.path();
        units.push_back(std::move(unit));
    }
    return units;
}

std::string traceIncludes(const Unit& unit) {
    // A header is read as C++ source; #pragma once in the file itself only earns a warning.
    const std::string command = "cd '" + unit.directory.string() + "' && " + unit.command +
                                (isHeader(unit.file) ? " -x c++" : "") + " -E -H -o /dev/null '" + unit.file.string() +
                                "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run the preprocessor");
    std::string trace;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe.get())) trace.append(buffer.data(), n);
    if (pclose(pipe.release()) != 0)
        throw std::runtime_error("the preprocessor failed on " + unit.file.string() + ":\n" + trace);
    return trace;
}

std::vector<std::string> layoutFaults(const fs::path& srcRoot, const fs::path& unitFile, const std::string& trace) {
    const fs::path root = fs::weakly_canonical(srcRoot);
    std::vector<std::string> faults;
    // A file's place: its path below src/ and its level, or nothing for files outside src/.
    auto place = [&](const fs::path& file) -> std::optional<std::pair<fs::path, Level>> {
        std::optional<fs::path> rel = belowRoot(root, file);
        if (!rel) return std::nullopt;
        std::optional<Level> level = levelOf(*rel);
        if (!level) {
            faults.push_back(rel->string() + " is in a folder that has no level");
            return std::nullopt;
        }
        return std::pair{*rel, *level};
    };
    // The trace lists every file the preprocessor enters, one a line, behind as many dots as
    // it lies deep: the file it was included from is the last one listed one level up.
    std::vector<std::optional<std::pair<fs::path, Level>>> chain{place(unitFile)};
    const bool gameFile = chain.front() && chain.front()->second != Level::Engine;
    std::vector<fs::path> files{unitFile};  // the same chain as it was traced, outside src/ too
    static const std::regex kEntered(R"(^(\.+) (.+)$)");
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, kEntered)) continue;
        const size_t depth = static_cast<size_t>(m[1].length());
        if (depth > chain.size()) throw std::runtime_error("include trace skips a level: " + line);
        chain.resize(depth);
        chain.push_back(place(m[2].str()));
        files.resize(depth);
        files.push_back(m[2].str());
        const auto& from = chain[depth - 1];
        const auto& to = chain[depth];
        if (from && to && to->second > from->second)
            faults.push_back(from->first.string() + " includes " + to->first.string() + ": " + levelName(from->second) +
                             " may not include " + levelName(to->second));
        // SDL stays behind the engine's door: the first SDL header on the way is named, with
        // the last of our files before it.
        if (gameFile && isSdlHeader(files[depth]) && !isSdlHeader(files[depth - 1])) {
            auto door = std::find_if(chain.rbegin() + 1, chain.rend(), [](const auto& f) { return f.has_value(); });
            faults.push_back((*door)->first.string() + " brings " + files[depth].filename().string() +
                             " into game files");
        }
    }
    return faults;
}

}  // namespace layout
