#pragma once
// Time-driven things: property tweens, deferred calls and frame animations.
//
// The juggler advances once per frame tick. Whatever is added during a tick (in a touch
// handler, a frame notice, or a callback of the juggler itself) is first advanced in the next
// tick, so a deferred call never runs in the frame that scheduled it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class DisplayObject;

class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

enum class Ease { Linear, EaseOut, EaseOutBounce };  // EaseOut is quadratic
double applyEase(Ease ease, double ratio);

enum class Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha };

class Juggler;

// A tween of display properties. Start values are read when the tween starts (after its
// delay), so it goes from wherever the object is then. When it starts it takes its properties
// away from every other tween of the same object: a new tween of a property replaces an old one.
class Tween : public Animatable {
public:
    Tween(Juggler& juggler, DisplayObject* target, double duration, Ease ease);

    Tween& to(Prop prop, double value);
    Tween& moveTo(double x, double y) { return to(Prop::X, x).to(Prop::Y, y); }
    Tween& scaleTo(double s) { return to(Prop::ScaleX, s).to(Prop::ScaleY, s); }
    Tween& scaleTo(double sx, double sy) { return to(Prop::ScaleX, sx).to(Prop::ScaleY, sy); }
    Tween& fadeTo(double alpha) { return to(Prop::Alpha, alpha); }
    Tween& rotateTo(double radians) { return to(Prop::Rotation, radians); }
    Tween& delay(double seconds);
    Tween& onStart(std::function<void()> fn);
    Tween& onComplete(std::function<void()> fn);

    DisplayObject* target() const { return target_; }
    bool finished() const { return finished_; }
    bool started() const { return started_; }
    void advanceTime(double seconds) override;
    // Drops a property; a tween left with none is finished without its completion callback.
    void removeProperty(Prop prop);

private:
    friend class Juggler;
    struct Channel {
        Prop prop;
        double start, end;
    };
    Juggler& juggler_;
    DisplayObject* target_;
    double duration_;
    Ease ease_;
    double time_ = 0;  // negative while the delay runs
    bool started_ = false;
    bool finished_ = false;
    std::vector<Channel> channels_;
    std::function<void()> onStart_, onComplete_;
};

using CallId = std::uint64_t;

class Juggler {
public:
    // A tween owned by the juggler; the reference is for setting it up right away.
    Tween& tween(DisplayObject* target, double duration, Ease ease = Ease::Linear);
    // Calls `fn` once `seconds` of juggler time have passed, in a later frame tick.
    CallId delayCall(double seconds, std::function<void()> fn);
    // One step of staged loading: a deferred call that runs in the next frame tick, which a
    // windowed engine may also run sooner, right after the tick that scheduled it, while the
    // frame's loading budget lasts (runLoadingStep). Headless, steps keep their tick.
    CallId loadingStep(std::function<void()> fn);
    // Runs the oldest pending loading step now; false when none is pending.
    bool runLoadingStep();
    void cancel(CallId id);
    // Stops every tween of `target` (no completion callbacks).
    void removeTweens(DisplayObject* target);
    bool hasTweens(const DisplayObject* target) const;
    // Animations owned elsewhere (frame animations) advance while added.
    void add(Animatable* animatable);
    void remove(Animatable* animatable);

    void advanceTime(double seconds);

    // For trying something out and taking it back: everything added after a checkpoint can be
    // dropped again, as long as the juggler has not advanced in between.
    size_t checkpoint() const { return entries_.size(); }
    void rollback(size_t checkpoint);

private:
    friend class Tween;
    void tweenStarted(Tween& tween);
    struct Entry {
        std::unique_ptr<Animatable> owned;  // tweens and calls
        Animatable* object;
        CallId callId = 0;
        double callRemaining = 0;
        std::function<void()> call;
        std::uint64_t addedFrame = 0;
        bool loadingStep = false;
        bool dead = false;
    };
    Entry& push(Entry e);
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t frame_ = 0;
    CallId nextCall_ = 1;
};

}  // namespace engine
