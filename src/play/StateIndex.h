#pragma once
// Numbers the distinct states of play a search meets, in the order it first meets them: a
// state met again gets its number back. States are compared whole (==), so two different
// states never share a number. Open addressing over one array of slots keeps the states
// themselves in one vector, each stored once.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "play/PlayState.h"

namespace play {

class StateIndex {
public:
    // The state's number, and whether it was met for the first time.
    std::pair<int, bool> insert(const PlayState& s);
    const PlayState& operator[](int id) const { return states[static_cast<std::size_t>(id)]; }
    std::size_t size() const { return states.size(); }
    // Forgets every state, keeping the memory for the next search.
    void clear();

private:
    void grow();
    void resize(std::size_t count);  // empty slots, `count` a power of two
    // Where a hash starts its search: its top bits, spread over the slots.
    std::size_t home(std::size_t h) const { return (h * 0x9E3779B97F4A7C15ULL) >> shift; }
    int shift = 64;
    // A slot holds a number and a part of its state's hash, so that a probe reads only the
    // slots until the part matches; a slot filled in an earlier search counts as empty, so
    // that forgetting every state costs nothing.
    struct Slot {
        std::uint32_t check = 0;
        int id = 0;
        std::uint32_t search = 0;
    };
    bool empty(const Slot& slot) const { return slot.search != search; }
    std::uint32_t search = 1;
    static std::uint32_t check(std::size_t h) { return static_cast<std::uint32_t>(h); }
    std::vector<PlayState> states;
    std::vector<std::size_t> hashes;  // of each state, by number
    std::vector<Slot> slots;          // a power of two long
};

}  // namespace play
