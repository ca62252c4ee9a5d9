#pragma once
// Text files in blocks: a line "[key]" starts a block, the lines after it are its text; lines
// starting with "#" are comments. The voice files are written so.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The blocks in file order, each text its lines joined with "\n" (the empty lines at its end
// left out, a CR before a line's end dropped). Text before the first key belongs to no block.
std::vector<std::pair<std::string, std::string>> readTextBlocks(std::string_view text);

}  // namespace engine
