/*
 * Builds each trace line as text inside a Line and hands it over when end() is called. event()
 * opens the object with the time and frame last given to setNow, each field call appends a comma,
 * a key and a value, and end() closes the brace and passes the text to write(). A Line that is not
 * ended leaves nothing in the file or in memory. Whether a line records is settled once, in
 * event(); later calls test only the Line's own pointer.
 */
#include "engine/core/Trace.h"

#include <cinttypes>
#include <cmath>

namespace engine {

namespace {
// JSON has no NaN or infinity, so those become null. Six significant digits are kept: 1234567
// comes out as 1.23457e+06.
void appendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    out += buf;
}
}  // namespace

void Trace::appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    // Unsigned, so that UTF-8 bytes from 0x80 up are copied as they are; as negative chars they
    // would pass the c < 0x20 test.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

Trace::Line Trace::event(std::string_view kind) {
    Line line(enabled() ? this : nullptr);
    if (!line.trace_) return line;
    line.text_.reserve(128);
    line.text_ = "{\"t\":";
    appendNumber(line.text_, time_);
    line.text_ += ",\"f\":";
    line.text_ += std::to_string(frame_);
    line.text_ += ",\"ev\":";
    appendJsonString(line.text_, kind);
    return line;
}

void Trace::Line::key(std::string_view k) {
    text_ += ',';
    appendJsonString(text_, k);
    text_ += ':';
}

Trace::Line& Trace::Line::str(std::string_view k, std::string_view v) {
    if (!trace_) return *this;
    key(k);
    appendJsonString(text_, v);
    return *this;
}

Trace::Line& Trace::Line::strOrNull(std::string_view k, const std::string* v) {
    if (!trace_) return *this;
    if (v) return str(k, *v);
    key(k);
    text_ += "null";
    return *this;
}

Trace::Line& Trace::Line::num(std::string_view k, double v) {
    if (!trace_) return *this;
    key(k);
    appendNumber(text_, v);
    return *this;
}

Trace::Line& Trace::Line::nums(std::string_view k, std::initializer_list<double> values) {
    if (!trace_) return *this;
    key(k);
    text_ += '[';
    for (double v : values) {
        // A number never ends in '[', so only the first value goes without a comma: {1, 2} gives
        // [1,2].
        if (text_.back() != '[') text_ += ',';
        appendNumber(text_, v);
    }
    text_ += ']';
    return *this;
}

Trace::Line& Trace::Line::integer(std::string_view k, int64_t v) {
    if (!trace_) return *this;
    key(k);
    text_ += std::to_string(v);
    return *this;
}

Trace::Line& Trace::Line::boolean(std::string_view k, bool v) {
    if (!trace_) return *this;
    key(k);
    text_ += v ? "true" : "false";
    return *this;
}

Trace::Line& Trace::Line::raw(std::string_view k, std::string_view json) {
    if (!trace_) return *this;
    key(k);
    text_ += json;
    return *this;
}

void Trace::Line::end() {
    if (!trace_) return;
    text_ += '}';
    trace_->write(std::move(text_));
    // The Line is now spent: a second end() or a late field call does nothing.
    trace_ = nullptr;
}

void Trace::write(std::string&& line) {
    // The file comes first because keeping the line moves its text away.
    if (file_) {
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fputc('\n', file_);
    }
    if (keep_) lines_.push_back(std::move(line));
}

std::vector<std::string> Trace::linesOf(std::string_view kind) const {
    // The needle holds the closing quote, so "notify" does not match "notifyAll".
    std::string needle = ",\"ev\":";
    appendJsonString(needle, kind);
    std::vector<std::string> out;
    for (const auto& l : lines_)
        if (l.find(needle) != std::string::npos) out.push_back(l);
    return out;
}

}  // namespace engine
