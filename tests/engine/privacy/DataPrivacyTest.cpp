/*
 * Checks the opt-out choice, its effect on analytics and the address of the privacy page. Answers
 * come through callbacks that run when the world advances a frame, so the tests ask, step and then
 * compare. The choice acts on Analytics at once and is kept in the settings store, which the
 * restart test shows by building a second world on the same folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/analytics/Analytics.h"
#include "engine/privacy/DataPrivacy.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

using engine::DataPrivacy;

namespace {

TEST(DataPrivacy, OptOutStatusArrivesInALaterFrame) {
    testing_support::World w;
    DataPrivacy& p = w.engine.room<DataPrivacy>();
    // Empty until the callback runs, which tells "not answered yet" apart from an answer of false.
    std::optional<bool> answer;
    p.fetchOptOutStatus([&](bool optOut) { answer = optOut; });
    EXPECT_FALSE(answer);  // never inside the call
    w.frames(1);
    EXPECT_EQ(answer, false);

    // Opting out stops the collection of events.
    p.setOptOut(true);
    EXPECT_FALSE(w.engine.room<engine::Analytics>().enabled());
    p.fetchOptOutStatus([&](bool optOut) { answer = optOut; });
    w.frames(1);
    EXPECT_EQ(answer, true);
    p.setOptOut(false);
    EXPECT_TRUE(w.engine.room<engine::Analytics>().enabled());
}

TEST(DataPrivacy, OptedOutNothingIsRecordedAndTheChoiceSurvivesARestart) {
    testing_support::TempFolder folder;
    // Each run is a fresh world on the same folder, which amounts to a restart. The settings are
    // put in place before the Analytics room is first asked for, so a stored choice is there for
    // it to find.
    auto run = [&](const std::function<void(testing_support::World&, engine::Analytics&)>& body) {
        testing_support::World w;
        w.engine.setSettings(engine::SettingsStore::openFile(folder.path()));
        engine::Analytics& a = w.engine.room<engine::Analytics>();
        a.setDataFolder(folder.path());
        body(w, a);
    };
    run([](testing_support::World& w, engine::Analytics& a) {
        w.engine.room<DataPrivacy>().setOptOut(true);
        EXPECT_EQ(a.customEvent("tap", {}), engine::AnalyticsResult::AnalyticsDisabled);
    });
    run([](testing_support::World& w, engine::Analytics& a) {
        EXPECT_TRUE(w.engine.room<DataPrivacy>().optOut());
        EXPECT_EQ(a.customEvent("tap", {}), engine::AnalyticsResult::AnalyticsDisabled);
        // Flushing with nothing recorded still counts as success, and the checks below show that
        // it leaves neither a trace line nor a file.
        EXPECT_TRUE(a.flush());
        EXPECT_TRUE(w.engine.trace().linesOf("analytics").empty());
        EXPECT_FALSE(std::filesystem::exists(a.filePath()));

        // Opting back in takes effect within the same run, with no restart needed.
        w.engine.room<DataPrivacy>().setOptOut(false);
        EXPECT_EQ(a.customEvent("tap", {}), engine::AnalyticsResult::Ok);
    });
}

TEST(DataPrivacy, PageAddressFromTheSettingOrAFailure) {
    testing_support::World w;
    DataPrivacy& p = w.engine.room<DataPrivacy>();
    struct Case {
        const char* override;
        const char* url;     // expected success
        const char* reason;  // expected failure
    };
    const Case cases[] = {
        {"", "https://privacy.brightfold.example/farmbook", nullptr},
        {"https://example.org/me", "https://example.org/me", nullptr},
        {"file:///etc/passwd", nullptr, "the data-privacy page is not a web address"},
        {"javascript:alert(1)", nullptr, "the data-privacy page is not a web address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.override);
        p.setPageAddress(c.override);
        // Both start empty in every case, so the callback that did not run leaves its string empty
        // and the comparisons below also prove that just one of the two was called.
        std::string url, reason;
        p.fetchPrivacyUrl([&](const std::string& u) { url = u; },
                          [&](const std::string& r) { reason = r; });
        // One answer is waiting, not more: the frame run at the end of the previous case has used
        // up its own.
        EXPECT_EQ(p.pendingCount(), 1u);
        w.frames(1);
        EXPECT_EQ(url, c.url ? c.url : "");
        EXPECT_EQ(reason, c.reason ? c.reason : "");
    }
}

}  // namespace
