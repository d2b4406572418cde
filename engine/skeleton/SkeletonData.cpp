/*
 * Turns skeleton JSON into a SkeletonData and answers lookups on the result. loadFile reads the
 * bytes and hands them to SkeletonData::parse, which lets a SkeletonDataParser fill a local object
 * and returns it only if every section passed. Animations come first because the mix and start
 * sections refer to them by name. The lookups rest on two sorted vectors, byName_ and mixes_,
 * which must keep the order their binary searches expect.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

// Validates as it fills, stopping at the first problem so the message points at one thing.
class SkeletonDataParser {
public:
    // Keeps a view of the file name and a reference to the output, so both must outlive the
    // parser.
    SkeletonDataParser(std::string_view fileName, SkeletonData& out) : file_(fileName), out_(out) {}

    const std::string& error() const { return error_; }

    bool parse(std::string_view text) {
        std::string why;
        const std::optional<json> parsed = JsonReader::parse(text, why);
        if (!parsed) return fail(why);
        const json& root = *parsed;
        if (!root.is_object()) return fail("the top level must be an object");
        if (!requireName(root, "", out_.name_)) return false;
        // The order matters: mix and start resolve animation names through byName_, which
        // animations() builds, and start checks its skin against the list skins() fills. The &&
        // chain stops at the first section that fails, so error_ holds that section's message.
        return animations(root) && skins(root) && mix(root) && start(root);
    }

private:
    bool fail(const std::string& what) {
        error_ = std::string(file_) + ": " + what;
        return false;
    }

    // Guards the narrowing casts below, since converting a double beyond float's range is
    // undefined. 1e39 is a finite double but exceeds the float maximum of about 3.4e38, so it is
    // refused.
    static bool fitsFloat(double v) {
        return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
    }

    static std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

    bool requireName(const json& obj, const std::string& where, std::string& out) {
        auto it = obj.find("name");
        if (it == obj.end()) return fail(where + "\"name\" is missing");
        if (!it->is_string()) return fail(where + "\"name\" must be a string");
        out = it->get<std::string>();
        if (out.empty()) return fail(where + "\"name\" must not be empty");
        return true;
    }

    // Reads an optional finite number >= 0 (JSON numbers that overflow arrive as infinity).
    bool seconds(const json& obj, const char* key, const std::string& where, float& out,
                 bool required) {
        auto it = obj.find(key);
        // An absent optional key leaves out untouched, so the caller's default stands.
        if (it == obj.end()) return required ? fail(where + quoted(key) + " is missing") : true;
        if (!it->is_number()) return fail(where + quoted(key) + " must be a number");
        double v = it->get<double>();
        if (!fitsFloat(v) || v < 0)
            return fail(where + quoted(key) + " must be a number >= 0 (got " + it->dump() + ")");
        out = static_cast<float>(v);
        return true;
    }

    bool animations(const json& root) {
        auto it = root.find("animations");
        if (it == root.end()) return fail("\"animations\" is missing");
        if (!it->is_array()) return fail("\"animations\" must be an array");
        auto& list = out_.animations_;
        list.reserve(it->size());
        for (size_t i = 0; i < it->size(); ++i) {
            const json& a = (*it)[i];
            std::string where = "animations[" + std::to_string(i) + "]: ";
            if (!a.is_object()) return fail(where + "must be an object");
            SkeletonData::Animation anim;
            // Index and position agree because a bad entry ends the whole parse instead of being
            // skipped.
            anim.index = static_cast<int>(i);
            if (!requireName(a, where, anim.name)) return false;
            where = "animation " + quoted(anim.name) + ": ";
            if (!seconds(a, "duration", where, anim.duration, true)) return false;
            if (!events(a, where, anim)) return false;
            list.push_back(std::move(anim));
        }
        // Needs the finished list. It also serves the duplicate check: sorting by name puts equal
        // names side by side, so comparing neighbours is enough. For run, idle, run the sorted
        // names are idle, run, run, and the last two match.
        out_.buildIndex();
        const auto& byName = out_.byName_;
        for (size_t i = 1; i < byName.size(); ++i)
            if (list[byName[i - 1]].name == list[byName[i]].name)
                return fail("animation " + quoted(list[byName[i]].name) + ": duplicate name");
        return true;
    }

    bool events(const json& a, const std::string& where, SkeletonData::Animation& anim) {
        auto it = a.find("events");
        if (it == a.end()) return true;
        if (!it->is_array()) return fail(where + "\"events\" must be an array");
        for (size_t i = 0; i < it->size(); ++i) {
            const json& e = (*it)[i];
            std::string at = where + "events[" + std::to_string(i) + "]: ";
            if (!e.is_object()) return fail(at + "must be an object");
            SkeletonData::Event ev;
            if (!requireName(e, at, ev.name) || !seconds(e, "time", at, ev.time, true))
                return false;
            // An event exactly at the duration is accepted. The duration has to be read before the
            // events for this test to mean anything.
            if (ev.time > anim.duration)
                return fail(at + "\"time\" lies after the animation's duration");
            if (!payload(e, at, ev)) return false;
            anim.events.push_back(std::move(ev));
        }
        // The file may list events in any order; those sharing a time keep their file order.
        std::stable_sort(anim.events.begin(), anim.events.end(),
                         [](const auto& x, const auto& y) { return x.time < y.time; });
        return true;
    }

    bool payload(const json& e, const std::string& at, SkeletonData::Event& ev) {
        if (auto it = e.find("int"); it != e.end()) {
            if (!it->is_number_integer()) return fail(at + "\"int\" must be an integer");
            constexpr long long lo = std::numeric_limits<int>::min();
            constexpr long long hi = std::numeric_limits<int>::max();
            // Unsigned values are compared as unsigned first, because a huge one read as long long
            // would wrap: 18446744073709551615 would turn into -1 and pass the range test.
            bool inRange =
                it->is_number_unsigned()
                    ? it->get<unsigned long long>() <= static_cast<unsigned long long>(hi)
                    : it->get<long long>() >= lo && it->get<long long>() <= hi;
            if (!inRange) return fail(at + "\"int\" is out of range");
            ev.intValue = static_cast<int>(it->get<long long>());
        }
        if (auto it = e.find("float"); it != e.end()) {
            if (!it->is_number() || !fitsFloat(it->get<double>()))
                return fail(at + "\"float\" must be a finite number");
            ev.floatValue = static_cast<float>(it->get<double>());
        }
        if (auto it = e.find("string"); it != e.end()) {
            if (!it->is_string()) return fail(at + "\"string\" must be a string");
            ev.stringValue = it->get<std::string>();
        }
        return true;
    }

    bool skins(const json& root) {
        auto it = root.find("skins");
        if (it == root.end()) return true;
        if (!it->is_array()) return fail("\"skins\" must be an array of names");
        for (size_t i = 0; i < it->size(); ++i) {
            const json& s = (*it)[i];
            std::string where = "skins[" + std::to_string(i) + "]: ";
            if (!s.is_string() || s.get_ref<const std::string&>().empty())
                return fail(where + "must be a non-empty string");
            const auto& name = s.get_ref<const std::string&>();
            // Looks only at the skins accepted so far, so the message names the later of two equal
            // entries.
            if (out_.skinIndex(name) >= 0) return fail(where + "duplicate skin " + quoted(name));
            out_.skins_.push_back(name);
        }
        return true;
    }

    // Turns an animation name into its catalogue index. On an unknown name out is left at -1 and
    // the parse fails, so no stored mix pair carries a negative index.
    bool animationRef(const json& obj, const char* key, const std::string& where, int& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return fail(where + quoted(key) + " is missing");
        if (!it->is_string()) return fail(where + quoted(key) + " must be an animation name");
        out = out_.animationIndex(it->get_ref<const std::string&>());
        if (out < 0) return fail(where + "unknown animation " + it->dump());
        return true;
    }

    bool mix(const json& root) {
        auto it = root.find("mix");
        if (it == root.end()) return true;
        if (!it->is_object()) return fail("\"mix\" must be an object");
        if (!seconds(*it, "default", "mix: ", out_.defaultMix_, false)) return false;
        auto pairs = it->find("pairs");
        if (pairs == it->end()) return true;
        if (!pairs->is_array()) return fail("mix: \"pairs\" must be an array");
        for (size_t i = 0; i < pairs->size(); ++i) {
            const json& p = (*pairs)[i];
            std::string where = "mix.pairs[" + std::to_string(i) + "]: ";
            if (!p.is_object()) return fail(where + "must be an object");
            SkeletonData::MixPair pair{};
            if (!animationRef(p, "from", where, pair.from) ||
                !animationRef(p, "to", where, pair.to) ||
                !seconds(p, "duration", where, pair.duration, true))
                return false;
            // Direction counts: idle to run and run to idle are two pairs, and only the same from
            // and to together clash. The scan covers the whole list because sorting happens after
            // the loop.
            for (const auto& other : out_.mixes_)
                if (other.from == pair.from && other.to == pair.to)
                    return fail(where + "duplicate pair");
            out_.mixes_.push_back(pair);
        }
        // Must stay the same order as the comparison in mixDuration, or its binary search would
        // miss pairs.
        std::sort(out_.mixes_.begin(), out_.mixes_.end(), [](const auto& x, const auto& y) {
            return x.from != y.from ? x.from < y.from : x.to < y.to;
        });
        return true;
    }

    bool start(const json& root) {
        auto it = root.find("start");
        if (it == root.end()) return true;
        if (!it->is_object()) return fail("\"start\" must be an object");
        // Filled locally and stored at the end. A start object that omits keys still sets start_,
        // with the struct's defaults for what is absent; without a start object start_ stays
        // empty.
        SkeletonData::Start s;
        if (auto a = it->find("animation"); a != it->end()) {
            // The index is thrown away; the call is made only to check that the name exists, as
            // Start keeps the name itself.
            int index = -1;
            if (!animationRef(*it, "animation", "start: ", index)) return false;
            s.animation = a->get<std::string>();
        }
        if (auto l = it->find("loop"); l != it->end()) {
            if (!l->is_boolean()) return fail("start: \"loop\" must be true or false");
            s.loop = l->get<bool>();
        }
        if (auto k = it->find("skin"); k != it->end()) {
            if (!k->is_string()) return fail("start: \"skin\" must be a skin name");
            s.skin = k->get<std::string>();
            if (out_.skinIndex(s.skin) < 0) return fail("start: unknown skin " + k->dump());
        }
        out_.start_ = std::move(s);
        return true;
    }

    std::string_view file_;
    SkeletonData& out_;
    std::string error_;
};

// A failed parse discards the half-filled local object, so callers see a complete skeleton or
// nothing. Inside this function json is the text parameter, which hides the alias of the same
// name.
std::optional<SkeletonData> SkeletonData::parse(std::string_view json, std::string_view fileName,
                                                std::string* error) {
    try {
        SkeletonData data;
        SkeletonDataParser parser(fileName, data);
        if (parser.parse(json)) return data;
        if (error) *error = parser.error();
    } catch (const std::exception& e) {
        // Only memory exhaustion or a library surprise gets here; still report, never throw.
        if (error) *error = std::string(fileName) + ": could not be read (" + e.what() + ")";
    }
    return std::nullopt;
}

std::optional<SkeletonData> SkeletonData::loadFile(const std::filesystem::path& path,
                                                   std::string* error) {
    // Collected even when the caller passes no error pointer, because the log line needs it.
    std::string message;
    std::optional<SkeletonData> data;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        message = path.string() + ": cannot open the skeleton file";
    } else {
        std::ostringstream text;
        text << in.rdbuf();
        data = parse(text.str(), path.string(), &message);
    }
    if (!data) {
        Log::error(message);
        if (error) *error = message;
    }
    return data;
}

// Fills byName_ with 0, 1, 2 and so on, then sorts those numbers by the names they refer to. For
// walk, idle, run the result is 1, 2, 0. Storing indices rather than pointers keeps the table
// valid when the object is moved or copied. It must run again if animations_ changes.
void SkeletonData::buildIndex() {
    byName_.resize(animations_.size());
    for (size_t i = 0; i < byName_.size(); ++i) byName_[i] = static_cast<int>(i);
    std::sort(byName_.begin(), byName_.end(),
              [this](int a, int b) { return animations_[a].name < animations_[b].name; });
}

// The search gives the first name not less than the one asked for, which need not be equal: among
// idle, run, walk a search for jump lands on run. Hence the comparison before the index is
// returned.
int SkeletonData::animationIndex(std::string_view name) const {
    auto it =
        std::lower_bound(byName_.begin(), byName_.end(), name,
                         [this](int i, std::string_view n) { return animations_[i].name < n; });
    if (it == byName_.end() || animations_[*it].name != name) return -1;
    return *it;
}

// The pointer refers to an element of animations_, so it is good only as long as that element
// exists.
const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    int i = animationIndex(name);
    return i < 0 ? nullptr : &animations_[i];
}

// A plain scan in file order, which also lets the parser call it while the list is still growing.
int SkeletonData::skinIndex(std::string_view name) const {
    for (size_t i = 0; i < skins_.size(); ++i)
        if (skins_[i] == name) return static_cast<int>(i);
    return -1;
}

// Both animations must come from this catalogue, since only their indices are compared. With pairs
// (0,1), (0,2), (2,0), the key (0,2) finds its own entry, while (1,0) lands on (2,0), does not
// match and gets defaultMix_.
float SkeletonData::mixDuration(const Animation& from, const Animation& to) const {
    auto it =
        std::lower_bound(mixes_.begin(), mixes_.end(), std::pair{from.index, to.index},
                         [](const MixPair& m, std::pair<int, int> key) {
                             return m.from != key.first ? m.from < key.first : m.to < key.second;
                         });
    if (it != mixes_.end() && it->from == from.index && it->to == to.index) return it->duration;
    return defaultMix_;
}

// An unknown name on either side is no error here; it gives the default time.
float SkeletonData::mixDuration(std::string_view from, std::string_view to) const {
    const Animation* a = findAnimation(from);
    const Animation* b = findAnimation(to);
    return a && b ? mixDuration(*a, *b) : defaultMix_;
}

}  // namespace engine
