/*
 * Keeps string, int and float settings in memory and stores them as one JSON file, replaced as a
 * whole on each save. Setters and deletions change values_ and raise dirty_; save() writes only
 * when that flag is up, and the destructor makes a last attempt. Entries whose form is not
 * understood travel in carried_ as JSON text and are written back. If the file exists but cannot
 * be read, unread_ blocks writing, and changes made meanwhile are remembered so that a later
 * load() can merge the file beneath them.
 */
#include "engine/storage/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using nlohmann::json;

std::string errnoText(int err) { return std::system_category().message(err); }

// The shortest text that reads back as the same float, independent of locale. Infinity and NaN
// also get a text, which the warning in setFloat relies on.
std::string floatText(float value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

enum class ReadResult { Ok, Missing, Failed };

// Appends the file to out and sets err unless the result is Ok. After Failed, out may hold part of
// the file and must not be used.
ReadResult readWhole(const std::filesystem::path& file, std::string& out, int& err) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        // Only ENOENT counts as missing. A permission or I/O error must stay distinct, or load()
        // would treat existing settings as absent and a later save would replace them.
        return err == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            out.append(buf, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // Taken before close, which may change errno.
            err = errno;
            ::close(fd);
            return ReadResult::Failed;
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

// One write may accept only part of the text, so the loop advances by what was taken. On false,
// errno still holds the cause for the caller.
bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Flushes the folder entry, which fsync on a file does not cover. errno is carried across close so
// the caller can report it.
bool syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}

// lstat does not follow links, so a dangling link counts as a taken name. Errors other than ENOENT
// count as taken too, which makes keepAside move on to the next number.
bool exists(const std::string& file) {
    struct stat st;
    return ::lstat(file.c_str(), &st) == 0 || errno != ENOENT;
}

// One stored value from its JSON form; false for any shape the file format does not have.
bool valueFromJson(const json& j, std::variant<std::string, int, float>& out) {
    if (j.is_string()) {
        out = j.get<std::string>();
        return true;
    }
    if (j.is_number_integer()) {  // signed or unsigned
        if (j.is_number_unsigned()) {
            // Read as unsigned because values above the int64_t maximum would wrap to negative
            // numbers.
            auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
            out = static_cast<int>(u);
            return true;
        }
        auto i = j.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(i);
        return true;
    }
    // Floats are stored as an object with the single key f, which keeps float 1 apart from int 1
    // after a reload. A bare 1.5 therefore is not accepted and ends up among the carried values.
    auto f = j.is_object() && j.size() == 1 ? j.find("f") : j.end();
    if (f != j.end() && f->is_number()) {
        double d = f->get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
        return true;
    }
    return false;
}

// Floats compare by bits so that -0 replacing 0 is a change worth saving.
bool sameValue(const std::variant<std::string, int, float>& a,
               const std::variant<std::string, int, float>& b) {
    // A change of type alone is a change: int 1 replaced by float 1 must be saved.
    if (a.index() != b.index()) return false;
    if (auto* fa = std::get_if<float>(&a))
        return std::signbit(*fa) == std::signbit(std::get<float>(b)) && *fa == std::get<float>(b);
    return a == b;
}

json valueToJson(const std::variant<std::string, int, float>& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<int>(&v)) return *i;
    // Widened exactly to double, so the float re-reads bit for bit.
    return json{{"f", static_cast<double>(std::get<float>(v))}};
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::openFile(const std::filesystem::path& folder) {
    auto store = std::make_unique<SettingsStore>();
    store->path_ = folder / kFileName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        // Keep going in memory; every save will fail and be logged.
        Log::error("settings: could not create folder " + folder.string() + ": " + ec.message());
        // load() is skipped here, but path_ is set, so later saves do try the disk.
        return store;
    }
    // A leftover from a save that was killed; the real file is whole either way.
    ::unlink((store->path_.string() + ".tmp").c_str());
    // The result is not needed: if the read failed, unread_ is set and save() tries again.
    store->load();
    return store;
}

SettingsStore::~SettingsStore() {
    try {
        if (dirty_) save();
    } catch (...) {
        // Nothing may escape a destructor; the log already has what failed.
    }
}

// The getters never convert. A key that is absent or holds another type gives the default, so
// getInt on a stored float returns def.
std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(def);
}

int SettingsStore::getInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* i = std::get_if<int>(&it->second)) return *i;
    return def;
}

float SettingsStore::getFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* f = std::get_if<float>(&it->second)) return *f;
    return def;
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    // put() moves its own copy into the map, while this one stays intact for the observer.
    std::string text(value);
    put(key, text, text);
}

void SettingsStore::setInt(std::string_view key, int value) {
    put(key, value, std::to_string(value));
}

void SettingsStore::setFloat(std::string_view key, float value) {
    // JSON has no form for infinity or NaN. The old value stays and the observer is not called.
    if (!std::isfinite(value)) {
        Log::warning("settings: refused non-finite value " + floatText(value) + " for key \"" +
                     std::string(key) + "\"");
        return;
    }
    put(key, value, floatText(value));
}

// Carried keys do not count, though they are still written to the file.
bool SettingsStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::deleteKey(std::string_view key) {
    forget(key);
    // The unread file may hold the key: the deletion must reach it once it is read.
    if (unread_) {
        // Also recorded when values_ never had the key, as only the file can tell whether it
        // exists.
        deletedWhileUnread_.emplace(key);
        dirty_ = true;
    }
    // Sent even if there was nothing to delete.
    notify(key, nullptr);
}

void SettingsStore::deleteAll() {
    Values old;
    // Emptied before the observer runs, so a callback sees the cleared store and may set new
    // values without disturbing the loop over old. Carried entries vanish without a notification.
    old.swap(values_);
    if (!old.empty() || !carried_.empty() || unread_) dirty_ = true;
    carried_.clear();
    // Stays set across further calls until a load succeeds; adopt() then ignores the file's
    // entries.
    clearedWhileUnread_ = clearedWhileUnread_ || unread_;
    for (const auto& [key, value] : old) notify(key, nullptr);
}

// Drops the key's value, readable or carried.
void SettingsStore::forget(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
    dropCarried(key);
}

void SettingsStore::dropCarried(std::string_view key) {
    if (auto it = carried_.find(key); it != carried_.end()) {
        carried_.erase(it);
        dirty_ = true;
    }
}

void SettingsStore::put(std::string_view key, Value value, const std::string& text) {
    // A key must not sit in both maps: writeFile() adds the carried entries last, so the old text
    // would overwrite the new value.
    dropCarried(key);
    // Setting a key again cancels its pending deletion. Its presence in values_ is then what
    // shields it from the file's value.
    if (unread_) deletedWhileUnread_.erase(std::string(key));
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        dirty_ = true;
    } else if (!sameValue(it->second, value)) {
        it->second = std::move(value);
        dirty_ = true;
    }
    // Runs for an unchanged value too, although that does not raise dirty_.
    notify(key, &text);
}

// A null text means the key was removed. The string belongs to the caller and is only promised for
// the length of the call.
void SettingsStore::notify(std::string_view key, const std::string* text) {
    if (observer_) observer_(key, text);
}

// Returns true when nothing is left to write, including when there was nothing to do. dirty_ drops
// only after writeFile() has fully succeeded, so a failed save is repeated by the next call.
bool SettingsStore::save() {
    // Never write over a file that is there but could not be read yet.
    if (unread_ && !load()) return !dirty_;
    if (!dirty_) return true;
    // Without a path the store lives in memory only; the flag is dropped and saveCount_ stays as
    // it is.
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    if (!writeFile()) return false;
    dirty_ = false;
    ++saveCount_;
    if (!lastFailure_.empty()) {
        Log::info("settings: saved " + path_.string() + " again");
        lastFailure_.clear();
    }
    return true;
}

// Encodes everything first, writes it to a temporary file in the same folder, then renames that
// over the real one. A crash thus leaves the old file or the new one, not a mixture.
bool SettingsStore::writeFile() {
    std::string text;
    try {
        json values = json::object();
        for (const auto& [key, value] : values_) values[key] = valueToJson(value);
        for (const auto& [key, carried] : carried_) values[key] = json::parse(carried);
        // Invalid UTF-8 in a string is written as U+FFFD rather than failing the save.
        text = json{{"version", version_}, {"values", std::move(values)}}.dump(
            -1, ' ', false, json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Log::error("settings: could not encode " + path_.string() + ": " + e.what());
        return false;
    }
    const std::filesystem::path tmp = path_.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return failSave(tmp, errno);
    // The data must reach the disk before the rename, or a power cut could leave the new name
    // pointing at incomplete content.
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    int err = errno;
    // close can report a late write error. It only counts if nothing failed earlier, so err keeps
    // the first cause.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return failSave(tmp, err);
    }
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        return failSave(path_, err);
    }
    // Until the folder is synced the rename itself may not survive a power cut; try again.
    if (!syncFolder(path_.parent_path())) return failSave(path_.parent_path(), errno);
    return true;
}

// The false result lets callers return this call directly.
bool SettingsStore::failSave(const std::filesystem::path& file, int err) {
    std::string text = "settings: could not save " + file.string() + ": " + errnoText(err);
    // A lasting fault would fail every frame; log each new cause once.
    if (text != lastFailure_) {
        Log::error(text);
        lastFailure_ = std::move(text);
    }
    return false;
}

// Returns false only if the file exists but cannot be read. A missing file and a corrupt one that
// has been dealt with both count as loaded, so saving may go on.
bool SettingsStore::load() {
    std::string text;
    int err = 0;
    switch (readWhole(path_, text, err)) {
        case ReadResult::Missing:
            break;
        case ReadResult::Failed: {
            std::string why = "settings: cannot read " + path_.string() + " for now (" +
                              errnoText(err) +
                              "); it is kept, the defaults apply until it can be read";
            if (why != lastReadFailure_) Log::warning(why);
            lastReadFailure_ = std::move(why);
            unread_ = true;
            return false;
        }
        case ReadResult::Ok: {
            // Parsed into a separate object so that a file found corrupt halfway leaves no entries
            // behind in the store.
            Document file;
            std::string why;
            if (parse(text, file, why))
                adopt(std::move(file));
            else
                keepAside(why);
            break;
        }
    }
    if (unread_) Log::info("settings: read " + path_.string() + " at last");
    // Reset only after adopt(), which needs both the cleared flag and the set of deleted keys to
    // decide what to take.
    unread_ = clearedWhileUnread_ = false;
    deletedWhileUnread_.clear();
    lastReadFailure_.clear();
    return true;
}

// Takes what the file holds, under what was set or deleted while it could not be read.
void SettingsStore::adopt(Document file) {
    // Taken over even if the entries are dropped below, so a file of a newer version keeps its
    // number when rewritten.
    version_ = file.version;
    if (file.version > kVersion)
        Log::warning("settings: " + path_.string() + " is of version " +
                     std::to_string(file.version) + ", newer than this build's; values it cannot " +
                     "read are kept as they are");
    if (!file.carried.empty()) {
        std::string keys;
        for (const auto& [key, text] : file.carried)
            keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
        Log::warning("settings: " + path_.string() + ": values this build cannot read are kept " +
                     "as they are (" + keys + ")");
    }
    if (clearedWhileUnread_) return;
    // Suppose the file holds a, b and c, and while it was unread a was set and b deleted: only c
    // is taken. These entries go straight into the maps, without notifying the observer.
    const auto untouched = [this](const std::string& key) {
        return !values_.contains(key) && !deletedWhileUnread_.contains(key);
    };
    for (auto& [key, value] : file.values)
        if (untouched(key)) values_.emplace(key, std::move(value));
    for (auto& [key, text] : file.carried)
        if (untouched(key)) carried_.emplace(key, std::move(text));
}

bool SettingsStore::parse(const std::string& text, Document& out, std::string& why) const {
    auto fail = [&why](std::string reason) {
        why = std::move(reason);
        return false;
    };
    try {
        std::string invalid;
        const std::optional<json> parsed = JsonReader::parse(text, invalid);
        if (!parsed) return fail(invalid);
        const json& doc = *parsed;
        if (!doc.is_object()) return fail("not a JSON object");
        auto version = doc.find("version");
        // Versions above kVersion are accepted as long as they fit an int; a lower one fails and
        // the file is set aside by keepAside().
        if (version == doc.end() || !version->is_number_integer() ||
            version->get<int64_t>() < kVersion ||
            version->get<int64_t>() > std::numeric_limits<int>::max())
            return fail("missing or unknown version");
        out.version = version->get<int>();
        auto values = doc.find("values");
        if (values == doc.end() || !values->is_object()) return fail("no values object");
        // An unreadable value does not fail the file. Its JSON text goes to carried, and
        // writeFile() parses it back on the next save.
        for (const auto& [key, j] : values->items()) {
            Value v;
            if (valueFromJson(j, v))
                out.values.emplace(key, std::move(v));
            else
                out.carried.emplace(key, j.dump());
        }
        return true;
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
}

// Renames the file to the first free numbered name: if .corrupt-1 and .corrupt-2 exist, it becomes
// .corrupt-3. Only one rename is tried, and the function returns whether or not it worked.
void SettingsStore::keepAside(const std::string& why) {
    const std::string file = path_.string();
    for (int n = 1; n <= 10000; ++n) {
        std::string aside = file + ".corrupt-" + std::to_string(n);
        // rename would silently replace an existing file, and with it an earlier kept copy.
        if (exists(aside)) continue;
        if (::rename(file.c_str(), aside.c_str()) == 0) {
            Log::error("settings: " + file + " is corrupt (" + why + "); kept as " + aside +
                       ", starting empty");
        } else {
            Log::error("settings: " + file + " is corrupt (" + why + ") and could not be kept as " +
                       aside + ": " + errnoText(errno) + "; starting empty");
        }
        return;
    }
    Log::error("settings: " + file + " is corrupt (" + why +
               "); no free name to keep it, starting empty");
}

}  // namespace engine
