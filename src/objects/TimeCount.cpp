/*
 * Measures playing time as the distance from a movable base on the clock.
 */
#include "objects/TimeCount.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"

double TimeCount::now() { return engine::Engine::current().clock().timerMs(); }

void TimeCount::pauseTime() { _pauseBaseTime = now() - baseTime; }

// Moves the base past the pause: 60000 ms saved and resumed at 90000 gives base 30000. With
// nothing saved, counting starts at zero.
void TimeCount::reStartTime() { baseTime = now() - _pauseBaseTime; }

std::string TimeCount::showTime() const {
    double elapsed = now() - baseTime;
    long remaining = 60L * StartMinuts - static_cast<long>(std::floor(elapsed / 1000.0));
    if (remaining <= 0) return "00:00";
    long minutes = remaining / 60, seconds = remaining - 60 * minutes;
    char text[48];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, seconds);
    return text;
}
