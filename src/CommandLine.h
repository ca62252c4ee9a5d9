#pragma once
// The game's command line: every option, its help line, and what it asks of the run.
// `--opt value` and `--opt=value` both work; an unknown option, a missing or bad value or a
// stray argument is an error that names itself.

#include <string>

#include "engine/Engine.h"

struct CommandLine {
    engine::EngineOptions engine;
    bool listFrames = false, listSounds = false, autoplay = false;
    bool slotReadout = false;  // the developers' readout of the house's slots during play
    std::string renderScenes;
    bool textPages = false;  // print the parents' and about pages' texts (for the web build's advice.html)
    // The language to show and speak ("da", "en"); empty: the system's, or Danish headless.
    std::string language;
    bool help = false, version = false;
    bool verbose = false;  // with --version: which renderer a window gets here
    // Empty when the command line could be read; otherwise what was wrong with it.
    std::string error;
};

// Reads argv[1..argc-1]. Never exits; asking for help or the version only sets its flag.
CommandLine parseCommandLine(int argc, char** argv);

// The help: a usage line, then one line for each option, the keys, and where to report faults.
// `program` is the command's name.
std::string commandLineHelp(const std::string& program);
// The version, as GNU programs give it: the name and number, the copyright, the licences and
// that there is no warranty.
std::string commandLineVersion();
