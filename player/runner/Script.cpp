#include "player/runner/Script.h"

#include <cstdlib>
#include <sstream>

namespace runner {

namespace {
struct Verb {
    const char* name;
    const char* shape;  // one letter per argument: n number, w word, t rest of the line
};
constexpr Verb kVerbs[] = {
    {"wait", "n"}, {"frames", "n"}, {"set", "wt"}, {"seti", "wn"},
};

bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size();
}
}  // namespace

std::optional<std::string> Script::parse(const std::string& text, Script& out) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        Command c;
        c.line = lineNo;
        if (!(words >> c.verb)) continue;
        const Verb* verb = nullptr;
        for (const Verb& v : kVerbs)
            if (c.verb == v.name) verb = &v;
        const std::string where = "line " + std::to_string(lineNo) + ": ";
        if (!verb) return where + "unknown command \"" + c.verb + "\"";
        for (const char* s = verb->shape; *s; ++s) {
            std::string arg;
            if (*s == 't') {
                std::getline(words >> std::ws, arg);
                while (!arg.empty() && (arg.back() == ' ' || arg.back() == '\r')) arg.pop_back();
            } else {
                words >> arg;
            }
            if (arg.empty()) return where + c.verb + ": missing argument";
            if (*s == 'n' && !isNumber(arg)) return where + c.verb + ": \"" + arg + "\" is not a number";
            c.args.push_back(arg);
        }
        std::string extra;
        if (words >> extra) return where + c.verb + ": unexpected \"" + extra + "\"";
        out.commands.push_back(std::move(c));
    }
    return std::nullopt;
}

}  // namespace runner
