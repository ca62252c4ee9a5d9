/*
 * Numbers distinct play states in order of arrival, using an open-addressed table that probes
 * linearly over `states` and `hashes`. Slots carry the number of their search, so clear() can
 * retire them by raising it instead of wiping the table.
 */
#include "play/StateIndex.h"

namespace play {

void StateIndex::resize(std::size_t count) {
    slots.assign(count, Slot{});
    shift = 64;
    // Expects a power of two: 1024 slots leave `shift` at 54.
    for (std::size_t n = count; n > 1; n /= 2) --shift;
}

std::pair<int, bool> StateIndex::insert(const PlayState& s) {
    // Keeps the table at most half full, so probing always meets an empty slot.
    if ((states.size() + 1) * 2 > slots.size()) grow();
    const std::size_t h = PlayStateHash{}(s);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = home(h);; i = (i + 1) & mask) {
        Slot& slot = slots[i];
        if (empty(slot)) {
            slot = {check(h), static_cast<int>(states.size()), search};
            states.push_back(s);
            hashes.push_back(h);
            return {slot.id, true};
        }
        if (slot.check == check(h) && states[static_cast<std::size_t>(slot.id)] == s) return {slot.id, false};
    }
}

void StateIndex::clear() {
    // The next search is likely as large as this one: slots for many more states than that
    // only spread the probes over more memory.
    std::size_t wanted = 1024;
    while (wanted < states.size() * 2) wanted *= 2;
    // Needs the old state count, hence before the clearing: 3000 states want 8192 slots, and only
    // a table above 16384 shrinks.
    if (slots.size() > 2 * wanted) resize(wanted);
    states.clear();
    hashes.clear();
    ++search;
}

void StateIndex::grow() {
    resize(slots.empty() ? 1024 : slots.size() * 2);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t id = 0; id < states.size(); ++id) {
        std::size_t i = home(hashes[id]);
        while (!empty(slots[i])) i = (i + 1) & mask;
        slots[i] = {check(hashes[id]), static_cast<int>(id), search};
    }
}

}  // namespace play
