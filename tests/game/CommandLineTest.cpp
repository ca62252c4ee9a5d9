// The command line: what each option asks for, both spellings of a value, and errors that
// name what was wrong.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace {
// Turns words into the argc and argv that main would get. The program name goes in before any
// pointer is taken, since inserting can move the strings. `words` is the function's own copy, so
// the pointers stay good during the call and the parser may write to them. The closing null is not
// part of the count.
CommandLine parse(std::vector<std::string> words) {
    words.insert(words.begin(), "pilko");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    return parseCommandLine(static_cast<int>(words.size()), argv.data());
}
}  // namespace

TEST(CommandLine, OptionsAndTheirValues) {
    // Each case: the words, and what they change from a command line without options.
    struct Case {
        std::vector<std::string> words;
        std::function<void(CommandLine&)> change;
    } cases[] = {
        {{}, [](CommandLine&) {}},
        {{"--headless", "--script", "a.pilko", "--data-dir", "/tmp/d"},
         [](CommandLine& c) {
             c.engine.headless = true;
             c.engine.scriptPath = "a.pilko";
             c.engine.dataDir = "/tmp/d";
         }},
        {{"--script=-", "--data-dir=/x y", "--render-scenes=out"},
         [](CommandLine& c) {
             // A string, not the literal: GCC 12 warns falsely (-Wrestrict) on a one-letter one.
             c.engine.scriptPath = std::string("-");
             c.engine.dataDir = "/x y";
             c.renderScenes = "out";
         }},
        {{"--windowed"}, [](CommandLine& c) { c.engine.windowed = true; }},
        {{"--language", "en", "--headless"},
         [](CommandLine& c) {
             c.language = "en";
             c.engine.headless = true;
         }},
        {{"--language=da"}, [](CommandLine& c) { c.language = "da"; }},
        {{"--windowed", "1280x960"},
         [](CommandLine& c) {
             c.engine.windowed = true;
             c.engine.windowWidth = 1280;
             c.engine.windowHeight = 960;
             c.engine.windowSizeAsked = true;
         }},
        {{"--windowed=800x600", "--autoplay"},
         [](CommandLine& c) {
             c.engine.windowed = true;
             c.engine.windowWidth = 800;
             c.engine.windowHeight = 600;
             c.engine.windowSizeAsked = true;
             c.autoplay = true;
         }},
        {{"--windowed=16384x1"},
         [](CommandLine& c) {
             c.engine.windowed = true;
             c.engine.windowWidth = 16384;
             c.engine.windowHeight = 1;
             c.engine.windowSizeAsked = true;
         }},
        {{"--slot-readout", "--list-frames", "--list-sounds"},
         [](CommandLine& c) { c.slotReadout = c.listFrames = c.listSounds = true; }},
        {{"-h"}, [](CommandLine& c) { c.help = true; }},
        {{"--help", "--version"}, [](CommandLine& c) { c.help = c.version = true; }},
        {{"--version", "--verbose"}, [](CommandLine& c) { c.version = c.verbose = true; }},
    };
    for (const Case& c : cases) {
        std::string what = c.words.empty() ? "(nothing)" : c.words.front();
        CommandLine want;
        c.change(want);
        CommandLine got = parse(c.words);
        EXPECT_EQ(got.error, "") << what;
        EXPECT_EQ(got.engine.headless, want.engine.headless) << what;
        EXPECT_EQ(got.engine.windowed, want.engine.windowed) << what;
        EXPECT_EQ(got.engine.windowWidth, want.engine.windowWidth) << what;
        EXPECT_EQ(got.engine.windowHeight, want.engine.windowHeight) << what;
        EXPECT_EQ(got.engine.windowSizeAsked, want.engine.windowSizeAsked) << what;
        EXPECT_EQ(got.engine.scriptPath, want.engine.scriptPath) << what;
        EXPECT_EQ(got.engine.dataDir, want.engine.dataDir) << what;
        EXPECT_EQ(got.renderScenes, want.renderScenes) << what;
        EXPECT_EQ(got.language, want.language) << what;
        EXPECT_EQ(got.autoplay, want.autoplay) << what;
        EXPECT_EQ(got.slotReadout, want.slotReadout) << what;
        EXPECT_EQ(got.listFrames, want.listFrames) << what;
        EXPECT_EQ(got.listSounds, want.listSounds) << what;
        EXPECT_EQ(got.help, want.help) << what;
        EXPECT_EQ(got.version, want.version) << what;
        EXPECT_EQ(got.verbose, want.verbose) << what;
    }
}

TEST(CommandLine, ErrorsNameWhatWasWrong) {
    struct Case {
        std::vector<std::string> words;
        const char* error;
    } cases[] = {
        {{"--foo"}, "unknown option --foo"},
        {{"--foo=3"}, "unknown option --foo"},
        {{"-q"}, "unknown option -q"},
        {{"--headless", "--bogus", "--autoplay"}, "unknown option --bogus"},
        {{"--script"}, "option --script needs a value"},
        {{"--data-dir="}, "option --data-dir needs a value"},
        {{"--language"}, "option --language needs a value"},
        {{"--windowed=big"}, "bad value for --windowed: big (expected WxH, e.g. 1280x960, each side from 1 to 16384)"},
        {{"--windowed=0x600"},
         "bad value for --windowed: 0x600 (expected WxH, e.g. 1280x960, each side from 1 to 16384)"},
        {{"--windowed=4294967297x600"},
         "bad value for --windowed: 4294967297x600 (expected WxH, e.g. 1280x960, each side from 1 to 16384)"},
        {{"--windowed=16385x768"},
         "bad value for --windowed: 16385x768 (expected WxH, e.g. 1280x960, each side from 1 to 16384)"},
        {{"--windowed=-5x600"},
         "bad value for --windowed: -5x600 (expected WxH, e.g. 1280x960, each side from 1 to 16384)"},
        {{"--windowed=+5x600"},
         "bad value for --windowed: +5x600 (expected WxH, e.g. 1280x960, each side from 1 to 16384)"},
        {{"--windowed=1280x960x"},
         "bad value for --windowed: 1280x960x (expected WxH, e.g. 1280x960, each side from 1 to 16384)"},
        {{"--windowed= 1280x960"},
         "bad value for --windowed:  1280x960 (expected WxH, e.g. 1280x960, each side from 1 to 16384)"},
        {{"--windowed=1280x"},
         "bad value for --windowed: 1280x (expected WxH, e.g. 1280x960, each side from 1 to 16384)"},
        {{"--windowed=x960"},
         "bad value for --windowed: x960 (expected WxH, e.g. 1280x960, each side from 1 to 16384)"},
        {{"--windowed=1e3x600"},
         "bad value for --windowed: 1e3x600 (expected WxH, e.g. 1280x960, each side from 1 to 16384)"},
        {{"--windowed", "big"}, "unexpected argument big"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"stray"}, "unexpected argument stray"},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.words).error, c.error) << c.words.front();
}

TEST(CommandLine, HelpHasALineForEveryOption) {
    // The automation contract's options and the developers' readout.
    const char* options[] = {"help",        "version",       "verbose",    "windowed",     "headless",
                             "script",      "data-dir",      "autoplay",   "slot-readout", "list-frames",
                             "list-sounds", "render-scenes", "text-pages", "language"};
    std::string help = commandLineHelp("pilko-grabsnut");
    EXPECT_EQ(help.rfind("Usage: pilko-grabsnut [OPTION]...\n", 0), 0u);
    for (const char* name : options) {
        std::string option = std::string("--") + name;
        size_t at = help.find(option);
        ASSERT_NE(at, std::string::npos) << name;
        size_t lineStart = help.rfind('\n', at) + 1, lineEnd = help.find('\n', at);
        EXPECT_GT(lineEnd - lineStart, 40u) << "a description on the line of " << option;
        EXPECT_EQ(help.find(option, lineEnd), std::string::npos) << option << " has one line";
    }
    EXPECT_NE(help.find("-h, --help"), std::string::npos);
}

TEST(CommandLine, HelpAndVersionEndAsGnuProgramsDo) {
    std::string help = commandLineHelp("pilko-grabsnut");
    EXPECT_NE(help.find("\nReport bugs to: <https://"), std::string::npos);
    EXPECT_NE(help.find("\nPilko Grabsnut home page: <https://"), std::string::npos);
    std::string version = commandLineVersion();
    EXPECT_EQ(version.rfind("Pilko Grabsnut " PILKO_VERSION "\nCopyright (C) ", 0), 0u);
    for (const char* line : {"\nLicense: ", "\nThis is free software: you are free to change and redistribute it.\n",
                             "\nThere is NO WARRANTY, to the extent permitted by law.\n"})
        EXPECT_NE(version.find(line), std::string::npos) << line;
}
