/*
 * Checks how the general and the child protection settings go from built-in defaults to a stored
 * copy and then to a downloaded document. A test prepares the device, the store and the local
 * server first, then starts the services and runs frames until both loaders have finished. That
 * order matters, because the stored copies are applied while the services start. Whatever goes
 * wrong with a download, the stored copy must stay in force and stay in the store.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/services/BF_ChildProtectionSettingsVO.h"
#include "app/services/BF_Connectivity.h"
#include "app/services/BF_GeneralSettingsVO.h"
#include "app/services/BF_RemoteChildProtectionSettings.h"
#include "app/services/BF_RemoteGeneralSettings.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/app/services/ServicesWorld.h"

using Brightfold::BF_ChildProtectionSettingsVO;
using Brightfold::BF_GeneralSettingsVO;
using Brightfold::BF_RemoteChildProtectionSettings;
using Brightfold::BF_RemoteGeneralSettings;
using farmbook::tools::MakerFault;
using services_test::ServicesWorld;
using LoadState = Brightfold::BF_RemoteSettingsLoader::LoadState;

namespace {

// Keys under which the raw JSON text of the two documents is kept in the settings store. The tests
// write and read them directly, so they must match the loaders' keys.
constexpr const char* kGeneralKey = "cached_remote_settings_json";
constexpr const char* kProtectionKey = "cached_childprotection_settings_json";
// These values differ from both the defaults and the served documents, which have true, "yes" and
// "birth". A check can therefore tell that the stored copy is the one in force.
constexpr const char* kStoredGeneral = R"({"crosspromo_enabled":false})";
constexpr const char* kStoredProtection = R"({"parental_gate_version":"multi","pc":"no"})";

// Only Stored and Failed count as finished. A loader that waits for a connection does not, so an
// offline test has to run for a fixed time instead.
bool bothDone(engine::Engine& engine) {
    auto done = [](LoadState s) { return s == LoadState::Stored || s == LoadState::Failed; };
    return done(BF_RemoteGeneralSettings::I(engine)->settingsLoader.State()) &&
           done(BF_RemoteChildProtectionSettings::I(engine)->settingsLoader.State());
}

// Call this before startServices, since a copy written later would miss the moment at which it is
// read.
void storeCopies(ServicesWorld& s) {
    s.w.engine.settings().setString(kGeneralKey, kStoredGeneral);
    s.w.engine.settings().setString(kProtectionKey, kStoredProtection);
}

// The stored copies are still the ones in force and still stored.
void expectStoredCopiesKept(ServicesWorld& s) {
    // Looks at the value objects and at the raw store separately: a bad download could spoil the
    // text for the next run while the values of this run still look right.
    EXPECT_FALSE(BF_RemoteGeneralSettings::I(s.w.engine)->SettingsVO().crosspromo_enabled);
    const BF_ChildProtectionSettingsVO& cp =
        BF_RemoteChildProtectionSettings::I(s.w.engine)->SettingsVO();
    EXPECT_EQ(cp.pc, "no");
    EXPECT_EQ(cp.parental_gate_version, "multi");
    EXPECT_EQ(s.w.engine.settings().getString(kGeneralKey), kStoredGeneral);
    EXPECT_EQ(s.w.engine.settings().getString(kProtectionKey), kStoredProtection);
}

TEST(RemoteSettings, FirstRunOfflineKeepsTheDefaultsQuietly) {
    ServicesWorld s;
    s.w.engine.device().reachability = "none";
    engine::LogCapture log;
    s.startServices();
    // Offline the loaders must wait, not fail. Twenty seconds without a request, a stored key or
    // an error show that nothing is tried behind the scenes.
    s.seconds(20);
    EXPECT_TRUE(BF_RemoteGeneralSettings::I(s.w.engine)->SettingsVO().crosspromo_enabled);
    const BF_ChildProtectionSettingsVO& cp =
        BF_RemoteChildProtectionSettings::I(s.w.engine)->SettingsVO();
    // Comparing the printed text covers every field that ToString writes, without naming them one
    // by one.
    EXPECT_EQ(cp.ToString(), BF_ChildProtectionSettingsVO().ToString());
    EXPECT_EQ(BF_RemoteGeneralSettings::I(s.w.engine)->settingsLoader.State(),
              LoadState::WaitingForConnection);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(s.w.engine.settings().hasKey(kGeneralKey));
    EXPECT_TRUE(s.server->requests().empty());
}

TEST(RemoteSettings, StoredCopyAppliesAtOnceAndTheDownloadOnce) {
    ServicesWorld s;
    ASSERT_TRUE(s.started);
    storeCopies(s);
    s.startServices();
    expectStoredCopiesKept(s);  // in the same frame, before any answer

    int updates = 0;
    auto onUpdate = BF_RemoteGeneralSettings::I(s.w.engine)
                        ->OnUpdateSettings.connect([&](const BF_GeneralSettingsVO& vo) {
                            // The weights let one number prove two things. A single update with
                            // the downloaded value true gives 1, while an extra update with the
                            // stored false would make it 101.
                            updates += vo.crosspromo_enabled ? 1 : 100;
                        });
    ASSERT_TRUE(s.runUntil([&] { return bothDone(s.w.engine); }));
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(BF_RemoteGeneralSettings::I(s.w.engine)->SettingsVO().crosspromo_enabled);
    const BF_ChildProtectionSettingsVO& cp =
        BF_RemoteChildProtectionSettings::I(s.w.engine)->SettingsVO();
    EXPECT_EQ(cp.pc, "yes");
    EXPECT_EQ(cp.parental_gate_version, "birth");
    EXPECT_EQ(s.w.engine.settings().getString(kGeneralKey), R"({"crosspromo_enabled":true})");
    // The stored copy had no rate_app_enabled field, so finding it shows that the downloaded
    // document replaced the stored text.
    EXPECT_NE(s.w.engine.settings().getString(kProtectionKey).find("\"rate_app_enabled\":\"no\""),
              std::string::npos);

    // Once per run, with the web-call parameters in order.
    s.seconds(30);
    for (const char* path :
         {BF_RemoteGeneralSettings::PATH, BF_RemoteChildProtectionSettings::PATH}) {
        const auto requests = s.server->requests(path);
        // The 30 seconds run after both loaders had finished, so a repeated download would show up
        // here as a second request.
        ASSERT_EQ(requests.size(), 1u) << path;
        std::vector<std::string> names;
        for (const auto& p : requests[0].params) names.push_back(p.first);
        // The names are compared as a list, so a missing, extra or reordered parameter fails the
        // test.
        EXPECT_EQ(names, (std::vector<std::string>{"bundle-id", "app-id", "lang", "country",
                                                   "target-store", "model"}));
        EXPECT_EQ(requests[0].param("bundle-id"), "com.brightfold.farmbook");
    }
}

TEST(RemoteSettings, EveryFaultKeepsTheStoredCopy) {
    const MakerFault faults[] = {MakerFault::Refuse,    MakerFault::Stall,
                                 MakerFault::Status500, MakerFault::EmptyBody,
                                 MakerFault::ErrorBody, MakerFault::MalformedJson,
                                 MakerFault::Truncated, MakerFault::Huge};
    for (MakerFault fault : faults) {
        SCOPED_TRACE(farmbook::tools::toString(fault));
        // A new world for each fault keeps requests, trace lines and stored values of one case out
        // of the next.
        ServicesWorld s;
        s.server->setFault(BF_RemoteGeneralSettings::PATH, fault);
        s.server->setFault(BF_RemoteChildProtectionSettings::PATH, fault);
        // The stall case sets a limit in the document options, and does so before the services
        // start their downloads.
        if (fault == MakerFault::Stall) ServicesWorld::stallLimit(s.network().documentOptions);
        storeCopies(s);
        s.startServices();
        ASSERT_TRUE(s.runUntil([&] { return bothDone(s.w.engine); }));
        EXPECT_EQ(BF_RemoteGeneralSettings::I(s.w.engine)->settingsLoader.State(),
                  LoadState::Failed);
        expectStoredCopiesKept(s);
        // A failed download must not leave its web call behind as pending.
        EXPECT_EQ(s.network().web().pendingCount(), 0u);
        // One trace line for each of the two documents, also when the download fails.
        EXPECT_EQ(s.w.engine.trace().linesOf("remote_document").size(), 2u);
    }
}

// A maker content folder serving the given documents, beside copies of the others.
class ServedDocuments {
public:
    ServedDocuments(const std::string& config, const std::string& protection) {
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for instances within one process: the first folder of process 123 ends in "123-1".
        dir_ = std::filesystem::temp_directory_path() /
               ("farmbook-docs-" + std::to_string(::getpid()) + "-" + std::to_string(++count_));
        std::filesystem::create_directories(dir_ / "app-config");
        std::filesystem::create_directories(dir_ / "childprotection");
        // The temporary stream closes at the end of the statement, so the document is complete on
        // disk before a server can read it. Binary mode keeps the bytes as given, which the
        // invalid UTF-8 case relies on.
        std::ofstream(dir_ / "app-config/config.json", std::ios::binary) << config;
        std::ofstream(dir_ / "childprotection/childprotection.json", std::ios::binary)
            << protection;
    }
    // The folder goes away with the object, so declare it before the world that serves from it;
    // locals are destroyed in reverse order.
    ~ServedDocuments() { std::filesystem::remove_all(dir_); }
    std::string path() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
    static inline int count_ = 0;
};

TEST(RemoteSettings, UnusableDocumentsAreLoggedAndSkipped) {
    // The 200 brackets are balanced, so the text is well-formed JSON and only its depth can make
    // it unusable.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    struct Case {
        const char* name;
        std::string config;
        std::string protection;
    };
    // Some documents carry the same value as the stored copy, such as crosspromo_enabled false in
    // the deep case. Comparing the stored text as well would still reveal that such a document had
    // been accepted.
    const Case cases[] = {
        {"wrong types", R"({"crosspromo_enabled":"no"})", R"({"pc":0})"},
        {"not objects", "[true]", "\"no\""},
        {"deep nesting", R"({"crosspromo_enabled":false,"x":)" + deep + "}",
         R"({"pc":"yes","x":)" + deep + "}"},
        {"invalid UTF-8", "{\"crosspromo_enabled\":true,\"x\":\"\xff\xfe\"}",
         "{\"pc\":\"\xc3\x28\"}"},
        {"null field", R"({"crosspromo_enabled":null})", R"({"pc":null})"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ServedDocuments docs(k.config, k.protection);
        ServicesWorld s(docs.path());
        engine::LogCapture log;
        storeCopies(s);
        s.startServices();
        ASSERT_TRUE(s.runUntil([&] { return bothDone(s.w.engine); }));
        // The server did answer here, yet a document that cannot be used ends in the same state as
        // a failed download.
        EXPECT_EQ(BF_RemoteChildProtectionSettings::I(s.w.engine)->settingsLoader.State(),
                  LoadState::Failed);
        expectStoredCopiesKept(s);
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "gave no usable document"));
    }
}

TEST(RemoteSettings, UnusableStoredCopiesGiveTheDefaults) {
    ServicesWorld s;
    // Without a connection no download can replace the values, so what the test sees comes from
    // reading the stored copies alone.
    s.w.engine.device().reachability = "none";
    // One copy is cut off in the middle of a value, the other parses but has a list where a text
    // belongs. Both lead to the defaults.
    s.w.engine.settings().setString(kGeneralKey, "{\"crosspromo_enabled\": fals");
    s.w.engine.settings().setString(kProtectionKey, R"({"pc":["no"]})");
    engine::LogCapture log;
    s.startServices();
    EXPECT_TRUE(BF_RemoteGeneralSettings::I(s.w.engine)->SettingsVO().crosspromo_enabled);
    EXPECT_EQ(BF_RemoteChildProtectionSettings::I(s.w.engine)->SettingsVO().pc, "yes");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "the stored cached_remote_settings_json"));
    // A spoiled stored copy is worth a warning, not an error, because the defaults take over.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST(RemoteSettings, ValueObjectsFromText) {
    engine::LogCapture log;
    // Fields that are missing keep their defaults and unknown fields are ignored, neither of which
    // is an error.
    EXPECT_TRUE(BF_GeneralSettingsVO::CreateSettingsVOFromJson("{}").crosspromo_enabled);
    EXPECT_TRUE(
        BF_GeneralSettingsVO::CreateSettingsVOFromJson(R"({"other":1})").crosspromo_enabled);
    EXPECT_FALSE(BF_GeneralSettingsVO::CreateSettingsVOFromJson(R"({"crosspromo_enabled":false})")
                     .crosspromo_enabled);
    // This count has to come before the empty text is tried, because that call logs an error
    // itself.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(BF_GeneralSettingsVO::CreateSettingsVOFromJson("").crosspromo_enabled);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "General Settings Json is null or empty"));
    EXPECT_EQ(BF_GeneralSettingsVO().ToString(),
              "GeneralRemoteSettings {\ncrosspromo_enabled = True\n}");

    // Only pc is given, so the other fields must come from the defaults and not end up empty.
    const auto onlyHelp = BF_ChildProtectionSettingsVO::CreateSettingsVOFromJson(R"({"pc":"no"})");
    EXPECT_EQ(onlyHelp.pc, "no");
    EXPECT_EQ(onlyHelp.ma, "yes");
    EXPECT_EQ(onlyHelp.others, "yes");
    EXPECT_EQ(onlyHelp.parental_gate_version, "birth");
    EXPECT_EQ(
        BF_ChildProtectionSettingsVO::CreateSettingsVOFromJson(R"({"parental_gate_version":"sum"})")
            .parental_gate_version,
        "sum");
    EXPECT_EQ(BF_ChildProtectionSettingsVO().ToString(),
              "ChildProtectionSettings {\nother = yes\nma = yes\ntw = yes\nfb = yes\nem = yes\n"
              "promo = yes\nrev = yes\npc = yes\nfeedback = yes\nparental_gate_version = birth\n"
              "rate_app_enabled = no\n}");
}

TEST(RemoteSettings, BothDocumentsLiveOnTheAppConfigurationHost) {
    testing_support::World w;
    // The result of set is false when the host is accepted. One entry, app_config, then serves as
    // the base of both addresses.
    ASSERT_FALSE(w.engine.room<engine::ServiceHosts>().set("app_config", "http://127.0.0.1:5"));
    EXPECT_EQ(BF_RemoteGeneralSettings::URL(w.engine), "http://127.0.0.1:5/app-config/config.php");
    EXPECT_EQ(BF_RemoteChildProtectionSettings::URL(w.engine),
              "http://127.0.0.1:5/childprotection/childprotection.php");
}

}  // namespace
