#pragma once
// The trace: one JSON object per line for everything observable a run does, each with "t" (game
// time), "f" (frame) and "ev" (the kind). Tests read the lines; the runner writes them to a file.
//
//   trace.event("notify").str("name", n).strOrNull("sender", s).end();
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Trace {
public:
    class Line {
    public:
        Line& str(std::string_view key, std::string_view value);
        Line& strOrNull(std::string_view key, const std::string* value);
        Line& num(std::string_view key, double value);
        Line& nums(std::string_view key, std::initializer_list<double> values);  // an array
        Line& integer(std::string_view key, int64_t value);
        Line& boolean(std::string_view key, bool value);
        Line& raw(std::string_view key, std::string_view json);  // an already encoded value
        void end();

    private:
        friend class Trace;
        explicit Line(Trace* trace) : trace_(trace) {}
        void key(std::string_view k);
        Trace* trace_;  // null when tracing is off: every call is then a no-op
        std::string text_;
    };

    bool enabled() const { return keep_ || file_; }
    // Keeps lines in memory (tests).
    void setKeep(bool keep) { keep_ = keep; }
    // Also writes every line to this stream (not owned; null to stop).
    void setFile(std::FILE* file) { file_ = file; }
    void setNow(double time, uint64_t frame) {
        time_ = time;
        frame_ = frame;
    }

    Line event(std::string_view kind);
    const std::vector<std::string>& lines() const { return lines_; }
    // Lines of one kind, in order.
    std::vector<std::string> linesOf(std::string_view kind) const;
    void clear() { lines_.clear(); }

    static void appendJsonString(std::string& out, std::string_view s);

private:
    void write(std::string&& line);
    bool keep_ = false;
    std::FILE* file_ = nullptr;
    double time_ = 0;
    uint64_t frame_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace engine
