/*
 * Checks the layer that lets BF_Helper answer through CommonUtils: web-call parameters, the rule
 * for failed responses, device questions, the first-launch flag and waiting for a connection. The
 * tests call SelfInit before they ask for the helper. Those that depend on the network run frames
 * until the first probe has settled, then change the server's faults and force a new probe to
 * switch the connection. The first-launch flag lives in the settings store, so its test runs two
 * worlds over one folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/services/BF_Connectivity.h"
#include "app/services/BF_Helper.h"
#include "app/services/BF_HelperToCommonUtilsAdapter.h"
#include "app/services/CommonUtils.h"
#include "engine/storage/SettingsStore.h"
#include "tests/app/services/ServicesWorld.h"

using Brightfold::BF_Connectivity;
using Brightfold::BF_Helper;
using Brightfold::BF_HelperToCommonUtilsAdapter;
using Brightfold::CommonUtils;
using farmbook::tools::MakerFault;
using services_test::ServicesWorld;

namespace {

constexpr const char* kFirstLaunch = "FIRST_TIME_LAUNCHED";

// Before the first probe is answered the state is Unknown, and a question about the connection
// would not yet say anything about the server.
bool settled(engine::Engine& engine) {
    return BF_Connectivity::I(engine)->CurrentConnectivityState() !=
           BF_Connectivity::ConnectivityState::Unknown;
}

TEST(ServiceAdapter, WebcallParametersCarryTheDeviceInOrder) {
    testing_support::World w;
    engine::DeviceProfile& d = w.engine.device();
    d.languageTag = "de-DE";
    d.countryCode = "DE";
    d.model = "Galaxy Tab A";
    // Only the language part of "de-DE" is sent, and the spaces in the model name become hyphens.
    EXPECT_EQ(CommonUtils::getRemoteWebcallParameters(w.engine),
              "?bundle-id=com.brightfold.farmbook&app-id=1000000001&lang=de&country=DE"
              "&target-store=GooglePlay&model=Galaxy-Tab-A");
    // Device texts cannot add parameters or break the address.
    d.model = "Tab&x=1 #2";
    d.countryCode = "D E";
    const std::string query = CommonUtils::getRemoteWebcallParameters(w.engine);
    EXPECT_NE(query.find("&country=D%20E&"), std::string::npos) << query;
    // In the model the space turns into a hyphen while the reserved characters are
    // percent-encoded: & gives %26, = gives %3D and # gives %23. In the country code the space is
    // encoded as %20.
    EXPECT_NE(query.find("&model=Tab%26x%3D1-%232"), std::string::npos) << query;
}

TEST(ServiceAdapter, ResponseErrorRule) {
    ServicesWorld s;
    BF_HelperToCommonUtilsAdapter::SelfInit(s.w.engine);
    BF_Helper* helper = BF_Helper::I(s.w.engine);
    ASSERT_NE(helper, nullptr);
    ASSERT_TRUE(s.runUntil([&] { return settled(s.w.engine); }));
    ASSERT_TRUE(helper->IsInternetConnectionAvailable());

    struct Case {
        const char* error;
        const char* body;
        bool failed;
    };
    // An error text fails the response even with a good body. Without one, an empty body or a
    // closed Error element fails it, while an Error tag that is never closed does not.
    const Case cases[] = {
        {"", R"({"a":1})", false},
        {"HTTP error 500", R"({"a":1})", true},
        {"", "", true},
        {"", "<?xml version=\"1.0\"?><Error><Code>x</Code></Error>", true},
        {"", "text with <Error> but never closed", false},
    };
    for (const Case& k : cases) {
        engine::WebResult r;
        r.error = k.error;
        r.body = k.body;
        EXPECT_EQ(helper->ReceivedResponseError(r), k.failed) << k.error << " / " << k.body;
    }
    // Without a connection every response has failed.
    s.server->setFault("/reachability.php", MakerFault::Status500);
    // The refresh only starts a probe. The state changes when the faulty answer arrives, so the
    // test has to run frames before it asks the helper again.
    BF_Connectivity::I(s.w.engine)->ForceRefresh();
    ASSERT_TRUE(s.runUntil(
        [&] { return !BF_Connectivity::I(s.w.engine)->IsInternetConnectionAvailable(); }));
    engine::WebResult good;
    good.body = R"({"a":1})";
    // This body passed in the table above, so the missing connection alone makes it fail.
    EXPECT_TRUE(helper->ReceivedResponseError(good));
}

TEST(ServiceAdapter, AnswersForwardedAndItsOwn) {
    testing_support::World w;
    w.engine.device().installedPackages = {"com.example.pondpals"};
    w.engine.device().androidApiLevel = 31;
    w.engine.device().languageTag = "fr-CA";
    BF_HelperToCommonUtilsAdapter::SelfInit(w.engine);
    BF_HelperToCommonUtilsAdapter::SelfInit(w.engine);  // once only
    // The second SelfInit must not trace, or count, another launch.
    EXPECT_EQ(w.engine.trace().linesOf("first_launch").size(), 1u);
    BF_Helper* h = BF_Helper::I(w.engine);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(w.engine.find(BF_HelperToCommonUtilsAdapter::OBJECT_NAME));
    EXPECT_FALSE(h->IsAmazonFireTV());
    EXPECT_FALSE(h->IsAndroidTv());
    EXPECT_TRUE(h->IsAndroid());
    EXPECT_EQ(h->GetAndroidAPILevel(), 31);
    EXPECT_EQ(h->GetLanguageCode(), "fr");
    EXPECT_TRUE(h->FilterInstalledApps("com.example.pondpals"));
    EXPECT_FALSE(h->FilterInstalledApps("com.example.other"));
    EXPECT_EQ(BF_Helper::APP_ID(w.engine), BF_Helper::APP_BUNDLE_ID(w.engine));
    EXPECT_EQ(CommonUtils::resolveAppStoreLink(w.engine),
              "market://details?id=com.brightfold.farmbook");
    EXPECT_EQ(CommonUtils::resolveAppStoreReviewLink(w.engine),
              CommonUtils::resolveAppStoreLink(w.engine));
    w.engine.device().platform = "Desktop";
    // The package is still listed as installed. Changing the platform is enough to turn the answer
    // to false.
    EXPECT_FALSE(CommonUtils::filterInstalledApps(w.engine, "com.example.pondpals"));
}

// A settings folder that outlives one run of the app.
class SettingsFolder {
public:
    // A process id can come round again, so an old folder of the same name is cleared first. A
    // flag left in it would make the first run look like a later one.
    SettingsFolder()
        : dir_(std::filesystem::temp_directory_path() /
               ("farmbook-adapter-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
    }
    ~SettingsFolder() { std::filesystem::remove_all(dir_); }
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// Demands exactly one first_launch line before reading its flag, so a launch that was traced twice
// fails as well.
bool firstLaunchTraced(testing_support::World& w, bool first) {
    const auto lines = w.engine.trace().linesOf("first_launch");
    return lines.size() == 1 &&
           lines[0].find(first ? "\"first\":true" : "\"first\":false") != std::string::npos;
}

TEST(ServiceAdapter, FirstRunLastsUntilItEndsEvenAcrossTheBackground) {
    SettingsFolder folder;
    {
        testing_support::World w;
        // The store must be in place before SelfInit, which decides from the saved flag whether
        // this is the first run.
        w.engine.setSettings(engine::SettingsStore::openFile(folder.path()));
        BF_HelperToCommonUtilsAdapter::SelfInit(w.engine);
        BF_Helper* h = BF_Helper::I(w.engine);
        EXPECT_TRUE(firstLaunchTraced(w, true));
        EXPECT_TRUE(h->IsFirstTimeLaunched());

        w.engine.sendApplicationPause(true);
        // The fallback of -1 tells a missing key from a stored 0. Pausing writes the 0 because the
        // app may not come back.
        EXPECT_EQ(w.engine.settings().getInt(kFirstLaunch, -1), 0);
        EXPECT_FALSE(w.engine.settings().dirty());  // saved at once: a kill here counts as done
        EXPECT_FALSE(h->IsFirstTimeLaunched());
        w.engine.sendApplicationPause(false);
        w.engine.sendApplicationFocus(true);
        EXPECT_TRUE(h->IsFirstTimeLaunched());
        // Coming back to the front removes the saved flag, so the run counts as the first again
        // until it ends.
        EXPECT_FALSE(w.engine.settings().hasKey(kFirstLaunch));
        w.engine.sendApplicationFocus(false);
        w.engine.sendApplicationFocus(true);  // the forgetting ran once
        w.engine.sendApplicationPause(true);
        // After this pause only the focus returns, with no sendApplicationPause(false), and the
        // run must still count as the first.
        w.engine.sendApplicationFocus(true);
        EXPECT_TRUE(h->IsFirstTimeLaunched());
        w.engine.quit();
        // Quitting writes the flag for good, and the next world reads it from the same folder.
        EXPECT_EQ(w.engine.settings().getInt(kFirstLaunch, -1), 0);
    }
    testing_support::World next;
    next.engine.setSettings(engine::SettingsStore::openFile(folder.path()));
    BF_HelperToCommonUtilsAdapter::SelfInit(next.engine);
    EXPECT_FALSE(BF_Helper::I(next.engine)->IsFirstTimeLaunched());
    EXPECT_TRUE(firstLaunchTraced(next, false));
}

TEST(ServiceAdapter, ConnectionWaitsOfTheMonitorAndThePollingForm) {
    ServicesWorld s;
    // Set before SelfInit so that the first probe already settles on no connection and the waits
    // below cannot run at once.
    s.server->setFault("/reachability.php", MakerFault::Status500);
    BF_HelperToCommonUtilsAdapter::SelfInit(s.w.engine);
    ASSERT_TRUE(s.runUntil([&] { return settled(s.w.engine); }));

    std::vector<std::string> ran;
    // A second wait with the same id replaces the first, so of the two waits named "m" only
    // "monitor-2" may ever run. The polling form follows the same rule with "p".
    BF_Helper::I(s.w.engine)
        ->WhenInternetConnectionAvailable([&] { ran.push_back("monitor-1"); }, 2, "m");
    BF_Helper::I(s.w.engine)
        ->WhenInternetConnectionAvailable([&] { ran.push_back("monitor-2"); }, 2, "m");
    CommonUtils* utils = CommonUtils::I(s.w.engine);
    ASSERT_NE(utils, nullptr);
    utils->WhenInternetConnectionAvailable([&] { ran.push_back("poll-1"); }, 0.5f, "p");
    utils->WhenInternetConnectionAvailable([&] { ran.push_back("poll-2"); }, 0.5f, "p");
    utils->WhenInternetConnectionAvailable([&] { ran.push_back("poll-anon"); }, 0.5f, "");
    // Both "p" waits share one entry, and the wait with an empty id is not entered in the map at
    // all.
    EXPECT_EQ(utils->WaitForConnectionCoByID.size(), 1u);
    s.seconds(3);
    EXPECT_TRUE(ran.empty());

    s.server->clearFaults();
    BF_Connectivity::I(s.w.engine)->ForceRefresh();
    ASSERT_TRUE(s.runUntil([&] { return ran.size() == 3; }));
    EXPECT_EQ(ran[0], "monitor-2");  // the monitor runs its waits inside the probe
    // The order of the two polling waits is not fixed, so they are sorted before the comparison.
    // The first place is left out because it was checked on its own.
    std::sort(ran.begin() + 1, ran.end());
    EXPECT_EQ(ran, (std::vector<std::string>{"monitor-2", "poll-2", "poll-anon"}));
    // A wait that has run removes its entry. The two further seconds show that no callback runs
    // twice and that the replaced ones stay silent.
    EXPECT_TRUE(utils->WaitForConnectionCoByID.empty());
    s.seconds(2);
    EXPECT_EQ(ran.size(), 3u);
}

}  // namespace
