#pragma once
// A runner script: one command a line, "#" starts a comment. Time moves only through "wait" and
// "frames", at 60 frames a second.
#include <optional>
#include <string>
#include <vector>

namespace runner {

struct Command {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

struct Script {
    std::vector<Command> commands;
    // Reads the whole text; on a bad line returns "line N: what is wrong".
    static std::optional<std::string> parse(const std::string& text, Script& out);
};

}  // namespace runner
