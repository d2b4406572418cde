/*
 * Checks the Android helpers against the simulated device of a World rather than a real phone.
 * Each test fills in the device profile, calls the static helpers with the engine, and judges the
 * return values, the engine's trace or the captured log. The helpers are also reached by name
 * through callString and callBool, where the same device fields decide the answers.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/services/CommonUtils_Android.h"
#include "engine/core/Log.h"
#include "tests/support/World.h"

namespace {

using Brightfold::CommonUtils_Android;
using testing_support::World;

TEST(CommonUtilsAndroidTest, AnswersFromTheDeviceProfile) {
    World w;
    auto& d = w.engine.device();
    d.languageTag = "zh-Hant";
    d.countryCode = "TW";
    d.installedPackages = {"com.example.pondpals"};
    EXPECT_EQ(CommonUtils_Android::_getLanguageCode(w.engine), "zh-Hant");
    EXPECT_EQ(CommonUtils_Android::_getCountryCode(w.engine), "TW");
    EXPECT_TRUE(CommonUtils_Android::_filterInstalledApps(w.engine, "com.example.pondpals"));
    // This name is a prefix of the installed package, so a prefix or substring match would answer
    // true here. Only the whole package name counts, and an empty name matches nothing.
    EXPECT_FALSE(CommonUtils_Android::_filterInstalledApps(w.engine, "com.example.pond"));
    EXPECT_FALSE(CommonUtils_Android::_filterInstalledApps(w.engine, ""));
    for (const char* reach : {"wifi", "carrier"}) {
        d.reachability = reach;
        EXPECT_TRUE(CommonUtils_Android::_isInternetConnectionAvailable(w.engine)) << reach;
    }
    d.reachability = "none";
    EXPECT_FALSE(CommonUtils_Android::_isInternetConnectionAvailable(w.engine));
}

TEST(CommonUtilsAndroidTest, PlaysOnlyWebAddresses) {
    World w;
    engine::LogCapture log;
    EXPECT_TRUE(CommonUtils_Android::_playVideoFromURL(w.engine, "https://example.org/v/cow.mp4"));
    EXPECT_TRUE(CommonUtils_Android::_playVideoFromURL(w.engine, "HTTP://example.org/pig.mp4"));
    // The refused inputs cover other schemes, an empty string, a scheme with no host after it, and
    // a space inside an otherwise good address.
    for (const char* bad : {"file:///data/secret.mp4", "javascript:alert(1)", "", "https://",
                            "https://example.org/a b.mp4", "intent://x"}) {
        EXPECT_FALSE(CommonUtils_Android::_playVideoFromURL(w.engine, bad)) << bad;
    }
    // Only the two accepted addresses may leave a video line. The six refused ones leave one
    // warning each, which gives the count of 6 below.
    const auto videos = w.engine.trace().linesOf("video");
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_NE(videos[0].find("\"path\":\"https://example.org/v/cow.mp4\""), std::string::npos);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 6);
}

TEST(CommonUtilsAndroidTest, CallsByMethodName) {
    World w;
    w.engine.device().languageTag = "ja";
    w.engine.device().countryCode = "JP";
    w.engine.device().installedPackages = {"com.example.barnyardband"};
    EXPECT_EQ(CommonUtils_Android::callString(w.engine, "_getLanguageCode"), "ja");
    EXPECT_EQ(CommonUtils_Android::callString(w.engine, "_getCountryCode"), "JP");
    EXPECT_TRUE(CommonUtils_Android::callBool(w.engine, "_isInternetConnectionAvailable"));
    EXPECT_TRUE(CommonUtils_Android::callBool(w.engine, "_filterInstalledApps",
                                              "com.example.barnyardband"));
    EXPECT_TRUE(
        CommonUtils_Android::callBool(w.engine, "_playVideoFromURL", "https://example.org/a.mp4"));
    // The capture starts after the valid calls, so the two errors belong to the two unknown names.
    // Each returns the empty value of its type, "" or false.
    engine::LogCapture log;
    EXPECT_EQ(CommonUtils_Android::callString(w.engine, "_getSecret"), "");
    EXPECT_FALSE(CommonUtils_Android::callBool(w.engine, "_reboot"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
}

TEST(CommonUtilsAndroidTest, AFreshEngineAnswersFromADefaultDevice) {
    World w;
    // Comparing with a default-constructed profile instead of a literal keeps this true if the
    // default language changes.
    EXPECT_EQ(CommonUtils_Android::_getLanguageCode(w.engine), engine::DeviceProfile{}.languageTag);
    EXPECT_FALSE(CommonUtils_Android::_filterInstalledApps(w.engine, "com.example.pondpals"));
    EXPECT_TRUE(CommonUtils_Android::_playVideoFromURL(w.engine, "https://example.org/a.mp4"));
}

}  // namespace
