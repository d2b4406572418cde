#pragma once
// Keeps a frame loop at a target rate on the wall clock: each wait sleeps until the next frame's
// moment. A loop that falls more than a frame behind starts counting afresh instead of rushing
// to catch up; a rate of zero or less does not wait.
#include <chrono>

namespace runner {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Seconds on the wall clock since the pacer was made.
    double now() const;
    void wait(int framesPerSecond);

private:
    Clock::time_point start_ = Clock::now();
    Clock::time_point next_ = start_;
};

}  // namespace runner
