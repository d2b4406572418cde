#include <gtest/gtest.h>

#include "engine/net/Ping.h"

namespace {

TEST(Ping, LoopbackAnswersOrReportsNegative) {
    engine::Ping ping("127.0.0.1", 2.0);
    ASSERT_TRUE(ping.waitDone(5.0));
    // Systems that forbid ICMP sockets to this process report failure; both are valid.
    if (ping.time() >= 0)
        EXPECT_TRUE(ping.error().empty()) << ping.error();
    else
        EXPECT_FALSE(ping.error().empty());
}

TEST(Ping, UnusableTargetsReportNegativeWithinTheLimit) {
    struct Case {
        const char* host;
        double limit;
    };
    const Case cases[] = {
        {"", 2.0},                 // nothing to ping
        {"255.255.255.255", 2.0},  // broadcast is not sent
        {"127.0.0.1", 0.0},        // no time at all
        {"farmbook-no-such-host.invalid", 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        engine::Ping ping(c.host, c.limit);
        EXPECT_TRUE(ping.waitDone(c.limit + 2.0));
        EXPECT_TRUE(ping.isDone());
        EXPECT_EQ(ping.time(), -1);
        EXPECT_FALSE(ping.error().empty());
    }
}

}  // namespace
