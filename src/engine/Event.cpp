/*
 * Keeps listeners in one vector in ascending id order and runs those whose type matches an event.
 * Adding and removing call listeningChanged only when a type gains its first listener or loses its
 * last. Dispatching walks the vector by id rather than by position, so listeners may change it
 * meanwhile.
 */
#include "Event.h"

#include <algorithm>

namespace engine {

ListenerId EventDispatcher::addEventListener(std::string type, std::function<void(Event&)> listener) {
    ListenerId id = nextId_++;
    // Asked before the push, since afterwards the new listener itself would count.
    bool first = !hasEventListener(type);
    listeners_.push_back({id, type, std::make_shared<const std::function<void(Event&)>>(std::move(listener))});
    if (first) listeningChanged(type, true);
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
    if (it == listeners_.end()) return;
    // Taken out before the erase destroys the entry, as the check below still needs it.
    std::string type = std::move(it->type);
    listeners_.erase(it);
    if (!hasEventListener(type)) listeningChanged(type, false);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    if (!hasEventListener(type)) return;
    std::erase_if(listeners_, [&type](const Listener& l) { return l.type == type; });
    listeningChanged(type, false);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&type](const Listener& l) { return l.type == type; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    // An event passed on to another dispatcher keeps its first target.
    if (!event.target_) event.target_ = this;
    invokeListeners(event);
}

void EventDispatcher::invokeListeners(Event& event) {
    event.currentTarget_ = this;
    if (listeners_.empty()) return;
    // The listeners there now, in order: each turn looks up the next id, as a listener may
    // add or remove others (added ones have greater ids and wait for the next event).
    const ListenerId last = listeners_.back().id;
    ListenerId done = 0;
    for (;;) {
        // With ids 1, 2, 5 and done at 2 this finds 5, even if 2 has just been erased.
        auto it = std::upper_bound(listeners_.begin(), listeners_.end(), done,
                                   [](ListenerId id, const Listener& l) { return id < l.id; });
        if (it == listeners_.end() || it->id > last) break;
        done = it->id;
        if (it->type != event.type()) continue;
        auto fn = it->fn;
        (*fn)(event);
    }
}

}  // namespace engine
