#pragma once
// Stand-in art for skeletons and pictures that have no drawings yet: a colour from the name,
// a soft rounded outline, and a motion that shows what kind of animation plays (a breath on
// idle loops, hops on touch animations, a sway on move loops, a flourish on idle specials).
// Everything here is a pure function of its arguments, so frames are the same on every run.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace player {

class PlaceholderArt {
public:
    enum class Kind { Still, Idle, Sleep, Move, Touch, IdleSpecial };

    // A pose of the shape about its bottom centre: scaled, then turned, then moved.
    struct Pose {
        engine::Vec2 scale{1, 1};
        float degrees = 0;    // counter-clockwise
        engine::Vec2 offset;  // fractions of the shape's width and height
        bool operator==(const Pose&) const = default;
    };

    // The kind from the animation's name (its marker words), else from whether it loops.
    static Kind kindOf(std::string_view animation, bool loop);
    static const char* nameOf(Kind kind);
    // The pose at `time` seconds into an entry of `duration` seconds. Loops repeat with the
    // duration; touch animations and specials settle to the rest pose when they are over.
    static Pose pose(Kind kind, float time, float duration);

    // A light, saturated colour picked by the name's hash.
    static engine::Color colorOf(std::string_view name);
    // The colour of a picture card: a scenery colour when the name says what it shows (sky,
    // meadow, pond...), else colorOf; night pictures are dark.
    static engine::Color cardColorOf(std::string_view name);
    // A rounded box through (+-1, +-1), counter-clockwise from (1, 0).
    static std::vector<engine::Vec2> outline(int points);
};

}  // namespace player
