// Writes a voice file in another language, for the voice build to speak: each block as the
// language's catalogue translates it, in the order and with the keys of the Danish file.
//
//   voice_translate CATALOGUE.mo IN.txt OUT.txt
//
// A block the catalogue lacks stays Danish (the game then plays the Danish recording of the
// whole line, as it shows the Danish text); the tool says which on standard error.

#include <cstddef>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Catalogue.h"
#include "engine/TextBlocks.h"

namespace {
std::string readAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + path);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: voice_translate CATALOGUE.mo IN.txt OUT.txt\n";
        return 2;
    }
    try {
        const std::string mo = readAll(argv[1]);
        const engine::Catalogue catalogue({reinterpret_cast<const std::byte*>(mo.data()), mo.size()});
        std::string out = "# Made by voice_translate from " + std::string(argv[2]) + "; do not edit.\n";
        for (const auto& [key, danish] : engine::readTextBlocks(readAll(argv[2]))) {
            auto translated = catalogue.find(danish);
            if (!translated) std::cerr << argv[2] << ": [" << key << "] is not translated; it stays Danish\n";
            out += "[" + key + "]\n" + std::string(translated ? *translated : danish) + "\n";
        }
        std::ofstream file(argv[3], std::ios::binary);
        file << out;
        if (!file.flush()) throw std::runtime_error(std::string("cannot write ") + argv[3]);
    } catch (const std::exception& e) {
        std::cerr << "voice_translate: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
