#pragma once
// The audio mixer: named groups in a tree, each group's level read from an exposed parameter in
// decibels. A source routed to a group is heard at its volume times the linear gain of the group
// and every group above it; -80 dB (or below) is silence.
//
//   mixer.setFloat("MusicVolume", -8);   // every source routed to "Music" gets quieter
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AudioMixer {
public:
    static constexpr float kSilentDb = -80;
    static constexpr float kMaxDb = 20;

    // The standard mixer: "Master" at a fixed 0 dB, with "Music" (level "MusicVolume") and
    // "Sounds" (level "SoundVolume") under it; both parameters start at 0 dB.
    AudioMixer();

    // 0 at or below -80 dB, 1 at 0 dB.
    static float dbToLinear(float dB);

    // Adds or resets a parameter.
    void exposeParameter(std::string name, float dB);
    // A group under `parent` (empty: at the top) whose level is `parameter` (empty: fixed 0 dB).
    // False (logged) for a taken name, an unknown parent or an unexposed parameter.
    bool addGroup(std::string name, std::string_view parent, std::string_view parameter);

    // Values are clamped to [-80, 20] dB. False (logged) for an unexposed name or a non-number.
    bool setFloat(std::string_view name, float dB);
    // False (and `dB` untouched) for an unexposed name.
    bool getFloat(std::string_view name, float& dB) const;

    bool hasGroup(std::string_view name) const { return groups_.count(name) > 0; }
    // The linear gain of a group through all its parents; none for an unknown group.
    std::optional<float> groupGain(std::string_view group) const;

private:
    struct Group {
        std::string parent;
        std::string parameter;
    };
    std::map<std::string, float, std::less<>> params_;
    std::map<std::string, Group, std::less<>> groups_;
};

}  // namespace engine
