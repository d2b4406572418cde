/*
 * Checks SettingsStore as a typed key-value store, first purely in memory and then backed by a
 * settings.json inside a folder. The file tests run on a fixture with a temporary folder of its
 * own; they put text there by hand or through one store, then read the raw file or open a second
 * store on it to see what reached the disk. Fault tests break the filesystem, check that the
 * values in memory and the bytes on disk survive, and in two of them mend it and expect the same
 * store to catch up. A LogCapture is created before the step whose messages matter, so its counts
 * start there.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;

namespace {

// Reads the raw bytes, so comparisons see exactly what is on disk. A file that cannot be opened
// gives an empty string, the same result as an empty file.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the whole content. The stream closes on return, so the text is in the file before the
// caller opens a store on it.
void writeText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Stream formatting drops trailing zeros: 1.5f becomes "1.5" and 9.f becomes "9", where
// std::to_string would give "1.500000" and "9.000000".
std::string floatStr(float f) {
    std::ostringstream os;
    os << f;
    return os.str();
}

class SettingsStoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and tmpl
        // holds the real folder name afterwards.
        std::string tmpl = (fs::temp_directory_path() / "farmbook-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path file() const { return dir_ / "settings.json"; }

    fs::path dir_;
};

TEST(SettingsStore, TypedReadsFallBackToTheDefault) {
    SettingsStore s;
    s.setString("s", "on");
    s.setString("empty", "");
    s.setInt("i", -8);
    s.setFloat("f", 1.5f);

    // Each reader turns its result into text, so string, int and float reads can share one table
    // and one comparison.
    struct Case {
        const char* what;
        std::function<std::string(const SettingsStore&)> read;
        std::string expected;
    };
    // No read converts between types: "i" holds -8, yet getFloat("i", 9.f) gives 9, and "f" holds
    // 1.5, yet getInt("f", 5) gives 5. A stored empty string still counts as present and wins over
    // the default.
    const std::vector<Case> cases = {
        {"string", [](auto& st) { return st.getString("s", "d"); }, "on"},
        {"empty string beats the default", [](auto& st) { return st.getString("empty", "d"); }, ""},
        {"missing string", [](auto& st) { return st.getString("nope", "d"); }, "d"},
        {"missing string, no default", [](auto& st) { return st.getString("nope"); }, ""},
        {"int read as string", [](auto& st) { return st.getString("i", "d"); }, "d"},
        {"int", [](auto& st) { return std::to_string(st.getInt("i", 5)); }, "-8"},
        {"missing int", [](auto& st) { return std::to_string(st.getInt("nope", 5)); }, "5"},
        {"missing int, no default", [](auto& st) { return std::to_string(st.getInt("nope")); },
         "0"},
        {"string read as int", [](auto& st) { return std::to_string(st.getInt("s", 5)); }, "5"},
        {"float read as int", [](auto& st) { return std::to_string(st.getInt("f", 5)); }, "5"},
        {"float", [](auto& st) { return floatStr(st.getFloat("f", 9.f)); }, "1.5"},
        {"missing float", [](auto& st) { return floatStr(st.getFloat("nope", 9.f)); }, "9"},
        {"missing float, no default", [](auto& st) { return floatStr(st.getFloat("nope")); }, "0"},
        {"int read as float", [](auto& st) { return floatStr(st.getFloat("i", 9.f)); }, "9"},
        {"string read as float", [](auto& st) { return floatStr(st.getFloat("s", 9.f)); }, "9"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(s), c.expected) << c.what;

    // A key holds one value: writing another type replaces it.
    s.setInt("s", 3);
    EXPECT_EQ(s.getString("s", "d"), "d");
    EXPECT_EQ(s.getInt("s"), 3);

    s.deleteKey("i");
    EXPECT_FALSE(s.hasKey("i"));
    EXPECT_EQ(s.getInt("i", 5), 5);
    EXPECT_TRUE(s.hasKey("f"));
    s.deleteAll();
    for (const char* key : {"s", "empty", "f"}) EXPECT_FALSE(s.hasKey(key)) << key;
}

TEST(SettingsStore, ObserverSeesEveryWriteAsText) {
    SettingsStore s;
    // An empty optional stands for the null text that the observer gets on a deletion. Key and
    // text are copied, so the list does not depend on how long the observer's arguments live.
    std::vector<std::pair<std::string, std::optional<std::string>>> seen;
    s.setWriteObserver([&seen](std::string_view key, const std::string* text) {
        seen.emplace_back(std::string(key),
                          text ? std::optional<std::string>(*text) : std::nullopt);
    });
    s.setString("isMusicOn", "on");
    s.setString("isMusicOn", "on");  // unchanged, still reported
    s.setInt("MusicVolume", INT_MIN);
    // The reported text is the short form that still identifies the float: 0.1f gives "0.1", not
    // its longer decimal expansion, and 2.0f gives "2". 1e-45f is the smallest positive float.
    s.setFloat("a", 0.1f);
    s.setFloat("b", 2.0f);
    s.setFloat("c", 1e-45f);
    s.deleteKey("MusicVolume");
    // Deleting a key that was never set is reported too, with a null text.
    s.deleteKey("never");
    s.deleteAll();  // each remaining key, in key order

    using Seen = std::vector<std::pair<std::string, std::optional<std::string>>>;
    // The last four entries come from deleteAll. They run a, b, c, isMusicOn although isMusicOn
    // was set first, and MusicVolume is absent because it was deleted before.
    EXPECT_EQ(seen, (Seen{{"isMusicOn", "on"},
                          {"isMusicOn", "on"},
                          {"MusicVolume", "-2147483648"},
                          {"a", "0.1"},
                          {"b", "2"},
                          {"c", "1e-45"},
                          {"MusicVolume", std::nullopt},
                          {"never", std::nullopt},
                          {"a", std::nullopt},
                          {"b", std::nullopt},
                          {"c", std::nullopt},
                          {"isMusicOn", std::nullopt}}));

    // The float text reads back as the same float.
    EXPECT_EQ(std::stof("0.1"), 0.1f);

    // A value the file cannot hold is refused, loudly, and leaves the key alone.
    seen.clear();
    // This accepted write is the one entry expected in seen below; the refused NaN and infinity
    // must not reach the observer.
    s.setFloat("v", 0.5f);
    LogCapture log;
    s.setFloat("v", std::numeric_limits<float>::quiet_NaN());
    s.setFloat("v", std::numeric_limits<float>::infinity());
    EXPECT_EQ(s.getFloat("v"), 0.5f);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
}

// The target folder is two levels below an existing one, so opening or saving has to create both.
TEST_F(SettingsStoreFile, RoundTripKeepsEveryTypeAndCreatesTheFolder) {
    const fs::path folder = dir_ / "data" / "deeper";
    const float fmax = std::numeric_limits<float>::max();
    // Used as a key and as a value, to cover multi-byte UTF-8 and characters that JSON must
    // escape. The literal is split because a hex escape takes in all hex digits that follow, and
    // the "e" would become part of \x9f.
    const std::string odd =
        "Gr\xc3\xbc\xc3\x9f"
        "e \"quoted\" \\ back\nline\ttab";
    {
        // The enclosing block ends this store's life before the file is opened again, so "late",
        // set after save(), can reach the disk only through the destructor.
        auto s = SettingsStore::openFile(folder);
        s->setString("isMusicOn", "on");
        s->setString(odd, odd);
        s->setString("", "empty key");
        s->setString("blank", "");
        s->setInt("MusicVolume", -80);
        s->setInt("max", INT_MAX);
        s->setInt("min", INT_MIN);
        s->setFloat("two", 2.0f);
        s->setFloat("tenth", 0.1f);
        s->setFloat("negzero", -0.0f);
        s->setFloat("tiny", 1e-45f);
        s->setFloat("huge", -fmax);
        s->setString("raw", "ok\xff");  // not UTF-8: stored with a replacement character
        EXPECT_TRUE(s->save());
        s->setInt("late", 7);  // left to the destructor
    }
    ASSERT_TRUE(fs::is_regular_file(folder / "settings.json"));
    // A float is stored as an object with the member "f", which sets it apart from a bare integer.
    // Without that mark 2.0f could come back as an int.
    EXPECT_NE(readText(folder / "settings.json").find("\"two\":{\"f\":2.0}"), std::string::npos);

    auto s = SettingsStore::openFile(folder);
    EXPECT_EQ(s->getString("isMusicOn"), "on");
    EXPECT_EQ(s->getString(odd), odd);
    EXPECT_EQ(s->getString(""), "empty key");
    EXPECT_TRUE(s->hasKey("blank"));
    EXPECT_EQ(s->getString("blank", "d"), "");
    EXPECT_EQ(s->getInt("MusicVolume"), -80);
    EXPECT_EQ(s->getInt("max"), INT_MAX);
    EXPECT_EQ(s->getInt("min"), INT_MIN);
    EXPECT_EQ(s->getInt("late"), 7);
    EXPECT_EQ(s->getFloat("two"), 2.0f);
    EXPECT_EQ(s->getInt("two", 5), 5);  // still a float, not an int
    EXPECT_EQ(s->getFloat("tenth"), 0.1f);
    // -0.0f compares equal to 0.0f, so the sign bit has to be checked. The default is positive, so
    // a missing key would fail here as well.
    EXPECT_TRUE(std::signbit(s->getFloat("negzero", 1.f)));
    EXPECT_EQ(s->getFloat("tiny"), 1e-45f);
    EXPECT_EQ(s->getFloat("huge"), -fmax);
    // The single byte \xff comes back as the three bytes of U+FFFD, the replacement character.
    EXPECT_EQ(s->getString("raw"), "ok\xef\xbf\xbd");
    // Loading values does not count as a change that needs saving.
    EXPECT_FALSE(s->dirty());
}

TEST_F(SettingsStoreFile, EndFrameWritesOnlyWhenSomethingChanged) {
    auto s = SettingsStore::openFile(dir_);
    // With nothing to write, endFrame reports success and does not create a file.
    EXPECT_TRUE(s->endFrame());
    EXPECT_EQ(s->saveCount(), 0);
    EXPECT_FALSE(fs::exists(file()));

    s->setString("a", "1");
    s->setInt("b", 2);
    s->setFloat("c", 3.f);
    EXPECT_EQ(s->saveCount(), 0);  // nothing is written before the frame ends
    EXPECT_TRUE(s->endFrame());
    EXPECT_EQ(s->saveCount(), 1);

    // With nothing changed the file is left alone, even when someone else touched it.
    writeText(file(), "marker");
    EXPECT_TRUE(s->endFrame());
    // Setting equal values again and deleting an absent key leave the store unchanged, so the
    // marker survives. The write observer, by contrast, is told of such calls.
    s->setString("a", "1");
    s->setInt("b", 2);
    s->deleteKey("never");
    EXPECT_TRUE(s->endFrame());
    EXPECT_EQ(s->saveCount(), 1);
    EXPECT_EQ(readText(file()), "marker");

    // Two changes within a frame cost one write, and the second endFrame finds nothing left to do,
    // so the count goes from 1 to 2 and the last value, 4, is stored.
    s->setInt("b", 3);
    s->setInt("b", 4);
    EXPECT_TRUE(s->endFrame());
    EXPECT_TRUE(s->endFrame());
    EXPECT_EQ(s->saveCount(), 2);
    EXPECT_EQ(SettingsStore::openFile(dir_)->getInt("b"), 4);

    s->deleteAll();
    EXPECT_TRUE(s->save());  // at once, without waiting for the frame
    EXPECT_EQ(s->saveCount(), 3);
    EXPECT_FALSE(SettingsStore::openFile(dir_)->hasKey("a"));
}

TEST_F(SettingsStoreFile, CorruptFileIsKeptAsideAndDefaultsApply) {
    // Some texts fail to parse; others are valid JSON of the wrong shape. A version below 1 is
    // treated as corrupt as well, whereas a higher one is read, as
    // NewerVersionKeepsWhatItCannotReadAndItsNumber shows.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"cut short", R"({"version":1,"values":{"a":"on")"},
        {"not JSON", "settings? none"},
        {"invalid UTF-8", "{\"version\":1,\"values\":{\"a\":\"\xff\"}}"},
        {"array", "[1,2,3]"},
        {"bare string", "\"on\""},
        {"no version", R"({"values":{"a":"on"}})"},
        {"older version", R"({"version":0,"values":{"a":"on"}})"},
        {"version as text", R"({"version":"1","values":{"a":"on"}})"},
        {"no values", R"({"version":1})"},
        {"values as array", R"({"version":1,"values":["on"]})"},
    };
    int n = 0;
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // A folder for each case, so every kept copy gets the number 1 and no case sees the files
        // of another.
        const fs::path folder = dir_ / std::to_string(n++);
        fs::create_directories(folder);
        writeText(folder / "settings.json", text);

        LogCapture log;
        auto s = SettingsStore::openFile(folder);
        EXPECT_FALSE(s->hasKey("a"));
        EXPECT_EQ(s->getString("a", "default"), "default");
        EXPECT_TRUE(log.contains(LogLevel::Error, (folder / "settings.json").string()));
        // The bad file is moved, not copied: its name is free again and its bytes are found
        // unchanged under the corrupt-1 name.
        EXPECT_FALSE(fs::exists(folder / "settings.json"));
        EXPECT_EQ(readText(folder / "settings.json.corrupt-1"), text);

        // The store stays usable after the move, and the next save creates a fresh, readable
        // settings.json.
        s->setString("a", "off");
        EXPECT_TRUE(s->save());
        EXPECT_EQ(SettingsStore::openFile(folder)->getString("a"), "off");
    }
}

// The number 1 is taken in advance, so the two broken files must go to 2 and 3 in the order in
// which they were opened.
TEST_F(SettingsStoreFile, KeptCopiesAreNeverOverwritten) {
    writeText(dir_ / "settings.json.corrupt-1", "earlier copy");
    writeText(file(), "{broken one");
    // The returned store is dropped at once; opening and closing it is enough to set the broken
    // file aside.
    SettingsStore::openFile(dir_);
    writeText(file(), "{broken two");
    SettingsStore::openFile(dir_);

    EXPECT_EQ(readText(dir_ / "settings.json.corrupt-1"), "earlier copy");
    EXPECT_EQ(readText(dir_ / "settings.json.corrupt-2"), "{broken one");
    EXPECT_EQ(readText(dir_ / "settings.json.corrupt-3"), "{broken two");
}

TEST_F(SettingsStoreFile, ValuesOfUnknownKindsAreCarriedThroughUnchanged) {
    // Each entry misses the readable forms in some way: another JSON type, text inside "f", 1e300
    // beyond the range of a float, a bare 1.5 without the "f" object, integers one past INT_MAX
    // and one below INT_MIN, or an object with a member other than "f".
    const char* odd[] = {
        "true", "null",       "[1]",         R"({"f":"1.5"})", R"({"f":1e300})",
        "1.5",  "2147483648", "-2147483649", R"({"g":1})",     R"({"f":1,"g":1})",
    };
    for (const char* value : odd) {
        SCOPED_TRACE(value);
        writeText(file(), std::string(R"({"version":1,"values":{"a":"on","odd":)") + value + "}}");
        LogCapture log;
        auto s = SettingsStore::openFile(dir_);
        EXPECT_EQ(s->getString("a"), "on");  // every other value is read
        EXPECT_FALSE(s->hasKey("odd"));
        EXPECT_TRUE(log.contains(LogLevel::Warning, "cannot read are kept as they are (\"odd\")"));
        s->setInt("b", 2);
        ASSERT_TRUE(s->save());
        // Parsing both sides compares the values and leaves number formatting and spacing out of
        // it.
        const auto saved = nlohmann::json::parse(readText(file()));
        EXPECT_EQ(saved["values"]["odd"], nlohmann::json::parse(value));
        EXPECT_EQ(saved["values"]["a"], "on");
        // One unreadable value does not make the file corrupt, so nothing is set aside.
        EXPECT_FALSE(fs::exists(dir_ / "settings.json.corrupt-1"));
    }

    // Setting or deleting the key replaces the carried value.
    auto s = SettingsStore::openFile(dir_);
    s->setString("odd", "now a text");
    s->deleteKey("a");
    ASSERT_TRUE(s->save());
    // "b" is still there from the last round of the loop. Members are written in sorted order,
    // which puts "values" before "version" and makes an exact text comparison possible.
    EXPECT_EQ(readText(file()), R"({"values":{"b":2,"odd":"now a text"},"version":1})");
}

TEST_F(SettingsStoreFile, NewerVersionKeepsWhatItCannotReadAndItsNumber) {
    // Version 3 is above the 1 that a new file gets. The readable text is used, the object under
    // "later" is carried through, and the saved file must still say 3.
    writeText(file(), R"({"version":3,"values":{"isMusicOn":"on","later":{"kind":"new"}}})");
    auto s = SettingsStore::openFile(dir_);
    EXPECT_EQ(s->getString("isMusicOn"), "on");
    s->setString("isSoundOn", "off");
    ASSERT_TRUE(s->save());
    EXPECT_EQ(readText(file()),
              R"({"values":{"isMusicOn":"on","isSoundOn":"off","later":{"kind":"new"}},)"
              R"("version":3})");
}

// The lowest free descriptor becomes the limit, so the next open fails with EMFILE.
class TooManyOpenFiles {
public:
    TooManyOpenFiles() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        // open returns the lowest free number and close frees it again. The limit is one above the
        // highest number allowed: if next is 5, a limit of 5 permits 0 to 4, and the next open
        // would need 5.
        const int next = ::open("/dev/null", O_RDONLY);
        ::close(next);
        // Only the soft limit is lowered. The hard limit keeps its value, so the destructor can
        // raise the soft one again without special rights.
        rlimit low = saved_;
        low.rlim_cur = static_cast<rlim_t>(next);
        ::setrlimit(RLIMIT_NOFILE, &low);
    }
    ~TooManyOpenFiles() { ::setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

TEST_F(SettingsStoreFile, FileThatCannotBeReadForNowIsKeptAndReadLater) {
    // Each key has a different fate: "a" is left alone, "b" is set while the file is unreadable,
    // and "gone" is deleted meanwhile.
    const std::string stored = R"({"version":1,"values":{"a":"kept","b":1,"gone":3}})";
    // Declared outside the lambdas because one call installs the limit and a later one lifts it;
    // its destructor also restores the limit if the test ends early.
    std::unique_ptr<TooManyOpenFiles> limit;
    struct Case {
        const char* what;
        // breakIt makes settings.json unreadable before the store opens; mend must leave the
        // stored text readable at that path.
        std::function<void()> breakIt, mend;
        std::string cause;
    };
    const Case cases[] = {
        {"too many open files",
         [&] {
             // Written before the limit is lowered, since afterwards this process could not open
             // the file either.
             writeText(file(), stored);
             limit = std::make_unique<TooManyOpenFiles>();
         },
         [&] { limit.reset(); }, std::strerror(EMFILE)},
        {"an I/O error (a folder in its place)", [&] { fs::create_directories(file()); },
         [&] {
             // The folder has to go before a regular file can take its name.
             fs::remove(file());
             writeText(file(), stored);
         },
         std::strerror(EISDIR)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the file or folder left by the previous round, so that breakIt starts from an
        // empty place.
        fs::remove_all(file());
        LogCapture log;
        c.breakIt();
        auto s = SettingsStore::openFile(dir_);
        s->setInt("b", 2);
        s->deleteKey("gone");
        s->setString("new", "yes");
        // The result is kept and checked after mend(), because the checks below open files
        // themselves and need a free descriptor.
        const bool savedWhileUnreadable = s->endFrame();
        c.mend();

        // The defaults and what was set meanwhile apply; nothing is written over the file.
        EXPECT_FALSE(savedWhileUnreadable);
        EXPECT_TRUE(s->waitingToRead());
        EXPECT_FALSE(s->hasKey("a"));
        EXPECT_EQ(log.count(LogLevel::Warning), 1);  // tried again quietly
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.cause));
        EXPECT_FALSE(fs::exists(dir_ / "settings.json.corrupt-1"));
        EXPECT_EQ(readText(file()), stored);

        // Once it is read, what was set or deleted meanwhile goes over it.
        EXPECT_TRUE(s->endFrame());
        EXPECT_FALSE(s->waitingToRead());
        EXPECT_EQ(s->getString("a"), "kept");
        // The merge result: "a" from the file, 2 over the stored 1 for "b", "gone" removed and
        // "new" added.
        EXPECT_EQ(readText(file()), R"({"values":{"a":"kept","b":2,"new":"yes"},"version":1})");
    }
}

TEST_F(SettingsStoreFile, FailedSaveIsLoggedKeepsTheOldFileAndRetries) {
    auto s = SettingsStore::openFile(dir_);
    s->setInt("a", 1);
    ASSERT_TRUE(s->endFrame());
    const std::string before = readText(file());

    // A folder in place of the temporary file stops the save, even for root.
    const fs::path tmp = dir_ / "settings.json.tmp";
    fs::create_directories(tmp);
    s->setInt("a", 2);
    LogCapture log;
    EXPECT_FALSE(s->endFrame());
    EXPECT_FALSE(s->endFrame());
    EXPECT_EQ(log.count(LogLevel::Error), 1);  // a lasting fault is logged once, not every frame
    EXPECT_TRUE(log.contains(LogLevel::Error, tmp.string()));
    EXPECT_TRUE(log.contains(LogLevel::Error, std::strerror(EISDIR)));
    // The save goes to the temporary file first, so a failure there leaves the previous
    // settings.json untouched.
    EXPECT_EQ(readText(file()), before);
    EXPECT_EQ(s->getInt("a"), 2);
    EXPECT_TRUE(s->dirty());

    // No value is set after this. The store is still dirty from the failed attempts, and that
    // alone makes the next endFrame write.
    fs::remove(tmp);
    EXPECT_TRUE(s->endFrame());
    EXPECT_FALSE(s->dirty());
    EXPECT_TRUE(log.contains(LogLevel::Info, "again"));
    EXPECT_EQ(SettingsStore::openFile(dir_)->getInt("a"), 2);
}

TEST_F(SettingsStoreFile, FolderThatCannotBeMadeLeavesAWorkingInMemoryStore) {
    // A regular file in the middle of the path makes creating the folder fail with ENOTDIR, which
    // does not depend on permissions.
    writeText(dir_ / "plain", "a regular file");
    const fs::path folder = dir_ / "plain" / "data";
    LogCapture log;
    auto s = SettingsStore::openFile(folder);
    EXPECT_TRUE(log.contains(LogLevel::Error, folder.string()));

    s->setString("isMusicOn", "on");
    EXPECT_FALSE(s->endFrame());
    EXPECT_TRUE(log.contains(LogLevel::Error, "settings.json"));
    EXPECT_TRUE(log.contains(LogLevel::Error, std::strerror(ENOTDIR)));
    // Failing to save does not lose the value in memory.
    EXPECT_EQ(s->getString("isMusicOn"), "on");
    EXPECT_EQ(readText(dir_ / "plain"), "a regular file");
}

}  // namespace
