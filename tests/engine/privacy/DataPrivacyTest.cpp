#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/analytics/Analytics.h"
#include "engine/privacy/DataPrivacy.h"
#include "tests/support/World.h"

using engine::DataPrivacy;

namespace {

TEST(DataPrivacy, OptOutStatusArrivesInALaterFrame) {
    testing_support::World w;
    DataPrivacy& p = DataPrivacy::of(w.engine);
    std::optional<bool> answer;
    p.fetchOptOutStatus([&](bool optOut) { answer = optOut; });
    EXPECT_FALSE(answer);  // never inside the call
    w.frames(1);
    EXPECT_EQ(answer, false);

    // Opting out stops the collection of events.
    p.setOptOut(true);
    EXPECT_FALSE(engine::Analytics::of(w.engine).enabled());
    p.fetchOptOutStatus([&](bool optOut) { answer = optOut; });
    w.frames(1);
    EXPECT_EQ(answer, true);
    p.setOptOut(false);
    EXPECT_TRUE(engine::Analytics::of(w.engine).enabled());
}

TEST(DataPrivacy, PageAddressFromTheSettingOrAFailure) {
    testing_support::World w;
    DataPrivacy& p = DataPrivacy::of(w.engine);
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
        std::string url, reason;
        p.fetchPrivacyUrl([&](const std::string& u) { url = u; },
                          [&](const std::string& r) { reason = r; });
        EXPECT_EQ(p.pendingCount(), 1u);
        w.frames(1);
        EXPECT_EQ(url, c.url ? c.url : "");
        EXPECT_EQ(reason, c.reason ? c.reason : "");
    }
}

}  // namespace
