#include "CommandLine.h"

#include <getopt.h>

#include <charconv>
#include <cstdio>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

enum OptionId : int {
    kHelp = 'h',
    kVersion = 256,
    kVerbose,
    kWindowed,
    kHeadless,
    kScript,
    kDataDir,
    kAutoplay,
    kSlotReadout,
    kListFrames,
    kListSounds,
    kRenderScenes,
    kTextPages,
    kLanguage,
};

// An optional value's valueName includes its brackets, which the help relies on.
struct OptionRow {
    const char* name;
    int hasArg;  // no_argument, required_argument or optional_argument
    OptionId id;
    const char* valueName;
    const char* help;
};

// One table serves getopt_long and the help, so that no option goes without its line.
constexpr OptionRow kOptions[] = {
    {"help", no_argument, kHelp, "", "show this help and exit"},
    {"version", no_argument, kVersion, "", "show the version and exit"},
    {"verbose", no_argument, kVerbose, "",
     "with the version: also the video driver and the renderer a window gets here"},
    {"windowed", optional_argument, kWindowed, "[WxH]", "play in a resizable window (1024x768 unless given)"},
    {"headless", no_argument, kHeadless, "", "no window and no sound, on virtual clocks (for scripts and tests)"},
    {"script", required_argument, kScript, "FILE", "run the automation commands in FILE ('-': standard input)"},
    {"data-dir", required_argument, kDataDir, "DIR", "keep the high score and the sound setting in DIR"},
    {"language", required_argument, kLanguage, "CODE",
     "show and speak the game in this language (da, en; default: the system's, Danish headless)"},
    {"autoplay", no_argument, kAutoplay, "", "let the autoplayer play, from the menus through whole games"},
    {"slot-readout", no_argument, kSlotReadout, "", "show the house's slot number and room during play"},
    {"list-frames", no_argument, kListFrames, "", "print every picture: ATLAS NAME WIDTH HEIGHT, then exit"},
    {"list-sounds", no_argument, kListSounds, "", "print every sound: FIELD DURATION_MS, then exit"},
    {"render-scenes", required_argument, kRenderScenes, "DIR", "write a PNG of each room scene into DIR, then exit"},
    {"text-pages", no_argument, kTextPages, "",
     "print the text of each parents' and about page as a JSON line, then exit"},
};

// The longest side a window may have: what SDL's renderers take as a texture's side.
constexpr int kMaxWindowSide = 16384;

// "1280x960": two whole numbers, each from 1 to kMaxWindowSide, and nothing else.
bool parseSize(std::string_view text, int& width, int& height) {
    auto side = [](std::string_view digits, int& out) {
        if (digits.empty() || digits.front() < '0' || digits.front() > '9') return false;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return error == std::errc() && end == digits.data() + digits.size() && out >= 1 && out <= kMaxWindowSide;
    };
    const size_t x = text.find('x');
    int w = 0, h = 0;
    if (x == std::string_view::npos || !side(text.substr(0, x), w) || !side(text.substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

const OptionRow* findRow(int id) {
    for (const OptionRow& o : kOptions)
        if (o.id == id) return &o;
    return nullptr;
}

}  // namespace

CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine c;
    std::vector<option> longOptions;
    for (const OptionRow& o : kOptions) longOptions.push_back({o.name, o.hasArg, nullptr, o.id});
    longOptions.push_back({nullptr, 0, nullptr, 0});
    // '+': stop at the first argument that is not an option, so that a stray one is reported.
    // ':': report a missing value as ':' instead of printing getopt's own message.
    optind = 0;  // restarts GNU getopt's scan
    opterr = 0;
    int longIndex = -1;
    for (;;) {
        int previous = optind ? optind : 1;
        longIndex = -1;
        int id = getopt_long(argc, argv, "+:h", longOptions.data(), &longIndex);
        if (id == -1) break;
        // The word as typed, for messages ("--foo", "--script=x", "-q").
        std::string typed = previous < argc ? argv[previous] : "";
        if (id == '?') {
            if (const OptionRow* row = optopt >= 256 ? findRow(optopt) : nullptr)
                c.error = "option --" + std::string(row->name) + " takes no value";
            else if (optopt > 0 && optopt < 256)
                c.error = std::string("unknown option -") + char(optopt);
            else
                c.error = "unknown option " + typed.substr(0, typed.find('='));
            return c;
        }
        if (id == ':') {
            const OptionRow* row = findRow(optopt);
            c.error = "option --" + std::string(row ? row->name : typed.c_str()) + " needs a value";
            return c;
        }
        switch (id) {
            case kHelp: c.help = true; break;
            case kVersion: c.version = true; break;
            case kVerbose: c.verbose = true; break;
            case kWindowed:
                c.engine.windowed = true;
                if (optarg) {
                    if (!parseSize(optarg, c.engine.windowWidth, c.engine.windowHeight)) {
                        c.error = "bad value for --windowed: " + std::string(optarg) +
                                  " (expected WxH, e.g. 1280x960, each side from 1 to " +
                                  std::to_string(kMaxWindowSide) + ")";
                        return c;
                    }
                    c.engine.windowSizeAsked = true;
                } else if (optind < argc && parseSize(argv[optind], c.engine.windowWidth, c.engine.windowHeight)) {
                    ++optind;  // "--windowed 1280x960": the size may also follow as its own word
                    c.engine.windowSizeAsked = true;
                }
                break;
            case kHeadless: c.engine.headless = true; break;
            case kScript:
            case kDataDir:
            case kRenderScenes:
            case kLanguage:
                if (!*optarg) {
                    c.error = "option --" + std::string(findRow(id)->name) + " needs a value";
                    return c;
                }
                if (id == kScript)
                    c.engine.scriptPath = optarg;
                else if (id == kDataDir)
                    c.engine.dataDir = optarg;
                else if (id == kLanguage)
                    c.language = optarg;
                else
                    c.renderScenes = optarg;
                break;
            case kAutoplay: c.autoplay = true; break;
            case kSlotReadout: c.slotReadout = true; break;
            case kListFrames: c.listFrames = true; break;
            case kListSounds: c.listSounds = true; break;
            case kTextPages:
                c.textPages = true;
                c.engine.headless = true;
                break;
            default: break;
        }
    }
    if (optind < argc) c.error = "unexpected argument " + std::string(argv[optind]);
    return c;
}

std::string commandLineHelp(const std::string& program) {
    std::ostringstream out;
    out << "Usage: " << program << " [OPTION]...\n"
        << "Pilko Grabsnut, a home-safety game for children, in Danish and English.\n\n";
    for (const OptionRow& o : kOptions) {
        std::string left = o.id == kHelp ? "-h, --" : "    --";
        left += o.name;
        if (o.hasArg == optional_argument)
            left += std::string("[=") + (o.valueName + 1);
        else if (o.hasArg == required_argument)
            left += std::string(" ") + o.valueName;
        out << "  " << left;
        for (size_t i = left.size(); i < 24; ++i) out << ' ';
        out << ' ' << o.help << '\n';
    }
    out << "\nKeys: Space or Up jumps; Tab and the arrow keys move between buttons, Enter or Space presses;\n"
           "Escape goes back or pauses, and on the front page asks whether to close the game; P pauses;\n"
           "F11 switches full screen; Ctrl+Q closes the game at once. A game controller works too.\n"
        << "\nReport bugs to: <" PILKO_BUG_TRACKER ">\n"
        << "Pilko Grabsnut home page: <" PILKO_HOMEPAGE ">\n";
    return out.str();
}

std::string commandLineVersion() {
    return "Pilko Grabsnut " PILKO_VERSION
           "\n"
           "Copyright (C) 2026 Hjertebo\n"
           "License: the code MIT <https://opensource.org/licenses/MIT>; the pictures, voices and\n"
           "sounds CC BY 4.0 <https://creativecommons.org/licenses/by/4.0/>; the font Andika\n"
           "OFL 1.1 <https://openfontlicense.org>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}
