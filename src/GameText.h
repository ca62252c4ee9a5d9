#pragma once
// The texts the sister reads aloud, as the screens show them. They live in assets/voice/, one
// file per voice line, in blocks: a line "[key]" followed by the block's lines. The voice build
// speaks the same files, so what a child hears is what the screen shows.

#include <memory>
#include <string>

class GameText {
public:
    GameText() = delete;
    // One run's voice files, read when first asked for and held by its GameContext.
    struct State;
    static std::shared_ptr<State> newState();

    // The block `key` of the voice file `file` (for example "Gift_intro", "text01"), its lines
    // joined with "\n". Throws std::runtime_error if there is no such block.
    static const std::string& get(const std::string& file, const std::string& key);
};
