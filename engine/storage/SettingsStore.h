#pragma once
// Stored key-value settings: each key holds one string, int or float.
//
// File format (one JSON document, written whole):
//   {"version":1,"values":{"isMusicOn":"on","MusicVolume":-8,"zoom":{"f":1.5}}}
// Strings are JSON strings, ints JSON integers, and floats are tagged objects {"f":number}, so a
// float such as 2.0 never re-reads as an int whatever the number formatting.
//
// Reading is careful not to lose what the user set:
// - A value of a shape this build does not know (a bool, an int beyond int range, a newer kind)
//   reads as missing and is written back unchanged until the key is set or deleted. A newer
//   version number is read the same way and kept.
// - A file that cannot be opened or read for now (too many open files, an I/O error, no
//   permission) is left alone: the store runs on the defaults and what is set meanwhile, tries
//   again at every save, and writes nothing until the file has been read; then what was set or
//   deleted meanwhile goes over what the file held.
// - Only a file read whole that is not such a document (bad JSON, not an object, no values, no
//   or an older version) is corrupt: it is kept aside as "settings.json.corrupt-N" (the first
//   free N, never overwriting an earlier copy) and the store starts empty.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SettingsStore {
public:
    // Called after every set/delete with the key and the value as text (decimal ints, shortest
    // round-trip floats, strings as they are); null text for a delete.
    using WriteObserver = std::function<void(std::string_view key, const std::string* valueText)>;

    static constexpr const char* kFileName = "settings.json";
    static constexpr int kVersion = 1;

    // An in-memory store: nothing is read or written (tests, headless runs).
    SettingsStore() = default;
    // A store kept in `folder`/settings.json; the folder is created when missing.
    static std::unique_ptr<SettingsStore> openFile(const std::filesystem::path& folder);

    // Saves pending writes of a file-backed store.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A missing key, or one holding another type, reads as the default.
    std::string getString(std::string_view key, std::string_view def = "") const;
    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0.f) const;

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    // Non-finite values cannot be stored in the file: they are refused and logged.
    void setFloat(std::string_view key, float value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Saves now if anything changed since the last save; false when the save failed.
    bool save();
    // The end of a frame: the frame's writes are saved.
    bool endFrame() { return save(); }

    void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

    // The settings file (empty for an in-memory store).
    const std::filesystem::path& path() const { return path_; }
    // Successful writes of the file so far.
    int saveCount() const { return saveCount_; }
    // Changes not yet saved.
    bool dirty() const { return dirty_; }
    // The file exists but could not be read yet.
    bool waitingToRead() const { return unread_; }

private:
    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;

    void put(std::string_view key, Value value, const std::string& text);
    void notify(std::string_view key, const std::string* text);

    struct Document {
        int version = kVersion;
        Values values;
        std::map<std::string, std::string, std::less<>> carried;  // JSON text by key
    };
    // True once the file was read (or found missing or corrupt).
    bool load();
    bool parse(const std::string& text, Document& out, std::string& why) const;
    void adopt(Document file);
    void keepAside(const std::string& why);
    bool writeFile();
    bool failSave(const std::filesystem::path& file, int err);
    void forget(std::string_view key);
    void dropCarried(std::string_view key);

    Values values_;
    // Values this build cannot read, written back as they were; the file's version with them.
    std::map<std::string, std::string, std::less<>> carried_;
    int version_ = kVersion;
    // While the file could not be read: the keys deleted meanwhile, or everything.
    bool unread_ = false;
    std::set<std::string, std::less<>> deletedWhileUnread_;
    bool clearedWhileUnread_ = false;
    std::string lastReadFailure_;

    WriteObserver observer_;
    std::filesystem::path path_;
    bool dirty_ = false;
    int saveCount_ = 0;
    std::string lastFailure_;  // the logged text of the current run of failed saves
};

}  // namespace engine
