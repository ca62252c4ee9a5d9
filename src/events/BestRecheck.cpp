#include "events/BestRecheck.h"

#include "engine/Host.h"
#include "events/localStore.h"

BestRecheck::BestRecheck() {
    if (engine::host::hasThreads()) worker_ = std::thread(&BestRecheck::work, this);
}

BestRecheck::~BestRecheck() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void BestRecheck::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || reading_; });
        if (stopping_) return;
        const bool easy = easy_;
        lock.unlock();
        const int best = localStore(easy).getLocalStore();
        lock.lock();
        read_ = best;
        reading_ = false;
        done_.notify_all();
    }
}

int BestRecheck::answer(std::unique_lock<std::mutex>& lock) {
    if (!worker_.joinable()) return localStore(easy_).getLocalStore();
    done_.wait(lock, [this] { return !reading_; });
    return read_;
}

void BestRecheck::reset() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !reading_; });
    ticksLeft_ = -1;
}

void BestRecheck::ask(bool easy) {
    if (ticksLeft_ >= 0) return;
    ticksLeft_ = kTicksToAnswer;
    std::lock_guard lock(mutex_);
    easy_ = easy;
    if (!worker_.joinable()) return;
    reading_ = true;
    wake_.notify_all();
}

std::optional<int> BestRecheck::take() {
    if (ticksLeft_ <= 0 || --ticksLeft_ > 0) return std::nullopt;
    std::unique_lock lock(mutex_);
    return answer(lock);
}
