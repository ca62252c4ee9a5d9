#pragma once
// The four-minute countdown of one game, on the millisecond clock. It can be stopped and
// resumed, so time spent paused, in the poison episode or in the background does not count.

#include <string>

class TimeCount {
public:
    double baseTime = 0;        // clock reading at which the playing time was zero
    double _pauseBaseTime = 0;  // playing time saved by the last pauseTime
    int StartMinuts = 4;

    void pauseTime();
    void reStartTime();
    // "MM:SS" of the time left; "00:00" once it has run out.
    std::string showTime() const;
    // The clock's current reading (the engine's millisecond clock).
    static double now();
};
