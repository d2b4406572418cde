// Feeds arbitrary bytes to the settings store as its file. Traps when a file the store wrote
// does not read back as it was: opening it again must keep nothing aside, and saving what was
// read (readable values and those carried through unchanged alike) must give the same text.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

using engine::SettingsStore;

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

std::filesystem::path makeFolder() {
    engine::Log::setEcho(false);
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "farmbook-fuzz-settings-XXXXXX").string();
    check(::mkdtemp(pattern.data()) != nullptr);
    return pattern;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool anythingKeptAside(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

// A change that forces a save without changing what is stored.
void touch(SettingsStore& store) {
    store.setString("fuzz", "y");
    store.setString("fuzz", "x");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = makeFolder();
    const std::filesystem::path file = folder / SettingsStore::kFileName;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    auto first = SettingsStore::openFile(folder);
    check(!first->waitingToRead());
    touch(*first);
    check(first->save());
    const std::string written = readText(file);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path() != file) std::filesystem::remove_all(entry.path());

    auto second = SettingsStore::openFile(folder);
    check(!anythingKeptAside(folder));
    check(second->getString("fuzz") == "x");
    touch(*second);
    check(second->save());
    check(readText(file) == written);
    return 0;
}
