#pragma once
// The engine log: three levels, plain text; rich-text colour tags ("<color=green>...</color>")
// are passed through untouched. Lines go to stderr, to the trace, and to a capture in tests.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* toString(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    // Receives every line; one sink at a time (the engine's trace). Empty to remove.
    static void setSink(std::function<void(LogLevel, std::string_view)> sink);
    // Lines below this level are not printed to stderr (they still reach sink and capture).
    static void setEchoLevel(LogLevel level);
    static void setEcho(bool on);
};

// Collects the log lines written while it lives; tests assert on them.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    bool contains(LogLevel level, std::string_view fragment) const;
    int count(LogLevel level) const;
    void clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
    LogCapture* outer_;
};

}  // namespace engine
