#pragma once
// Every sound clip the app may play, by resource path, with its length in seconds. A clip that is
// not listed does not exist.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class SoundManifest {
public:
    // {"clips": {"Sounds/General/plop": 0.4, ...}}; returns false (and logs) on bad content.
    bool parse(std::string_view json, std::string_view fileName);
    bool has(std::string_view path) const { return clips_.count(std::string(path)) > 0; }
    std::optional<float> length(std::string_view path) const;
    const std::unordered_map<std::string, float>& clips() const { return clips_; }
    void add(std::string path, float length) { clips_[std::move(path)] = length; }

private:
    std::unordered_map<std::string, float> clips_;
};

}  // namespace engine
