#include "TextBlocks.h"

#include <sstream>

namespace engine {

std::vector<std::pair<std::string, std::string>> readTextBlocks(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> blocks;
    std::istringstream in{std::string(text)};
    std::string line;
    bool open = false;
    auto close = [&] {
        if (!open) return;
        std::string& body = blocks.back().second;
        while (!body.empty() && body.back() == '\n') body.pop_back();
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '#') continue;
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            close();
            blocks.emplace_back(line.substr(1, line.size() - 2), std::string());
            open = true;
            continue;
        }
        if (open) blocks.back().second += line + "\n";
    }
    close();
    return blocks;
}

}  // namespace engine
