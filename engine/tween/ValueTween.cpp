#include "engine/tween/ValueTween.h"

namespace engine {

namespace {
float plus(float a, float b) { return a + b; }
Vec3 plus(Vec3 a, Vec3 b) { return a + b; }
Color plus(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// Exact at both ends, so a finished tween sits on its end value to the last bit.
template <class T>
T mix(const T& from, const T& to, float eased) {
    if (eased == 1.f) return to;
    if (eased == 0.f) return from;
    return lerp(from, to, eased);
}
}  // namespace

template <class T>
void ValueTween<T>::startup() {
    from_ = get_();
    to_ = relative() ? plus(from_, end_) : end_;
}

template <class T>
void ValueTween<T>::apply(float eased, double) {
    set_(mix(from_, to_, eased));
}

template class ValueTween<float>;
template class ValueTween<Vec3>;
template class ValueTween<Color>;

}  // namespace engine
