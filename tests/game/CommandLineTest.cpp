// The command line: what each option asks for, both spellings of a value, and errors that
// name what was wrong.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLine.h"

namespace {
CommandLine parse(std::vector<std::string> words) {
    words.insert(words.begin(), "pilko");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    return parseCommandLine(static_cast<int>(words.size()), argv.data());
}
}  // namespace

TEST(CommandLine, OptionsAndTheirValues) {
    struct Case {
        std::vector<std::string> words;
        bool headless, windowed;
        int width, height;
        const char *script, *dataDir, *renderScenes;
        bool autoplay, slotReadout, listFrames, listSounds, help, version;
    } cases[] = {
        {{}, false, false, 1024, 768, "", "", "", false, false, false, false, false, false},
        {{"--headless", "--script", "a.pilko", "--data-dir", "/tmp/d"},
         true,
         false,
         1024,
         768,
         "a.pilko",
         "/tmp/d",
         "",
         false,
         false,
         false,
         false,
         false,
         false},
        {{"--script=-", "--data-dir=/x y", "--render-scenes=out"},
         false,
         false,
         1024,
         768,
         "-",
         "/x y",
         "out",
         false,
         false,
         false,
         false,
         false,
         false},
        {{"--windowed"}, false, true, 1024, 768, "", "", "", false, false, false, false, false, false},
        {{"--windowed", "1280x960"}, false, true, 1280, 960, "", "", "", false, false, false, false, false, false},
        {{"--windowed=800x600", "--autoplay"},
         false,
         true,
         800,
         600,
         "",
         "",
         "",
         true,
         false,
         false,
         false,
         false,
         false},
        {{"--slot-readout", "--list-frames", "--list-sounds"},
         false,
         false,
         1024,
         768,
         "",
         "",
         "",
         false,
         true,
         true,
         true,
         false,
         false},
        {{"-h"}, false, false, 1024, 768, "", "", "", false, false, false, false, true, false},
        {{"--help", "--version"}, false, false, 1024, 768, "", "", "", false, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        std::string what = c.words.empty() ? "(nothing)" : c.words.front();
        CommandLine l = parse(c.words);
        EXPECT_EQ(l.error, "") << what;
        EXPECT_EQ(l.engine.headless, c.headless) << what;
        EXPECT_EQ(l.engine.windowed, c.windowed) << what;
        EXPECT_EQ(l.engine.windowWidth, c.width) << what;
        EXPECT_EQ(l.engine.windowHeight, c.height) << what;
        EXPECT_EQ(l.engine.scriptPath, c.script) << what;
        EXPECT_EQ(l.engine.dataDir, c.dataDir) << what;
        EXPECT_EQ(l.renderScenes, c.renderScenes) << what;
        EXPECT_EQ(l.autoplay, c.autoplay) << what;
        EXPECT_EQ(l.slotReadout, c.slotReadout) << what;
        EXPECT_EQ(l.listFrames, c.listFrames) << what;
        EXPECT_EQ(l.listSounds, c.listSounds) << what;
        EXPECT_EQ(l.help, c.help) << what;
        EXPECT_EQ(l.version, c.version) << what;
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
        {{"--windowed=big"}, "bad value for --windowed: big (expected WxH, e.g. 1280x960)"},
        {{"--windowed=0x600"}, "bad value for --windowed: 0x600 (expected WxH, e.g. 1280x960)"},
        {{"--windowed", "big"}, "unexpected argument big"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"stray"}, "unexpected argument stray"},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.words).error, c.error) << c.words.front();
}

TEST(CommandLine, HelpHasALineForEveryOption) {
    // The automation contract's options and the developers' readout.
    const char* options[] = {"help",     "version",      "windowed",    "headless",    "script",       "data-dir",
                             "autoplay", "slot-readout", "list-frames", "list-sounds", "render-scenes"};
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
