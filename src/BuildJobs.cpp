/*
 * Chains the jobs through the juggler's loading steps, each finished job booking the next.
 */
#include "BuildJobs.h"

#include "engine/Engine.h"

void BuildJobs::start(std::function<void()> afterEach, std::function<void()> whenDone) {
    afterEach_ = std::move(afterEach);
    whenDone_ = std::move(whenDone);
    engine::Engine::current().juggler().loadingStep([this] { runNext(); });
}

void BuildJobs::runNext() {
    jobs_[static_cast<size_t>(done_)]();
    // Counted before the callback, so progress() there includes this job: the first of 16 gives
    // 0.0625.
    ++done_;
    if (afterEach_) afterEach_();
    if (done_ < total())
        engine::Engine::current().juggler().loadingStep([this] { runNext(); });
    else
        whenDone_();
}
