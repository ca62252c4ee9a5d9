// Script lines as the automation reads them: any bytes split into words and numbers within
// their ranges, never a crash, and an echo without control characters.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/ScriptWords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(in, line);) {
        for (char c : engine::printable(line))
            if ((c >= 0 && c < 0x20) || c == 0x7f) std::abort();
        for (const std::string& word : engine::splitCommand(engine::withoutComment(line))) {
            if (auto ticks = engine::readTicks(word); ticks && (*ticks < 0 || *ticks > engine::kMaxWaitTicks))
                std::abort();
            if (auto x = engine::readCoordinate(word); x && !(std::abs(*x) <= engine::kMaxCoordinate)) std::abort();
            engine::readTouchId(word);
        }
    }
    return 0;
}
