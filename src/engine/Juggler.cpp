#include "Juggler.h"

#include <algorithm>

#include "DisplayObject.h"

namespace engine {

double applyEase(Ease ease, double r) {
    switch (ease) {
        case Ease::Linear: return r;
        case Ease::EaseOut: return -r * (r - 2);
        case Ease::EaseOutBounce: {
            constexpr double s = 7.5625, p = 2.75;
            if (r < 1 / p) return s * r * r;
            if (r < 2 / p) {
                r -= 1.5 / p;
                return s * r * r + 0.75;
            }
            if (r < 2.5 / p) {
                r -= 2.25 / p;
                return s * r * r + 0.9375;
            }
            r -= 2.625 / p;
            return s * r * r + 0.984375;
        }
    }
    return r;
}

namespace {
double get(const DisplayObject& o, Prop p) {
    switch (p) {
        case Prop::X: return o.x();
        case Prop::Y: return o.y();
        case Prop::ScaleX: return o.scaleX();
        case Prop::ScaleY: return o.scaleY();
        case Prop::Rotation: return o.rotation();
        case Prop::Alpha: return o.alpha();
    }
    return 0;
}
void set(DisplayObject& o, Prop p, double v) {
    switch (p) {
        case Prop::X: o.setX(v); break;
        case Prop::Y: o.setY(v); break;
        case Prop::ScaleX: o.setScaleX(v); break;
        case Prop::ScaleY: o.setScaleY(v); break;
        case Prop::Rotation: o.setRotation(v); break;
        case Prop::Alpha: o.setAlpha(v); break;
    }
}
}  // namespace

Tween::Tween(Juggler& juggler, DisplayObject* target, double duration, Ease ease)
    : juggler_(juggler), target_(target), duration_(duration), ease_(ease) {}

Tween& Tween::to(Prop prop, double value) {
    // The start of 0 is a placeholder until advanceTime reads the real value, so properties have
    // to be added before the tween starts.
    channels_.push_back({prop, 0, value});
    return *this;
}
Tween& Tween::delay(double seconds) {
    // Time counts up from minus the delay and the tween starts at 0; a second call replaces the
    // first delay.
    time_ = -seconds;
    return *this;
}
Tween& Tween::onStart(std::function<void()> fn) {
    onStart_ = std::move(fn);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

void Tween::removeProperty(Prop prop) {
    std::erase_if(channels_, [prop](const Channel& c) { return c.prop == prop; });
    if (channels_.empty()) finished_ = true;
}

void Tween::advanceTime(double seconds) {
    if (finished_) return;
    time_ += seconds;
    // Ticks of 1/60 s do not add up exactly: a hair short of a boundary counts as reaching it.
    constexpr double kEpsilon = 1e-9;
    if (time_ < -kEpsilon) return;
    if (!started_) {
        started_ = true;
        if (onStart_) onStart_();  // may set the start state the tween then leaves from
        for (Channel& c : channels_) c.start = get(*target_, c.prop);
        juggler_.tweenStarted(*this);
    }
    // A duration of zero or less finishes in the first advance without dividing by it. The max
    // covers a time a hair below 0, which the epsilon above lets through.
    double ratio = duration_ <= 0 || time_ >= duration_ - kEpsilon ? 1 : std::max(0.0, time_ / duration_);
    double eased = applyEase(ease_, ratio);
    for (const Channel& c : channels_) set(*target_, c.prop, c.start + (c.end - c.start) * eased);
    if (ratio >= 1 && !finished_) {
        // Set before the callback, so hasTweens no longer counts this tween when the callback
        // asks.
        finished_ = true;
        if (onComplete_) onComplete_();
    }
}

Juggler::Entry& Juggler::push(Entry e) {
    e.addedFrame = frame_;
    // Each entry has its own allocation, so pointers to it stay valid when a callback makes the
    // vector grow.
    entries_.push_back(std::make_unique<Entry>(std::move(e)));
    return *entries_.back();
}

Tween& Juggler::tween(DisplayObject* target, double duration, Ease ease) {
    auto t = std::make_unique<Tween>(*this, target, duration, ease);
    Tween* raw = t.get();
    Entry e;
    e.object = raw;
    e.owned = std::move(t);
    push(std::move(e));
    return *raw;
}

// A call has no object, and advanceTime tells it from an animation by its function, so fn must not
// be empty.
CallId Juggler::delayCall(double seconds, std::function<void()> fn) {
    Entry e;
    e.object = nullptr;
    e.callId = nextCall_++;
    e.callRemaining = seconds;
    e.call = std::move(fn);
    return push(std::move(e)).callId;
}

CallId Juggler::loadingStep(std::function<void()> fn) {
    // Shorter than a tick: due in the next one.
    CallId id = delayCall(0.001, std::move(fn));
    entries_.back()->loadingStep = true;
    return id;
}

// Unlike advanceTime this ignores addedFrame, so a step can run in the frame that scheduled it. It
// returns right after fn, which may have added entries and so invalidated the loop's iterators.
bool Juggler::runLoadingStep() {
    for (auto& e : entries_) {
        if (e->dead || !e->loadingStep) continue;
        e->dead = true;
        auto fn = std::move(e->call);
        fn();
        return true;
    }
    return false;
}

void Juggler::cancel(CallId id) {
    for (auto& e : entries_)
        if (e->callId == id) e->dead = true;
}

void Juggler::removeTweens(DisplayObject* target) {
    for (auto& e : entries_)
        if (auto* t = dynamic_cast<Tween*>(e->object); t && t->target() == target) e->dead = true;
}

bool Juggler::hasTweens(const DisplayObject* target) const {
    return std::any_of(entries_.begin(), entries_.end(), [target](const auto& e) {
        auto* t = dynamic_cast<Tween*>(e->object);
        return !e->dead && t && !t->finished() && t->target() == target;
    });
}

void Juggler::add(Animatable* animatable) {
    // Adding twice has no effect, but a dead entry does not count: an animation removed and added
    // again in one tick gets a new entry.
    for (auto& e : entries_)
        if (e->object == animatable && !e->dead) return;
    Entry e;
    e.object = animatable;
    push(std::move(e));
}

void Juggler::remove(Animatable* animatable) {
    for (auto& e : entries_)
        if (e->object == animatable) e->dead = true;
}

void Juggler::tweenStarted(Tween& started) {
    for (auto& e : entries_) {
        auto* t = dynamic_cast<Tween*>(e->object);
        if (!t || t == &started || e->dead || t->target() != started.target()) continue;
        // Only shared properties are taken: an older tween of X and Y goes on with Y when a new
        // tween of X starts.
        for (const auto& c : started.channels_) t->removeProperty(c.prop);
        if (t->finished()) e->dead = true;
    }
}

void Juggler::rollback(size_t checkpoint) {
    // Entries are appended at the back and erased only in advanceTime, so until then the old size
    // still marks where the later ones begin.
    if (checkpoint < entries_.size()) entries_.resize(checkpoint);
}

void Juggler::advanceTime(double seconds) {
    // Only entries from earlier ticks; new ones (added below too) wait for the next tick.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        // The frame number goes up only at the end of this function, so whatever was added since
        // the last advance still carries the current one and is skipped once.
        if (e->dead || e->addedFrame == frame_) continue;
        if (e->call) {
            e->callRemaining -= seconds;
            if (e->callRemaining <= 1e-9) {
                e->dead = true;
                auto fn = std::move(e->call);
                fn();
            }
        } else {
            e->object->advanceTime(seconds);
            if (auto* t = dynamic_cast<Tween*>(e->object); t && t->finished()) e->dead = true;
        }
    }
    std::erase_if(entries_, [](const auto& e) { return e->dead; });
    ++frame_;
}

}  // namespace engine
