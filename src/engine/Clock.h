#pragma once
// The clocks the game reads: milliseconds since start and the wall-clock time.
// With a window they follow real time; headless they advance exactly 1000/60 ms per frame
// tick, so that a script gives the same result on every machine.

#include <cstdint>

namespace engine {

inline constexpr double kTickMs = 1000.0 / 60.0;

class Clock {
public:
    virtual ~Clock() = default;
    virtual double timerMs() const = 0;     // since start
    virtual double wallTimeMs() const = 0;  // since the epoch
};

class VirtualClock : public Clock {
public:
    double timerMs() const override { return static_cast<double>(ticks_) * kTickMs; }
    // A fixed starting date keeps headless runs reproducible.
    double wallTimeMs() const override { return 1.7e12 + timerMs(); }
    void advanceTick() { ++ticks_; }

private:
    std::uint64_t ticks_ = 0;
};

class RealClock : public Clock {
public:
    RealClock();
    double timerMs() const override;
    double wallTimeMs() const override;

private:
    std::uint64_t startCounter_;
};

}  // namespace engine
