/*
 * Checks where service addresses come from and which source wins. Values start from the
 * configuration file, may be replaced from the environment when ServiceHosts is made, and later by
 * applyArgument(); pointAllAt() and clearAll() then change the entries that have no explicit
 * override. Both applyArgument() and pointAllAt() give back an error, so a false result means
 * success.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/ServiceHosts.h"
#include "tests/support/World.h"

using engine::ServiceHosts;

namespace {

TEST(ServiceHosts, EveryEndpointComesFromTheConfigurationFile) {
    testing_support::World w;
    ServiceHosts& h = w.engine.room<ServiceHosts>();
    for (const char* name : {"app_config", "promotion", "reachability", "more_apps", "help_page",
                             "home_page", "privacy_page"}) {
        EXPECT_TRUE(ServiceHosts::isWebBase(h.address(name))) << name;
    }
    // These two are bare host names rather than web addresses, so they go through the other check.
    for (const char* name : {"ping", "ping_cn"})
        EXPECT_TRUE(ServiceHosts::isHostName(h.address(name)));
    // Lookup ignores case and treats a hyphen like an underscore.
    EXPECT_EQ(h.address("APP-CONFIG"), h.address("app_config"));
}

TEST(ServiceHosts, EnvironmentOverridesTheFile) {
    ::setenv("FARMBOOK_HOST_APP_CONFIG", "http://127.0.0.1:9/", 1);
    ::setenv("FARMBOOK_HOST_PING", "not a host", 1);
    // The variables must be set before the room is made and can be removed straight after, which
    // keeps them from leaking into other tests of the same process.
    testing_support::World w;
    ServiceHosts& h = w.engine.room<ServiceHosts>();  // reads the environment when made
    ::unsetenv("FARMBOOK_HOST_APP_CONFIG");
    ::unsetenv("FARMBOOK_HOST_PING");
    // The trailing slash is dropped, so a path can be appended the same way to any base.
    EXPECT_EQ(h.address("app_config"), "http://127.0.0.1:9");
    EXPECT_EQ(h.address("ping"), "ping.brightfold.example");  // refused, the file's value stays
}

TEST(ServiceHosts, CommandLineArguments) {
    testing_support::World w;
    ServiceHosts& h = w.engine.room<ServiceHosts>();
    struct Case {
        const char* argument;
        bool taken;
    };
    const Case cases[] = {
        {"help_page=https://help.example.org/base/", true},
        {"PING=10.0.0.1", true},
        {"ping_cn=", true},  // no service
        {"reachability=http://localhost:8080", true},
        {"app_config", false},
        {"=http://x.org", false},
        {"no_such_host=http://x.org", false},
        {"app_config=file:///etc/passwd", false},
        {"app_config=ftp://x.org", false},
        {"app_config=http://x.org/a?b=c", false},
        {"app_config=http://user@x.org", false},
        {"app_config=http://x.org:99999999", false},
        {"more_apps=http://x.org:65535", true},
        {"app_config=http://x.org:65536", false},
        {"app_config=http://x.org:0", false},
        {"app_config=http://x.org/a b", false},
        {"ping=http://x.org", false},
    };
    // An error means the argument was refused, hence the negation. The cases run on one object in
    // order, so the addresses checked below are what the accepted ones left behind.
    for (const Case& c : cases) EXPECT_EQ(!h.applyArgument(c.argument), c.taken) << c.argument;
    EXPECT_EQ(h.address("help_page"), "https://help.example.org/base");
    EXPECT_EQ(h.address("ping"), "10.0.0.1");
    EXPECT_EQ(h.address("ping_cn"), "");
    // None of the refused arguments may have damaged the address that was there before.
    EXPECT_TRUE(ServiceHosts::isWebBase(h.address("app_config")));
    // The message carries the name, the value as given and the reason. 65535 is the last port
    // accepted in the cases above; 65536 is already refused.
    EXPECT_EQ(h.applyArgument("app_config=http://x.org:70000"),
              "app_config: \"http://x.org:70000\": port 70000 is out of range (1-65535)");
}

TEST(ServiceHosts, ExplicitOverridesWinOverTheServicesMode) {
    ::setenv("FARMBOOK_HOST_APP_CONFIG", "http://127.0.0.1:9", 1);
    ::setenv("FARMBOOK_HOST_NO_SUCH_HOST", "http://127.0.0.1:9", 1);
    // Capturing must begin before the room is made, because the unknown name is reported while the
    // environment is read.
    engine::LogCapture log;
    testing_support::World w;
    ServiceHosts& h = w.engine.room<ServiceHosts>();
    ::unsetenv("FARMBOOK_HOST_APP_CONFIG");
    ::unsetenv("FARMBOOK_HOST_NO_SUCH_HOST");
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error,
                     "unknown service host \"NO_SUCH_HOST\" (from FARMBOOK_HOST_NO_SUCH_HOST)"));
    EXPECT_FALSE(h.applyArgument("more_apps=http://127.0.0.1:7"));

    // Entries set by the environment or by an argument keep their values, and promotion, which has
    // neither, follows the server.
    EXPECT_FALSE(h.pointAllAt("http://127.0.0.1:4567"));
    EXPECT_EQ(h.address("app_config"), "http://127.0.0.1:9");
    EXPECT_EQ(h.address("more_apps"), "http://127.0.0.1:7");
    EXPECT_EQ(h.address("promotion"), "http://127.0.0.1:4567");
    h.clearAll();
    EXPECT_EQ(h.address("app_config"), "http://127.0.0.1:9");
    EXPECT_EQ(h.address("more_apps"), "http://127.0.0.1:7");
    EXPECT_EQ(h.address("promotion"), "");
}

TEST(ServiceHosts, PointingAtOneServerLeavesOthersPagesAlone) {
    testing_support::World w;
    ServiceHosts& h = w.engine.room<ServiceHosts>();
    const std::string privacy = h.address("privacy_page");
    EXPECT_FALSE(h.pointAllAt("http://127.0.0.1:4567/"));
    EXPECT_EQ(h.address("app_config"), "http://127.0.0.1:4567");
    EXPECT_EQ(h.address("more_apps"), "http://127.0.0.1:4567");
    // A host entry receives the host part of the address alone, without scheme or port.
    EXPECT_EQ(h.address("ping"), "127.0.0.1");
    EXPECT_EQ(h.address("privacy_page"), privacy);
    EXPECT_TRUE(h.pointAllAt("not an address"));
    // Unlike pointAllAt(), this empties the privacy page as well; no entry here has an explicit
    // override to protect it.
    h.clearAll();
    for (const auto& name : h.names()) EXPECT_EQ(h.address(name), "") << name;
}

}  // namespace
