#pragma once
// Wall-clock dates ("now", the local calendar year) come from here, so tests can fix them.
#include <chrono>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~Clock() = default;
    virtual TimePoint now() const { return std::chrono::system_clock::now(); }
    // The calendar year of now() in local time.
    int localYear() const;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(TimePoint t) : now_(t) {}
    TimePoint now() const override { return now_; }
    void set(TimePoint t) { now_ = t; }
    void advance(std::chrono::seconds s) { now_ += s; }

private:
    TimePoint now_;
};

}  // namespace engine
