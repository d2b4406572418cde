/*
 * Each target time is counted from the previous target, not from the caller's arrival, so a
 * slightly late frame shortens the next sleep and the average rate holds.
 */
#include "player/runner/FramePacer.h"

#include <thread>

namespace runner {

double FramePacer::now() const {
    return std::chrono::duration<double>(Clock::now() - start_).count();
}

void FramePacer::wait(int framesPerSecond) {
    const Clock::time_point t = Clock::now();
    if (framesPerSecond <= 0) {
        next_ = t;
        return;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
    next_ += period;
    // At 50 frames a second, 15 ms late keeps the schedule without sleeping; 25 ms late restarts
    // it.
    if (next_ + period < t) next_ = t;  // far behind: do not rush
    if (next_ > t) std::this_thread::sleep_until(next_);
}

}  // namespace runner
