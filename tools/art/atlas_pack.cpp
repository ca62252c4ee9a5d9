// atlas_pack --out <dir/name> --scale <2|4> [--odd-allowed NAME]... <png files...>
//
// Packs the PNGs (frame name = file base name) into <dir/name>.png and writes the descriptor
// <dir/name>.atlas (assets/art/ATLAS_FORMAT.md). Same inputs give byte-identical outputs,
// whatever their order on the command line. At scale 2 a picture of odd size is warned of,
// unless its frame is named with --odd-allowed (a size the layout fixes).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "io.h"
#include "pack.h"

namespace {

constexpr const char* kUsage =
    "usage: atlas_pack --out <dir/name> --scale <2|4> [--odd-allowed NAME]... <png files...>\n";

struct Arguments {
    std::string out;
    int scale = 0;
    std::vector<std::string> inputs;
    std::vector<std::string> oddAllowed;  // frame names
};

bool parseArguments(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--odd-allowed" && i + 1 < argc) {
            args.oddAllowed.emplace_back(argv[++i]);
        } else if ((arg == "--out" || arg == "--scale") && i + 1 < argc) {
            const std::string_view value = argv[++i];
            if (arg == "--out") {
                args.out = value;
            } else if (value == "2" || value == "4") {
                args.scale = value[0] - '0';
            } else {
                std::fprintf(stderr, "atlas_pack: --scale must be 2 or 4, not '%s'\n", argv[i]);
                return false;
            }
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr, "atlas_pack: unknown or incomplete option '%s'\n", argv[i]);
            return false;
        } else {
            args.inputs.emplace_back(arg);
        }
    }
    if (args.out.empty() || args.scale == 0) {
        std::fputs("atlas_pack: --out and --scale are required\n", stderr);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace pilko::art;
    Arguments args;
    if (!parseArguments(argc, argv, args)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        std::vector<NamedImage> images;
        std::vector<FrameSize> sizes;
        images.reserve(args.inputs.size());
        for (const std::string& path : args.inputs) {
            NamedImage named{frameNameFromPath(path), loadPng(path)};
            const bool odd = named.image.width % 2 != 0 || named.image.height % 2 != 0;
            const bool allowed =
                std::find(args.oddAllowed.begin(), args.oddAllowed.end(), named.name) != args.oddAllowed.end();
            if (args.scale == 2 && odd && !allowed) {
                std::fprintf(stderr,
                             "atlas_pack: warning: %s is %dx%d px; pictures should have even sizes "
                             "(assets/art/README.md)\n",
                             path.c_str(), named.image.width, named.image.height);
            }
            sizes.push_back({named.name, named.image.width, named.image.height});
            images.push_back(std::move(named));
        }
        const Atlas atlas = packFrames(std::move(sizes), args.scale);
        writePng(args.out + ".png", composeAtlas(atlas, images));
        writeTextFile(args.out + ".atlas", formatDescriptor(atlas));
        std::printf("atlas_pack: %s.png %dx%d, %zu frames\n", args.out.c_str(), atlas.width, atlas.height,
                    atlas.frames.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "atlas_pack: error: %s (making %s)\n", e.what(), args.out.c_str());
        return 1;
    }
    return 0;
}
