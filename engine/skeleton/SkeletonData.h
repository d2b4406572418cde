#pragma once
// The shared, read-only description of one skeleton: its animation catalogue (fixed order), its
// skins (fixed order), crossfade times and the pose it starts with. Loaded from JSON; the format
// is documented in content/skeletons/README.md.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonData {
public:
    // A keyed timeline event; the payload fields keep their defaults when the file omits them.
    struct Event {
        std::string name;
        float time = 0;  // seconds from the start of a pass, 0..duration
        int intValue = 0;
        float floatValue = 0;
        std::string stringValue;
    };

    struct Animation {
        std::string name;
        float duration = 0;         // seconds, >= 0
        std::vector<Event> events;  // sorted by time (stable for equal times)
        int index = 0;              // position in the catalogue
    };

    // What the skeleton plays and wears before anyone asks for something else.
    struct Start {
        std::string animation;  // empty: nothing plays
        bool loop = true;
        std::string skin;  // empty: the first skin
    };

    // Never throws. On failure returns nothing and sets *error (when given) to one line that
    // names the file and what is wrong.
    static std::optional<SkeletonData> parse(std::string_view json, std::string_view fileName,
                                             std::string* error);
    // Reads and parses a file; failures are also logged as errors.
    static std::optional<SkeletonData> loadFile(const std::filesystem::path& path,
                                                std::string* error = nullptr);

    const std::string& name() const { return name_; }

    const std::vector<Animation>& animations() const { return animations_; }
    const Animation* findAnimation(std::string_view name) const;
    int animationIndex(std::string_view name) const;  // -1 when missing

    const std::vector<std::string>& skins() const { return skins_; }
    int skinIndex(std::string_view name) const;  // -1 when missing

    float defaultMix() const { return defaultMix_; }
    // Crossfade time from one animation to the next: the pair's own time, else the default.
    float mixDuration(const Animation& from, const Animation& to) const;
    float mixDuration(std::string_view from, std::string_view to) const;

    const std::optional<Start>& start() const { return start_; }

private:
    friend class SkeletonDataParser;

    struct MixPair {
        int from;
        int to;
        float duration;
    };

    void buildIndex();

    std::string name_;
    std::vector<Animation> animations_;
    std::vector<int> byName_;  // catalogue indices sorted by name, for binary search
    std::vector<std::string> skins_;
    float defaultMix_ = 0;
    std::vector<MixPair> mixes_;  // sorted by (from, to)
    std::optional<Start> start_;
};

}  // namespace engine
