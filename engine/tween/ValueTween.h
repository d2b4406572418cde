#pragma once
// Tweens one float, Vec3 or Color from its value at start (read through the getter when the
// delay has passed) to an end value (or by an amount, when relative).
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter get, Setter set, T end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

protected:
    void startup() override;
    void apply(float eased, double time) override;

private:
    Getter get_;
    Setter set_;
    T end_, from_{}, to_{};
};

extern template class ValueTween<float>;
extern template class ValueTween<Vec3>;
extern template class ValueTween<Color>;

}  // namespace engine
