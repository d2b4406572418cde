/*
 * Keeps two tables, parameters in decibels and groups that refer to a parent and a parameter by
 * name. Gains are not stored: groupGain() looks the levels up on each call, so a setFloat() shows
 * in the next result. Decibels become linear factors only there, through dbToLinear().
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioMixer::AudioMixer() {
    // Parameters come before the groups that name them, and "Master" before its children, because
    // addGroup() refuses unknown names.
    exposeParameter("MusicVolume", 0);
    exposeParameter("SoundVolume", 0);
    addGroup("Master", "", "");
    addGroup("Music", "Master", "MusicVolume");
    addGroup("Sounds", "Master", "SoundVolume");
}

float AudioMixer::dbToLinear(float dB) {
    if (!(dB > kSilentDb)) return 0;  // NaN reads as silent too
    // Twenty decibels are a factor of ten: -20 gives 0.1 and the maximum of 20 gives 10.
    return std::pow(10.f, dB / 20.f);
}

void AudioMixer::exposeParameter(std::string name, float dB) {
    // A value that is not finite becomes 0 dB here, whereas setFloat() refuses it and keeps the
    // old level.
    params_[std::move(name)] = std::isfinite(dB) ? std::clamp(dB, kSilentDb, kMaxDb) : 0.f;
}

bool AudioMixer::addGroup(std::string name, std::string_view parent, std::string_view parameter) {
    std::string why;
    if (name.empty() || hasGroup(name))
        why = "the name is empty or taken";
    else if (!parent.empty() && !hasGroup(parent))
        why = "unknown parent group \"" + std::string(parent) + "\"";
    else if (!parameter.empty() && !params_.count(parameter))
        why = "unknown parameter \"" + std::string(parameter) + "\"";
    if (!why.empty()) {
        Log::warning("audio mixer: group \"" + name + "\" not added: " + why);
        return false;
    }
    // Parents must exist first, so the groups form a tree and a walk up always ends.
    groups_[std::move(name)] = Group{std::string(parent), std::string(parameter)};
    return true;
}

bool AudioMixer::setFloat(std::string_view name, float dB) {
    auto it = params_.find(name);
    if (it == params_.end() || !std::isfinite(dB)) {
        Log::warning("audio mixer: cannot set \"" + std::string(name) + "\"" +
                     (it == params_.end() ? ": not an exposed parameter" : ": not a number"));
        return false;
    }
    it->second = std::clamp(dB, kSilentDb, kMaxDb);
    return true;
}

bool AudioMixer::getFloat(std::string_view name, float& dB) const {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    dB = it->second;
    return true;
}

std::optional<float> AudioMixer::groupGain(std::string_view group) const {
    auto it = groups_.find(group);
    if (it == groups_.end()) return std::nullopt;
    // Multiplies linear factors from the group up to the top; a group without a parameter leaves
    // the gain as it is. "Music" at -20 dB under the fixed "Master" gives 0.1.
    float gain = 1;
    while (it != groups_.end()) {
        if (!it->second.parameter.empty()) {
            auto p = params_.find(it->second.parameter);
            gain *= dbToLinear(p == params_.end() ? 0.f : p->second);
        }
        it = it->second.parent.empty() ? groups_.end() : groups_.find(it->second.parent);
    }
    return gain;
}

}  // namespace engine
