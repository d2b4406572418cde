/*
 * Reads the command line into RunnerOptions in one pass, returning a message at the first argument
 * it cannot accept. Values are checked for form only; the scene, profile, script and trace names
 * are stored as given and nothing is opened. A repeated option overwrites the earlier value,
 * except for hosts and maker faults, which collect in order. Rules that join two options are
 * tested after the loop. On an error, the options read before it are already in out.
 */
#include "player/runner/RunnerOptions.h"

#include <charconv>
#include <cmath>

#include "engine/platform/ServiceHosts.h"
#include "player/runner/Profile.h"
#include "player/runner/Quoted.h"

namespace runner {

namespace {
// The whole text must be the number: from_chars skips no leading space and takes no plus sign, and
// the end test refuses leftovers such as "12px". Empty and overflowing texts come back as errors,
// and so does a minus sign for the unsigned seed.
template <class T>
bool number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}
bool fitsScreen(int side) { return side >= 1 && side <= kMaxScreenSide; }

// "none, refuse, stall, ..." in the order the service declares them.
std::string faultNames() {
    std::string names;
    // Counts on the kinds being numbered from 0 without gaps and on Huge being the last; a kind
    // declared after it would be missing from the message.
    for (int i = 0; i <= static_cast<int>(farmbook::tools::MakerFault::Huge); ++i)
        names +=
            (i ? ", " : "") + std::string(toString(static_cast<farmbook::tools::MakerFault>(i)));
    return names;
}

// PATH=KIND: a path of the maker service and the fault it answers with.
std::optional<std::string> readMakerFault(const std::string& v, RunnerOptions& out) {
    // Splits at the last equals sign, so the path may hold others: "/a?b=1=stall" gives the path
    // "/a?b=1" and the kind "stall".
    const size_t eq = v.rfind('=');
    farmbook::tools::MakerFault fault{};
    if (eq == std::string::npos || eq == 0 || v[0] != '/')
        return "--maker-fault: expected PATH=KIND with PATH from /, got " + inQuotes(v);
    if (!farmbook::tools::parseMakerFault(std::string_view(v).substr(eq + 1), fault))
        return "--maker-fault: KIND is one of " + faultNames() + ", got " +
               inQuotes(v.substr(eq + 1));
    out.makerFaults.emplace_back(v.substr(0, eq), fault);
    return std::nullopt;
}
}  // namespace

std::optional<std::string> parseArguments(const std::vector<std::string>& args,
                                          RunnerOptions& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--scene --screen" names a scene
        // "--screen". Moving i on keeps the loop from reading the value as an option. At the end
        // of the list it returns false, and the option falls through to the last branch, hence
        // "incomplete" in that message.
        auto value = [&](std::string& v) -> bool {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--scene" && value(v)) {
            out.scene = v;
        } else if (a == "--screen" && value(v)) {
            // Splits at the first x: "800x600x2" is refused because "600x2" is not a whole number.
            // The size is built apart and stored only when both sides fit.
            const size_t x = v.find('x');
            RunnerOptions::Size size;
            if (x == std::string::npos || !number(v.substr(0, x), size.width) ||
                !number(v.substr(x + 1), size.height) || !fitsScreen(size.width) ||
                !fitsScreen(size.height))
                return "--screen: expected WxH, whole pixels from 1 to " +
                       std::to_string(kMaxScreenSide) + ", got " + inQuotes(v);
            out.screen = size;
        } else if (a == "--dpi" && value(v)) {
            float dpi = 0;
            // from_chars also accepts "inf" and "nan" for a float, so finiteness needs its own
            // test.
            if (!number(v, dpi) || !std::isfinite(dpi) || dpi <= 0)
                return "--dpi: expected a positive number";
            out.dpi = dpi;
        } else if (a == "--seed" && value(v)) {
            if (!number(v, out.seed)) return "--seed: expected a whole number";
        } else if (a == "--profile" && value(v)) {
            out.profile = v;
        } else if (a == "--script" && value(v)) {
            out.script = v;
        } else if (a == "--trace" && value(v)) {
            out.trace = v;
        } else if (a == "--data" && value(v)) {
            out.dataDir = v;
        } else if (a == "--services" && value(v)) {
            if (v != "none" && v != "embedded" && v.rfind("http", 0) != 0)
                return "--services: expected none, embedded or an http(s) address";
            out.services = v;
        } else if (a == "--host" && value(v)) {
            std::string name, address, why;
            // The split serves only as a check; the list keeps the argument unsplit.
            if (!engine::ServiceHosts::splitArgument(v, name, address, why))
                return "--host: " + why;
            out.hosts.push_back(v);
        } else if (a == "--maker-fault" && value(v)) {
            if (auto bad = readMakerFault(v, out)) return bad;
        } else if (a == "--realtime") {
            out.realtime = true;
        } else {
            return "unknown or incomplete argument " + inQuotes(a);
        }
    }
    // Tested after the loop, so --maker-fault may come before or after --services.
    if (!out.makerFaults.empty() && out.services != "embedded")
        return "--maker-fault: the faults are the embedded maker service's; add --services "
               "embedded";
    return std::nullopt;
}

}  // namespace runner
