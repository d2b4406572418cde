/*
 * Maps linear progress to eased progress and converts curves to and from their names. evaluateEase
 * pins both ends before it picks a formula, so the elastic formulas need not be exact near 0. The
 * name table is indexed by the enum's value, which ties its order to the Ease declaration.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717958f;

float pow5(float x) { return x * x * x * x * x; }

// The shared elastic wave; `t` runs from -1 to 0 on the in side.
float elasticWave(float t, float amplitude, float period) {
    float s;
    // An amplitude of 0.5 would ask for asin(2), which is NaN; NaN and infinity also become 1.
    if (!(amplitude >= 1.f) || !std::isfinite(amplitude)) {
        amplitude = 1.f;
        s = period / 4.f;
    } else {
        // Shifts the wave so that at t = 0 the sine is -1/amplitude and the product comes to -1,
        // whatever the amplitude; inElastic negates that to reach 1. With amplitude 1 the shift is
        // a quarter period, as above.
        s = period / kTwoPi * std::asin(1.f / amplitude);
    }
    return amplitude * std::exp2(10.f * t) * std::sin((t - s) * kTwoPi / period);
}

float inElastic(float t, float a, float p) { return -elasticWave(t - 1.f, a, p > 0 ? p : 0.3f); }
float outElastic(float t, float a, float p) { return 1.f - inElastic(1.f - t, a, p); }
float inOutElastic(float t, float a, float p) {
    // Settled here, before the halves: given 0 they would each fall back to 0.3 instead of 0.45.
    p = p > 0 ? p : 0.45f;
    if (t < 0.5f) return 0.5f * inElastic(2.f * t, a, p);
    return 0.5f + 0.5f * outElastic(2.f * t - 1.f, a, p);
}

constexpr std::array<const char*, 13> kNames = {
    "Linear", "InQuad",  "OutQuad",   "InOutQuad", "InQuint",    "OutQuint",    "InOutQuint",
    "InCirc", "OutCirc", "InOutCirc", "InElastic", "OutElastic", "InOutElastic"};

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower needs an unsigned char value; a negative char would be undefined behaviour.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

float evaluateEase(Ease ease, float t, float amplitude, float period) {
    if (!(t > 0.f)) return 0.f;  // also catches NaN
    if (t >= 1.f) return 1.f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
        case Ease::InQuint:
            return pow5(t);
        case Ease::OutQuint:
            return 1.f - pow5(1.f - t);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.f * pow5(t) : 1.f - 16.f * pow5(1.f - t);
        case Ease::InCirc:
            return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.f - (1.f - t) * (1.f - t));
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.f - std::sqrt(1.f - 4.f * t * t));
            // Mirrors the second half: t = 0.75 gives u = 0.5 and a result of about 0.933.
            const float u = 2.f - 2.f * t;
            return 0.5f * (1.f + std::sqrt(1.f - u * u));
        }
        case Ease::InElastic:
            return inElastic(t, amplitude, period);
        case Ease::OutElastic:
            return outElastic(t, amplitude, period);
        case Ease::InOutElastic:
            return inOutElastic(t, amplitude, period);
    }
    return t;
}

const char* toString(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : "Linear";
}

std::optional<Ease> easeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (sameName(name, kNames[i])) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace engine
