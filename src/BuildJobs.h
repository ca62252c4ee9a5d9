#pragma once
// Work of the staged start-up as a list of jobs (never empty), run one per loading step (so at the earliest
// one frame after the one before) so that the display never freezes while they run. The
// progress of a list is the share of its jobs done.

#include <functional>
#include <vector>

class BuildJobs {
public:
    using Job = std::function<void()>;

    explicit BuildJobs(std::vector<Job> jobs) : jobs_(std::move(jobs)) {}
    // Runs the first job in the next loading step and each further one in the step after the
    // one before; `afterEach` (if any) runs after every job, then `whenDone` after the last.
    void start(std::function<void()> afterEach, std::function<void()> whenDone);

    int done() const { return done_; }
    int total() const { return static_cast<int>(jobs_.size()); }
    double progress() const { return static_cast<double>(done_) / total(); }

private:
    void runNext();
    std::vector<Job> jobs_;
    std::function<void()> afterEach_, whenDone_;
    int done_ = 0;
};
