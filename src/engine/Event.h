#pragma once
// Events and listeners. Any object can dispatch; display objects let bubbling events
// travel on to their parents (see DisplayObject::dispatchEvent).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class DisplayObject;
class EventDispatcher;

// Event types the engine itself raises.
namespace event_type {
inline constexpr const char* kAddedToStage = "addedToStage";    // to each object that joins the stage
inline constexpr const char* kEnterFrame = "enterFrame";        // once per frame tick, to every object on the stage
inline constexpr const char* kTriggered = "triggered";          // a button was pressed and released on it (bubbles)
inline constexpr const char* kTouch = "touch";                  // touches on an object (bubbles)
inline constexpr const char* kKeyDown = "keyDown";              // a key, to the stage root
inline constexpr const char* kSoundComplete = "soundComplete";  // a sound channel ended by itself
inline constexpr const char* kDeactivate = "deactivate";        // the app goes to the background
inline constexpr const char* kActivate = "activate";            // the app comes back
inline constexpr const char* kCloseRequest = "closeRequest";    // the window's close was asked for
}  // namespace event_type

class Event {
public:
    explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    // The object the event was dispatched on first.
    EventDispatcher* target() const { return target_; }
    // The object whose listeners are running now.
    EventDispatcher* currentTarget() const { return currentTarget_; }
    // Listeners of the current object still run; no parent receives the event.
    void stopPropagation() { stopped_ = true; }
    bool stopped() const { return stopped_; }

private:
    friend class EventDispatcher;
    friend class DisplayObject;
    std::string type_;
    bool bubbles_;
    bool stopped_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

// Names one listener of one dispatcher (never 0, never used again by that dispatcher).
using ListenerId = std::uint64_t;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    ListenerId addEventListener(std::string type, std::function<void(Event&)> listener);
    // A listener that only receives events of class E (others of the same type are skipped).
    template <class E>
    ListenerId on(std::string type, std::function<void(E&)> listener) {
        return addEventListener(std::move(type), [fn = std::move(listener)](Event& e) {
            if (auto* typed = dynamic_cast<E*>(&e)) fn(*typed);
        });
    }
    // Removing an unknown or already removed id does nothing.
    void removeEventListener(ListenerId id);
    void removeEventListeners(const std::string& type);
    bool hasEventListener(const std::string& type) const;

    // Runs this object's listeners for the event. Listeners added while it runs wait for the
    // next event; listeners removed while it runs are not called.
    virtual void dispatchEvent(Event& event);

protected:
    void invokeListeners(Event& event);
    // Told when the first listener of a type arrives and when the last one goes.
    virtual void listeningChanged(const std::string& type, bool listening) {
        (void)type;
        (void)listening;
    }

private:
    struct Listener {
        ListenerId id;
        std::string type;
        // Shared, so that a listener that removes itself while it runs stays alive until it returns.
        std::shared_ptr<const std::function<void(Event&)>> fn;
    };
    std::vector<Listener> listeners_;  // in the order added, so ids ascend
    ListenerId nextId_ = 1;
};

}  // namespace engine
