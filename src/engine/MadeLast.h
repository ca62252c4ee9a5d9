#pragma once
// The object of a kind made last and not yet destroyed. The engine's services and the game's
// catalogues are reached through it while their state lives in the objects themselves: the
// engine (or the game) makes one, a test may make its own over it, and whatever it holds dies
// with it. Objects may be destroyed in any order; each leaves the chain where it stands.

namespace engine {

template <class T>
class MadeLast {
public:
    MadeLast(const MadeLast&) = delete;
    MadeLast& operator=(const MadeLast&) = delete;

    // nullptr when there is none.
    static T* last() { return static_cast<T*>(last_); }
    // The one made before this one and still there.
    T* madeBefore() const { return static_cast<T*>(previous_); }

protected:
    MadeLast() : previous_(last_) { last_ = this; }
    ~MadeLast() {
        for (MadeLast** link = &last_; *link; link = &(*link)->previous_) {
            if (*link == this) {
                *link = previous_;
                break;
            }
        }
    }

private:
    static inline MadeLast* last_ = nullptr;
    MadeLast* previous_;
};

}  // namespace engine
