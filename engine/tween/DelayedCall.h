#pragma once
// Runs a function once its time has passed (before its own onComplete, if any).
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class DelayedCall final : public Tween {
public:
    DelayedCall(float seconds, std::function<void()> fn) : Tween(seconds), fn_(std::move(fn)) {}

protected:
    void apply(float, double) override {}
    void finished() override { invoke(fn_); }

private:
    std::function<void()> fn_;
};

}  // namespace engine
