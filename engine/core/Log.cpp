/*
 * Sends each line to the innermost live capture, to stderr and to the sink, in that order. The
 * shared state sits in function-local statics, built on first use, so a static initializer
 * elsewhere can already log.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
std::function<void(LogLevel, std::string_view)>& sink() {
    static std::function<void(LogLevel, std::string_view)> s;
    return s;
}
LogCapture*& currentCapture() {
    static LogCapture* c = nullptr;
    return c;
}
LogLevel& echoLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
bool& echoOn() {
    static bool on = true;
    return on;
}
}  // namespace

const char* toString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::write(LogLevel level, std::string_view text) {
    // Only the innermost capture records the line; the captures outside it do not see it.
    if (LogCapture* c = currentCapture()) c->lines_.push_back({level, std::string(text)});
    // The echo switch and level affect stderr alone. The length is passed explicitly because a
    // string_view need not end in a null character.
    if (echoOn() && level >= echoLevel())
        std::fprintf(stderr, "[%s] %.*s\n", toString(level), static_cast<int>(text.size()),
                     text.data());
    if (sink()) sink()(level, text);
}

void Log::setSink(std::function<void(LogLevel, std::string_view)> s) { sink() = std::move(s); }
void Log::setEchoLevel(LogLevel level) { echoLevel() = level; }
void Log::setEcho(bool on) { echoOn() = on; }

// Captures form a stack through outer_, so they must be destroyed in reverse order of creation, as
// nested scopes do.
LogCapture::LogCapture() : outer_(currentCapture()) { currentCapture() = this; }
LogCapture::~LogCapture() { currentCapture() = outer_; }

bool LogCapture::contains(std::string_view fragment) const {
    // An empty fragment matches as soon as one line has been captured.
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::contains(LogLevel level, std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_) n += l.level == level;
    return n;
}

}  // namespace engine
