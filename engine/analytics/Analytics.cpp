/*
 * Takes in custom events, refuses those that break a limit, and passes the rest to the trace and,
 * when a folder is set, to a queue of finished JSON lines. customEvent() does this in one pass:
 * enabled(), check(), underRateLimit(), then the trace, then the queue. flush() empties the queue
 * by calling appendWhatFits() until nothing waits or a write fails. Lines leave the front of the
 * queue once their file has closed without error, or when a full queue needs space, so a failed
 * write can be tried again later.
 */
#include "engine/analytics/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/privacy/DataPrivacy.h"

namespace engine {

namespace {

// Well-formed UTF-8 without overlong forms, surrogates or values past U+10FFFF.
bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        // min is the smallest code point that needs this sequence length; a smaller result is an
        // overlong form. The bytes C0 AF decode to 0x2F, below 0x80, and are refused.
        unsigned min = 0, cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xe0) == 0xc0) {
            extra = 1, min = 0x80, cp = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2, min = 0x800, cp = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        // Checked before the loop so that s[i + k] stays in range: a two-byte lead at index 4 of a
        // 5-byte text gives 4 + 1 >= 5.
        if (i + extra >= s.size()) return false;  // cut short
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xc0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (n & 0x3f);
        }
        if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        i += extra + 1;
    }
    return true;
}

std::string utcText(std::chrono::system_clock::time_point t) {
    const std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm parts{};
    gmtime_r(&secs, &parts);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return buf;
}

// The events file for appending, readable by the user alone whatever made it; its size in size.
std::FILE* openPrivate(const std::filesystem::path& path, std::size_t& size) {
    // The mode given here applies only to a file this call creates, so the fchmod() below is what
    // narrows one that already exists.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    struct stat st;
    std::FILE* f = nullptr;
    if (::fchmod(fd, 0600) == 0 && ::fstat(fd, &st) == 0) f = ::fdopen(fd, "ab");
    // fdopen() takes over the descriptor only when it succeeds; after any failure it is still ours
    // to close.
    if (!f) {
        ::close(fd);
        return nullptr;
    }
    size = static_cast<std::size_t>(st.st_size);
    return f;
}

}  // namespace

const char* toString(AnalyticsResult result) {
    switch (result) {
        case AnalyticsResult::Ok:
            return "OK";
        case AnalyticsResult::NotInitialized:
            return "NotInitialized";
        case AnalyticsResult::AnalyticsDisabled:
            return "AnalyticsDisabled";
        case AnalyticsResult::TooManyItems:
            return "TooManyItems";
        case AnalyticsResult::SizeLimitReached:
            return "SizeLimitReached";
        case AnalyticsResult::TooManyRequests:
            return "TooManyRequests";
        case AnalyticsResult::InvalidData:
            return "InvalidData";
        case AnalyticsResult::UnsupportedPlatform:
            return "UnsupportedPlatform";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "InvalidData";
}

Analytics::~Analytics() { flush(); }

// Sizes are raw bytes, before JSON escaping adds any. With a 100-byte name and ten 100-byte keys,
// 1100 bytes are used and 900 remain for the values. Empty values pass, empty keys do not.
AnalyticsResult Analytics::check(std::string_view name,
                                 const std::map<std::string, std::string>& params) const {
    if (name.empty() || name.size() > kMaxNameBytes || !validUtf8(name))
        return AnalyticsResult::InvalidData;
    if (params.size() > kMaxParameters) return AnalyticsResult::TooManyItems;
    std::size_t bytes = name.size();
    for (const auto& [key, value] : params) {
        if (key.empty() || key.size() > kMaxNameBytes || !validUtf8(key) || !validUtf8(value))
            return AnalyticsResult::InvalidData;
        bytes += key.size() + value.size();
    }
    return bytes > kMaxEventBytes ? AnalyticsResult::SizeLimitReached : AnalyticsResult::Ok;
}

// A sliding window over real time, oldest entry first. Only accepted events are recorded, so
// refused ones do not prolong the wait: after 300 events at second 5, the next is accepted from
// second 65 on.
bool Analytics::underRateLimit() {
    const double now = engine_.realtimeSinceStartup();
    while (!recent_.empty() && recent_.front() <= now - 60.0) recent_.pop_front();
    if (recent_.size() >= static_cast<std::size_t>(kMaxEventsPerMinute)) return false;
    recent_.push_back(now);
    return true;
}

bool Analytics::enabled() const { return enabled_ && !engine_.room<DataPrivacy>().optOut(); }

AnalyticsResult Analytics::customEvent(std::string_view name,
                                       const std::map<std::string, std::string>& params) {
    if (!enabled()) return AnalyticsResult::AnalyticsDisabled;
    if (const AnalyticsResult r = check(name, params); r != AnalyticsResult::Ok) return r;
    // Comes last of the checks because it uses up a slot; an invalid event must not count against
    // the limit.
    if (!underRateLimit()) return AnalyticsResult::TooManyRequests;

    std::string object = "{";
    for (const auto& [key, value] : params) {
        // Past the first entry the text is longer than its opening brace, so a comma is due.
        if (object.size() > 1) object += ',';
        Trace::appendJsonString(object, key);
        object += ':';
        Trace::appendJsonString(object, value);
    }
    object += '}';
    engine_.trace().event("analytics").str("name", name).raw("params", object).end();

    if (folder_.empty()) return AnalyticsResult::Ok;
    if (queue_.size() >= kMaxQueued) queue_.pop_front();  // the oldest go first
    queue_.push_back(fileLine(name, object));
    // The result is ignored, since the event is already queued. After a failed write the queue
    // stays at or above kFlushEvery, so each further accepted event tries again.
    if (queue_.size() >= kFlushEvery) flush();
    return AnalyticsResult::Ok;
}

// The time is taken when the event is queued, not when it is written. paramsJson is inserted as it
// stands and must already be a complete JSON object.
std::string Analytics::fileLine(std::string_view name, const std::string& paramsJson) const {
    std::string line = "{\"time\":";
    Trace::appendJsonString(line, utcText(engine_.clock().now()));
    line += ",\"name\":";
    Trace::appendJsonString(line, name);
    line += ",\"params\":";
    line += paramsJson;
    line += '}';
    return line;
}

void Analytics::setDataFolder(std::filesystem::path folder) {
    // Lines queued so far go to the old folder first; those that cannot be written there stay
    // queued for the new one.
    if (folder != folder_) flush();
    folder_ = std::move(folder);
}

std::filesystem::path Analytics::filePath() const {
    return folder_.empty() ? std::filesystem::path() : folder_ / kFileName;
}

bool Analytics::flush() {
    if (queue_.empty() || folder_.empty()) return true;
    std::error_code ec;
    // The error code is not looked at: if the folder is missing, opening the file fails and
    // reports it.
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path path = filePath();
    bool ok = true;
    while (ok && !queue_.empty()) ok = appendWhatFits(path);
    if (!ok) {
        // One warning per run of failures; the next successful flush rearms it.
        if (!warnedWrite_) Log::warning("Analytics: cannot write " + path.string());
        warnedWrite_ = true;
        return false;
    }
    warnedWrite_ = false;
    return true;
}

// Appends queued lines while the file has room (an empty file takes at least one), then moves a
// full file aside for the lines still waiting.
bool Analytics::appendWhatFits(const std::filesystem::path& path) {
    std::size_t size = 0;
    std::FILE* f = openPrivate(path, size);
    if (!f) return false;
    std::size_t written = 0;
    bool ok = true;
    for (const std::string& line : queue_) {
        // The 1 is the newline. With the default limit of 1048576, a 75-byte line still fits at
        // size 1048500. Without the size > 0 test, a line longer than the limit would never be
        // written and flush() would rename empty files without end.
        if (size > 0 && size + line.size() + 1 > fileLimit_) break;
        ok = std::fwrite(line.data(), 1, line.size(), f) == line.size() &&
             std::fputc('\n', f) != EOF;
        if (!ok) break;
        size += line.size() + 1;
        ++written;
    }
    // What reached a file that closed cleanly is kept; the rest is tried again.
    if (std::fclose(f) != 0) return false;
    // written counts whole lines, so the lines before a failed one are dropped here and not
    // written twice.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(written));
    if (!ok) return false;
    if (queue_.empty()) return true;
    // Lines still waiting here mean the limit stopped the loop. After the rename, flush() calls
    // again and openPrivate() creates a new file.
    const std::filesystem::path old = path.string() + kOldFileSuffix;
    return ::rename(path.c_str(), old.c_str()) == 0;
}

}  // namespace engine
