/*
 * Feeds addresses to Browser::openURL() and checks which of them reach the installed handler. The
 * return value, the handler's list and the trace must agree: an accepted address shows up once in
 * both records, a refused one in neither.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Browser.h"
#include "tests/support/World.h"

namespace {

TEST(Browser, OnlyWebAndStoreAddressesAreHandedOn) {
    testing_support::World w;
    engine::Browser& b = w.engine.room<engine::Browser>();
    std::vector<std::string> opened;
    // The handler takes the place of opening a real page and notes what it was given.
    b.setHandler([&](const std::string& url) { opened.push_back(url); });
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/help?x=1", true},
        {"HTTP://example.org", true},
        {"market://details?id=com.brightfold.farmbook", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nx", false},
        {"", false},
        {"https://example.org/" + std::string(3000, 'a'), false},
    };
    for (const Case& c : cases) {
        // Both records grow from call to call, so they are emptied before each case to keep the
        // counts at 0 or 1.
        w.engine.trace().clear();
        opened.clear();
        EXPECT_EQ(b.openURL(c.url), c.opens) << c.url;
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
        const auto lines = w.engine.trace().linesOf("open_url");
        // Stops the test on a wrong count, since lines[0] is read below.
        ASSERT_EQ(lines.size(), c.opens ? 1u : 0u) << c.url;
        if (c.opens) {
            EXPECT_NE(lines[0].find("\"url\":\"" + c.url + "\""), std::string::npos);
        }
    }
}

}  // namespace
