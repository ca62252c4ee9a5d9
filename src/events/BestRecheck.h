#pragma once
// The best on the device, read again beside the ticks. Another copy of the game on the same data
// folder may save a better best while this one plays, so the store is asked again once a game,
// when the score first passes the best the HUD knows; reading the store costs far more than a
// tick, so the read runs on a thread of its own and its answer is taken a fixed number of ticks
// later. The ticks that ask and take only compare numbers, and every run (a replay, a headless
// test) shows the answer at the same tick. A web page has one thread: there the read runs when
// the answer is taken.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class BestRecheck {
public:
    // Ticks from the ask to the answer: a quarter of a second, far more than a read takes.
    static constexpr int kTicksToAnswer = 15;

    BestRecheck();
    ~BestRecheck();
    BestRecheck(const BestRecheck&) = delete;
    BestRecheck& operator=(const BestRecheck&) = delete;

    // A new game: what was asked is forgotten (a read under way is waited for).
    void reset();
    // Asks for the best of the easy mode or of the normal game; a second ask changes nothing.
    void ask(bool easy);
    // Called once a tick: the best the store held, on the tick kTicksToAnswer after the ask
    // (the read is waited for if it is not done); nothing on every other tick.
    std::optional<int> take();

private:
    void work();
    // Waits for the read asked for, or runs it here where there is no thread.
    int answer(std::unique_lock<std::mutex>& lock);

    int ticksLeft_ = -1;  // until the answer is taken; -1: nothing asked
    bool easy_ = false;

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    bool reading_ = false;  // asked of the thread and not read yet
    bool stopping_ = false;
    int read_ = 0;
    std::thread worker_;  // none where the host has no threads
};
