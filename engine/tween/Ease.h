#pragma once
// Named easing curves: progress in [0, 1] to eased progress. Endpoints are exact (0 -> 0,
// 1 -> 1) so a tween lands on its end value; elastic curves overshoot in between.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InQuint,
    OutQuint,
    InOutQuint,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
};

// What a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Elastic curves read amplitude (below 1 counts as 1) and period (0: the curve's usual period,
// 0.3 for in/out and 0.45 for in-out); the other curves ignore both.
float evaluateEase(Ease ease, float t, float amplitude = 0.f, float period = 0.f);

const char* toString(Ease ease);
// The curve of a name as toString writes it ("OutQuad"); case-insensitive.
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine
