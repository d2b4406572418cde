/*
 * Runs a headless engine against a maker server in the same process and checks that start-up ends
 * with both remote settings documents stored. The server is started first, so the hosts already
 * point at it when the start-up hooks run. Frames are then stepped until both settings loaders
 * report Stored, and the trace kept by the world shows which events led there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/services/BF_Connectivity.h"
#include "app/services/BF_RemoteChildProtectionSettings.h"
#include "app/services/BF_RemoteGeneralSettings.h"
#include "app/services/StartupHooks.h"
#include "engine/platform/Network.h"
#include "engine/platform/ServiceHosts.h"
#include "tests/support/World.h"
#include "tools/maker/EmbeddedServices.h"

namespace {

using LoadState = Brightfold::BF_RemoteSettingsLoader::LoadState;

// Matches a fragment anywhere in a line, so a check names just the fields it cares about.
bool has(const std::vector<std::string>& lines, const std::string& fragment) {
    for (const auto& l : lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

TEST(EmbeddedServices, StartUpConnectsAndStoresBothDocuments) {
    // Declared before the world because locals go in reverse order: the engine is destroyed while
    // the server still exists.
    std::unique_ptr<farmbook::tools::MakerServer> services;
    testing_support::World w;
    services = farmbook::tools::startEmbeddedServices(w.engine);
    ASSERT_NE(services, nullptr);
    engine::ServiceHosts& hosts = w.engine.room<engine::ServiceHosts>();
    EXPECT_EQ(hosts.address("app_config"), services->baseUrl());
    EXPECT_EQ(hosts.address("help_page"), services->baseUrl());
    // Ping hosts take a bare address, without the scheme and port that baseUrl() carries.
    EXPECT_EQ(hosts.address("ping"), "127.0.0.1");
    EXPECT_NE(hosts.address("privacy_page"), services->baseUrl());  // not the maker's

    Brightfold::runStartupHooks(w.engine);
    auto& web = w.engine.room<engine::Network>().web();
    auto stored = [&] {
        return Brightfold::BF_RemoteGeneralSettings::I(w.engine)->settingsLoader.State() ==
                   LoadState::Stored &&
               Brightfold::BF_RemoteChildProtectionSettings::I(w.engine)->settingsLoader.State() ==
                   LoadState::Stored;
    };
    // Stepped time waits for the answers in flight, so the frames taken do not depend on how
    // busy the machine is.
    for (int i = 0; i < 3000 && !stored(); ++i) {
        // The loop's limit of 3000 frames at 1/60 s is 50 s of stepped time.
        if (web.pendingCount()) web.waitAll(60);
        w.frames(1);
    }
    // The loop also ends when its frames run out, so the outcome is asserted before the trace is
    // read.
    ASSERT_TRUE(stored());

    const auto& trace = w.engine.trace().lines();
    EXPECT_TRUE(has(trace, "\"ev\":\"first_launch\",\"first\":true"));
    EXPECT_TRUE(has(trace, "\"ev\":\"connectivity\",\"from\":\"Unknown\",\"to\":\"Connected\""));
    EXPECT_TRUE(has(trace, "\"key\":\"cached_remote_settings_json\",\"result\":\"stored\""));
    EXPECT_TRUE(
        has(trace, "\"key\":\"cached_childprotection_settings_json\",\"result\":\"stored\""));
    EXPECT_TRUE(has(trace, "\"ev\":\"setting\",\"key\":\"cached_remote_settings_json\""));
    EXPECT_TRUE(has(trace, "\"ev\":\"setting\",\"key\":\"cached_childprotection_settings_json\""));
    // The launch flag's setting is looked for after quit(), in lines fetched anew from the trace.
    w.engine.quit();
    EXPECT_TRUE(has(w.engine.trace().lines(),
                    "\"ev\":\"setting\",\"key\":\"FIRST_TIME_LAUNCHED\",\"value\":\"0\""));
}

}  // namespace
