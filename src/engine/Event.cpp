#include "Event.h"

#include <algorithm>

namespace engine {

namespace {
ListenerId nextListenerId = 1;
}

ListenerId EventDispatcher::addEventListener(std::string type, std::function<void(Event&)> listener) {
    ListenerId id = nextListenerId++;
    listeners_.push_back({id, std::move(type), std::move(listener)});
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    std::erase_if(listeners_, [&type](const Listener& l) { return l.type == type; });
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&type](const Listener& l) { return l.type == type; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    if (!event.target_) event.target_ = this;
    invokeListeners(event);
}

void EventDispatcher::invokeListeners(Event& event) {
    std::vector<ListenerId> ids;
    for (const Listener& l : listeners_)
        if (l.type == event.type()) ids.push_back(l.id);
    event.currentTarget_ = this;
    for (ListenerId id : ids) {
        // Look the listener up again: an earlier listener may have removed it.
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
        if (it == listeners_.end()) continue;
        auto fn = it->fn;  // the listener may remove itself while running
        fn(event);
    }
}

}  // namespace engine
