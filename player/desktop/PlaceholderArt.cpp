#include "player/desktop/PlaceholderArt.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

namespace player {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kTau = 6.2831853f;

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool has(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

// The 32-bit FNV-1a hash, whose multiplication is meant to wrap around. std::hash promises no
// particular values, so colours taken from it could differ between standard libraries.
uint32_t hashOf(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Takes a hue of 0 or more in degrees. c is the spread between the strongest and weakest channel
// and m lifts all three: hue 120, saturation 0.5 and value 0.9 give c 0.45, x 0 and m 0.45, so
// (0.45, 0.9, 0.45).
Color hsv(float hue, float sat, float val) {
    const float c = val * sat;
    const float h = std::fmod(hue, 360.f) / 60.f;
    const float x = c * (1 - std::fabs(std::fmod(h, 2.f) - 1));
    const float m = val - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}

float fract(float v) { return v - std::floor(v); }

// A loop's period: its duration, or a calm default for a zero-length one.
float period(float duration, float fallback) { return duration > 0.05f ? duration : fallback; }

PlaceholderArt::Pose hop(float time, float duration) {
    PlaceholderArt::Pose p;
    if (duration <= 0 || time < 0 || time >= duration) return p;
    // Whole hops of about 0.9 s fill the duration, so the last one lands as the animation ends:
    // 1.8 s holds two, and 0.3 s rounds to none and is raised to one.
    const float hops = std::max(1.f, std::round(duration / 0.9f));
    const float t = fract(time / duration * hops);
    if (t < 0.2f) {  // crouch
        const float q = std::sin(3.14159265f * t / 0.2f);
        p.scale = {1 + 0.12f * q, 1 - 0.15f * q};
    } else if (t < 0.85f) {  // in the air, a little stretched
        const float a = (t - 0.2f) / 0.65f;
        // The height is zero at both ends of the flight, so the shape leaves and meets the ground
        // without a jump.
        p.offset.y = 0.3f * std::sin(3.14159265f * a);
        p.scale = {0.96f, 1.05f};
    } else {  // landing
        const float q = std::sin(3.14159265f * (t - 0.85f) / 0.15f);
        p.scale = {1 + 0.08f * q, 1 - 0.1f * q};
    }
    return p;
}

PlaceholderArt::Pose flourish(float time, float duration) {
    PlaceholderArt::Pose p;
    if (duration <= 0 || time < 0 || time >= duration) return p;
    const float t = time / duration;
    const float swell = std::sin(3.14159265f * t);
    // Two full swings that fade towards the end: an eighth of the way in, the turn is 14 * 7/8 =
    // 12.25 degrees. Turn and swell are both zero at the start and the end, which joins them to
    // the rest pose.
    p.degrees = 14 * std::sin(kTau * 2 * t) * (1 - t);
    p.scale = {1 + 0.12f * swell, 1 + 0.12f * swell};
    p.offset.y = 0.05f * swell;
    return p;
}

}  // namespace

PlaceholderArt::Kind PlaceholderArt::kindOf(std::string_view animation, bool loop) {
    if (animation.empty()) return Kind::Still;
    const std::string n = lower(animation);
    // The order decides when several words match: "idle_special" contains "idle" and has to be
    // tried before it, and a name with both "idle" and "sleep" is a sleep.
    if (has(n, "idle_special")) return Kind::IdleSpecial;
    if (has(n, "sleep")) return Kind::Sleep;
    if (has(n, "move")) return Kind::Move;
    if (has(n, "touch")) return Kind::Touch;
    if (has(n, "idle")) return Kind::Idle;
    return loop ? Kind::Idle : Kind::Touch;
}

const char* PlaceholderArt::nameOf(Kind kind) {
    switch (kind) {
        case Kind::Still:
            return "still";
        case Kind::Idle:
            return "idle";
        case Kind::Sleep:
            return "sleep";
        case Kind::Move:
            return "move";
        case Kind::Touch:
            return "touch";
        case Kind::IdleSpecial:
            return "special";
    }
    return "still";
}

PlaceholderArt::Pose PlaceholderArt::pose(Kind kind, float time, float duration) {
    Pose p;
    // A NaN would pass the range checks in hop and flourish, since its comparisons are false, and
    // spoil the whole pose.
    if (!std::isfinite(time) || !std::isfinite(duration)) return p;
    switch (kind) {
        case Kind::Still:
            break;
        case Kind::Idle: {
            const float c = std::sin(kTau * time / period(duration, 2));
            // Width and height move against each other: with a 2 s loop the shape is tallest at
            // 0.5 s, at 0.985 by 1.035.
            p.scale = {1 - 0.015f * c, 1 + 0.035f * c};
            break;
        }
        case Kind::Sleep: {
            // A breath takes at least 3 s, even when the loop is shorter.
            const float c = std::sin(kTau * time / std::max(3.f, period(duration, 3)));
            p.scale = {1 + 0.02f * c, 1 + 0.06f * c};
            break;
        }
        case Kind::Move: {
            const float s = std::sin(kTau * time / period(duration, 1));
            p.degrees = 7 * s;
            // The absolute value lifts the shape on the swing to either side, so it rises twice in
            // each period.
            p.offset = {0.03f * s, 0.03f * std::fabs(s)};
            break;
        }
        case Kind::Touch:
            p = hop(time, duration);
            break;
        case Kind::IdleSpecial:
            p = flourish(time, duration);
            break;
    }
    return p;
}

Color PlaceholderArt::colorOf(std::string_view name) {
    const uint32_t h = hashOf(name);
    // Different bits of the hash feed each part: any whole degree of hue, saturation from 0.42 to
    // 0.61 and value from 0.86 to 0.95.
    return hsv(static_cast<float>(h % 360), 0.42f + static_cast<float>((h >> 9) % 20) / 100.f,
               0.86f + static_cast<float>((h >> 17) % 10) / 100.f);
}

Color PlaceholderArt::cardColorOf(std::string_view name) {
    const std::string n = lower(name);
    struct Scenery {
        const char* word;
        Color color;
    };
    // The first word found wins, so a name with both "sky" and "tree" gets the sky's colour.
    static const Scenery kScenery[] = {
        {"sky", {0.62f, 0.84f, 0.98f, 1}},      {"cloud", {0.97f, 0.97f, 1, 1}},
        {"mountain", {0.58f, 0.63f, 0.75f, 1}}, {"hill", {0.47f, 0.72f, 0.38f, 1}},
        {"meadow", {0.56f, 0.8f, 0.36f, 1}},    {"pond", {0.36f, 0.6f, 0.86f, 1}},
        {"water", {0.36f, 0.6f, 0.86f, 1}},     {"field", {0.62f, 0.47f, 0.3f, 1}},
        {"patch", {0.62f, 0.47f, 0.3f, 1}},     {"tree", {0.3f, 0.56f, 0.27f, 1}},
        {"fence", {0.72f, 0.56f, 0.36f, 1}},    {"marker", {1, 0.86f, 0.25f, 1}},
    };
    // The hash sees the name as written, so its case changes this colour, though not the word
    // matches below.
    Color c = colorOf(name);
    for (const Scenery& s : kScenery)
        if (has(n, s.word)) {
            c = s.color;
            break;
        }
    // Applied last, to scenery and hashed colours alike, and with a little blue added: the sky's
    // (0.62, 0.84, 0.98) becomes about (0.07, 0.12, 0.30).
    if (has(n, "night")) c = {c.r * 0.12f, c.g * 0.14f, 0.1f + c.b * 0.2f, 1};
    return c;
}

std::vector<Vec2> PlaceholderArt::outline(int points) {
    // A superellipse |x|^4 + |y|^4 = 1: square enough to fill its box, with soft corners.
    std::vector<Vec2> out;
    const int n = std::max(8, points);
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(n);
        const float c = std::cos(a), s = std::sin(a);
        // Square roots of the cosine and sine satisfy the curve, as their fourth powers are cos²
        // and sin²; copysign puts back the quadrant. At 45 degrees the point is (0.84, 0.84),
        // where a circle has (0.71, 0.71).
        out.push_back(
            {std::copysign(std::sqrt(std::fabs(c)), c), std::copysign(std::sqrt(std::fabs(s)), s)});
    }
    return out;
}

}  // namespace player
