/*
 * Reads a voice file from the embedded files at its first request, splits it into keyed blocks and
 * keeps them in the current context; later requests are map lookups. The returned reference points
 * into that context's state and must not outlive it.
 */
#include "GameText.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "GameContext.h"
#include "engine/Embedded.h"

namespace {
using Blocks = std::map<std::string, std::string>;
}  // namespace

struct GameText::State {
    std::map<std::string, Blocks> files;
};

std::shared_ptr<GameText::State> GameText::newState() { return std::make_shared<State>(); }

namespace {

Blocks parse(std::string_view text) {
    Blocks blocks;
    std::istringstream in{std::string(text)};
    std::string line, key, body;
    bool open = false;
    // Stores the block read so far; text before the first header belongs to none and is dropped. A
    // repeated key replaces the earlier block.
    auto close = [&] {
        if (!open) return;
        while (!body.empty() && body.back() == '\n') body.pop_back();
        blocks[key] = body;
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '#') continue;
        // A bare "[]" is too short for a header and counts as text.
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            close();
            key = line.substr(1, line.size() - 2);
            body.clear();
            open = true;
            continue;
        }
        if (open) body += line + "\n";
    }
    // No header follows the last block, so it is stored here.
    close();
    return blocks;
}
}  // namespace

const std::string& GameText::get(const std::string& file, const std::string& key) {
    auto& files = GameContext::current().texts().files;
    auto it = files.find(file);
    if (it == files.end()) {
        const engine::EmbeddedFile* f = engine::findEmbedded("voice/" + file + ".txt");
        if (!f) throw std::runtime_error("missing text file " + file);
        std::string_view text(reinterpret_cast<const char*>(f->bytes.data()), f->bytes.size());
        it = files.emplace(file, parse(text)).first;
    }
    auto block = it->second.find(key);
    if (block == it->second.end()) throw std::runtime_error("missing text " + file + " [" + key + "]");
    return block->second;
}
