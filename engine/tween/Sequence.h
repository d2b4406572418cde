#pragma once
// A timeline of tweens and callbacks. Each child runs at its place on the timeline (its insert
// time plus its own delay) and reads its start values when the timeline first reaches it.
// Callbacks run when the timeline passes them going forwards.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();

    // Each returns false (and logs why) when the child cannot be added: the sequence has
    // started, or the child is missing, running, finished, already in a sequence, or would
    // contain this sequence.
    bool insert(double at, const std::shared_ptr<Tween>& child);
    bool append(const std::shared_ptr<Tween>& child) { return insert(length_, child); }
    bool join(const std::shared_ptr<Tween>& child) { return insert(lastStart_, child); }
    bool insertCallback(double at, std::function<void()> fn);
    bool appendCallback(std::function<void()> fn) { return insertCallback(length_, std::move(fn)); }
    void appendInterval(double seconds);

    bool touches(const void* key) const override;
    bool contains(const Tween* other) const override;
    void replay(bool fromEnd) override;

protected:
    void apply(float eased, double time) override;
    void loopBegan(long long loop) override;
    void killed() override;

private:
    struct Entry {
        double start = 0, end = 0;
        std::shared_ptr<Tween> tween;  // or a callback
        std::function<void()> callback;
        bool done = false;     // last placed at its end (callbacks: has run this pass)
        bool rewound = false;  // last placed at its start
    };

    bool canAdd(const char* what) const;
    void add(Entry entry);
    void forward(double time);
    void backward(double time);
    void resetPass(bool fromEnd);

    std::vector<Entry> entries_;  // by start time; equal starts keep their order of adding
    double length_ = 0, lastStart_ = 0;
    double last_ = -1;  // the timeline position last applied
};

}  // namespace engine
