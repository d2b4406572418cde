/*
 * Checks how the app decides whether it is online and when actions waiting for a connection run. A
 * ServicesWorld supplies the engine and a local server, and faults set on the reachability path
 * steer the verdict. The usual sequence is to set faults, hosts and device state, fetch
 * BF_Connectivity, then run the world until the state is no longer Unknown. The default checker
 * pings first and falls back to a request to the endpoint, while the native checker asks only the
 * device.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/services/BF_ConnectitivyCheckerNative.h"
#include "app/services/BF_ConnectitivyCheckerPing.h"
#include "app/services/BF_ConnectitivyCheckerWebrequest.h"
#include "app/services/BF_Connectivity.h"
#include "engine/core/Log.h"
#include "engine/net/Ping.h"
#include "tests/app/services/ServicesWorld.h"

using Brightfold::BF_Connectivity;
using farmbook::tools::MakerFault;
using services_test::ServicesWorld;
using State = BF_Connectivity::ConnectivityState;

namespace {

constexpr const char* kReachability = "/reachability.php";

// The state is Unknown until the first verdict, so leaving it means a probe has finished,
// whichever way it went.
bool settled(BF_Connectivity* c) { return c->CurrentConnectivityState() != State::Unknown; }

TEST(Connectivity, StartsUnknownThenFlushesOnceWhenConnected) {
    ServicesWorld s;
    ASSERT_TRUE(s.started);
    engine::LogCapture log;
    BF_Connectivity* c = BF_Connectivity::I(s.w.engine);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->CurrentConnectivityState(), State::Unknown);
    EXPECT_FALSE(c->IsInternetConnectionAvailable());

    int ran = 0, changes = 0, refreshes = 0;
    // Unknown counts as not available, so the action is queued here and runs when the first probe
    // succeeds.
    c->WhenInternetConnectionAvailable([&] { ++ran; });
    auto onChange = c->OnConnectivityStateChange.connect([&](State) { ++changes; });
    auto onRefresh = c->OnConnectivityRefresh.connect([&] { ++refreshes; });
    EXPECT_EQ(ran, 0);

    ASSERT_TRUE(s.runUntil([&] { return settled(c); }));
    EXPECT_EQ(c->CurrentConnectivityState(), State::Connected);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Info,
                     "Connectivity: Connectivity status changed from Unknown to Connected"));
    const auto trace = s.w.engine.trace().linesOf("connectivity");
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_NE(trace[0].find("\"from\":\"Unknown\",\"to\":\"Connected\""), std::string::npos);

    // Later probes that find the connection again change nothing.
    s.runUntil([&] { return refreshes >= 3; }, 2000);
    // Each probe raises a refresh, but the change signal and the waiting actions react only to a
    // new state. Three or more refreshes therefore still leave one change and one run.
    EXPECT_GE(refreshes, 3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ran, 1);
    // Connected now: an action runs at once.
    c->WhenInternetConnectionAvailable([&] { ++ran; }, "now");
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(c->WaitingActionCount(), 0u);
}

TEST(Connectivity, WaitingActionsRunByIdFirstThenInCallOrder) {
    ServicesWorld s;
    // The fault makes the first probe end in Disconnected, so the actions below are queued instead
    // of running at once.
    s.server->setFault(kReachability, MakerFault::Status500);
    BF_Connectivity* c = BF_Connectivity::I(s.w.engine);
    ASSERT_TRUE(s.runUntil([&] { return settled(c); }));
    ASSERT_EQ(c->CurrentConnectivityState(), State::Disconnected);

    std::vector<std::string> order;
    auto record = [&](const char* name) { return [&order, name] { order.push_back(name); }; };
    c->WhenInternetConnectionAvailable(record("a1"), "a");
    c->WhenInternetConnectionAvailable(record("n1"));
    c->WhenInternetConnectionAvailable(record("a2"), "a");  // replaces a1
    c->WhenInternetConnectionAvailable(record("b"), "b");
    c->WhenInternetConnectionAvailable(record("n2"));
    // An action queued without an id can be removed only through the value returned here. The
    // others are removed by their id.
    const auto n3 = c->WhenInternetConnectionAvailable(record("n3"));
    c->WhenInternetConnectionAvailable(record("c"), "c");
    c->RemoveWaitingAction(n3);
    c->RemoveWaitingAction(std::string("c"));
    // Removing an id that is not queued is harmless.
    c->RemoveWaitingAction(std::string("not waiting"));
    // Seven actions were queued. a2 took the place of a1, and n3 and c were removed, which leaves
    // a2, n1, b and n2.
    EXPECT_EQ(c->WaitingActionCount(), 4u);

    // Probes that stay disconnected keep them waiting.
    s.seconds(12);
    EXPECT_TRUE(order.empty());

    s.server->clearFaults();
    c->ForceRefresh();
    ASSERT_TRUE(s.runUntil([&] { return c->IsInternetConnectionAvailable(); }));
    // n1 was queued before b but runs after it, because actions with an id go first. Running them
    // also empties the queue.
    EXPECT_EQ(order, (std::vector<std::string>{"a2", "b", "n1", "n2"}));
    EXPECT_EQ(c->WaitingActionCount(), 0u);
}

// A reachability endpoint that answers with a fixed status.
class StatusServer {
public:
    explicit StatusServer(int status) {
        // The probe sends HEAD, and httplib passes HEAD requests to the handlers registered with
        // Get, so this one handler answers it on any path.
        server_.Get(".*", [status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
        });
        // The port is bound before the thread starts, so it is known by the time baseUrl() can be
        // called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] {
            server_.listen_after_bind();
            // Set when listening returns. If it fails at once, is_running() never becomes true,
            // and this flag is what lets the constructor's waiting loop end.
            ended_ = true;
        });
        while (!server_.is_running() && !ended_) std::this_thread::yield();
    }
    ~StatusServer() {
        // Stopping makes the listening call return so that the join can finish. Destroying a
        // std::thread that is still joinable would terminate the program.
        server_.stop();
        thread_.join();
    }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::thread thread_;
    // Atomic because the server thread writes it while the constructing thread polls it.
    std::atomic<bool> ended_{false};
    int port_ = 0;
};

TEST(Connectivity, ProbeVerdicts) {
    struct Case {
        const char* name;
        MakerFault fault;
        const char* reachability;
        int otherStatus;  // non-zero: the endpoint is another server answering this
        State expected;
    };
    // Only a 202 answer counts as connected. An ordinary 200, as a network's own login page might
    // send, is treated as no connection.
    const Case cases[] = {
        {"202", MakerFault::None, "wifi", 0, State::Connected},
        {"carrier network", MakerFault::None, "carrier", 0, State::Connected},
        {"no network at all", MakerFault::None, "none", 0, State::Disconnected},
        {"500", MakerFault::Status500, "wifi", 0, State::Disconnected},
        {"refused", MakerFault::Refuse, "wifi", 0, State::Disconnected},
        {"stalled past the limit", MakerFault::Stall, "wifi", 0, State::Disconnected},
        {"200 is not 202", MakerFault::None, "wifi", 200, State::Disconnected},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<StatusServer> other;  // outlives the world, as the maker server does
        ServicesWorld s;
        // The endpoint, the fault and the device state are all set before the world runs, so that
        // the first probe already meets them.
        if (k.otherStatus) {
            other = std::make_unique<StatusServer>(k.otherStatus);
            s.hosts().set("reachability", other->baseUrl());
        }
        s.server->setFault(kReachability, k.fault);
        // Only the stalled case touches the probe's options, so the other verdicts are reached
        // with the normal ones.
        if (k.fault == MakerFault::Stall) ServicesWorld::stallLimit(s.network().probeOptions);
        s.w.engine.device().reachability = k.reachability;
        BF_Connectivity* c = BF_Connectivity::I(s.w.engine);
        ASSERT_TRUE(s.runUntil([&] { return settled(c); }));
        EXPECT_EQ(c->CurrentConnectivityState(), k.expected);
        // A verdict must not leave a request behind, including when the server refused or stalled.
        EXPECT_EQ(s.network().web().pendingCount(), 0u);
        // When the device reports no network, the verdict has to come without trying the server at
        // all.
        if (std::string(k.reachability) == "none") {
            EXPECT_TRUE(s.server->requests().empty());
        }
    }
}

TEST(Connectivity, WithoutServiceHostsTheAppIsOfflineAtOnceWithoutTraffic) {
    ServicesWorld s;
    // Clearing every host leaves the services with nowhere to send a probe. They are started after
    // this so that they run under that condition.
    s.hosts().clearAll();
    engine::LogCapture log;
    s.startServices();
    BF_Connectivity* c = BF_Connectivity::I(s.w.engine);
    EXPECT_EQ(c->CurrentConnectivityState(), State::Disconnected);  // decided without waiting
    // Twelve seconds give repeated probes time to show themselves. None may send a request, and
    // having no hosts is a normal state that logs neither a warning nor an error.
    s.seconds(12);
    EXPECT_TRUE(s.server->requests().empty());
    EXPECT_EQ(s.network().web().pendingCount(), 0u);
    EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error), 0);
}

TEST(Connectivity, FailedPingFallsBackToTheReachabilityEndpoint) {
    ServicesWorld s;  // no ping host: every ping fails at once
    BF_Connectivity* c = BF_Connectivity::I(s.w.engine);
    // Confirms that the ping checker is in use. With another checker the state could still become
    // Connected without the fallback ever being tried.
    ASSERT_NE(dynamic_cast<const Brightfold::BF_ConnectitivyCheckerPing*>(c->Checker()), nullptr);
    ASSERT_TRUE(s.runUntil([&] { return settled(c); }));
    EXPECT_EQ(c->CurrentConnectivityState(), State::Connected);
    const auto heads = s.server->requests(kReachability);
    // One failed ping leads to exactly one request. HEAD is enough because the status alone
    // decides.
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0].method, "HEAD");
}

TEST(Connectivity, AnsweredPingNeedsNoReachabilityRequest) {
    // Loopback answers pings where the system lets this process send them.
    engine::Ping probe("127.0.0.1", 2.0);
    probe.waitDone(3.0);
    // A negative time means there was no answer. The test would then take the fallback and fail
    // because of the system it runs on, so it is skipped.
    if (probe.time() < 0) GTEST_SKIP() << "ICMP is not allowed here: " << probe.error();
    ServicesWorld s;
    s.hosts().set("ping", "127.0.0.1");
    BF_Connectivity* c = BF_Connectivity::I(s.w.engine);
    ASSERT_TRUE(s.runUntil([&] { return settled(c); }));
    EXPECT_EQ(c->CurrentConnectivityState(), State::Connected);
    // The state would be Connected through the fallback too, so only the lack of requests proves
    // that the ping decided it.
    EXPECT_TRUE(s.server->requests(kReachability).empty());
}

TEST(Connectivity, PingHostFollowsTheCountry) {
    ServicesWorld s;
    s.hosts().set("ping", "ping.test");
    s.hosts().set("ping_cn", "ping-cn.test");
    // The country code is matched without regard to case, and an empty code gets the general host.
    for (const auto& [country, host] :
         std::vector<std::pair<const char*, const char*>>{{"CN", "ping-cn.test"},
                                                          {"cn", "ping-cn.test"},
                                                          {"US", "ping.test"},
                                                          {"", "ping.test"}}) {
        s.w.engine.device().countryCode = country;
        EXPECT_EQ(Brightfold::BF_ConnectitivyCheckerPing::GetPingAddress(s.w.engine), host)
            << country;
    }
}

TEST(Connectivity, ResumeAndCheckerChangeProbeAtOnce) {
    ServicesWorld s;
    BF_Connectivity* c = BF_Connectivity::I(s.w.engine);
    ASSERT_TRUE(s.runUntil([&] { return settled(c); }));
    // This is the baseline for the counts below: no ping host is set, so the first probe made one
    // request to the endpoint.
    ASSERT_EQ(s.server->requests(kReachability).size(), 1u);

    s.w.engine.sendApplicationPause(true);  // going away probes nothing
    s.w.engine.sendApplicationPause(false);
    ASSERT_TRUE(s.runUntil([&] { return s.server->requests(kReachability).size() == 2; }, 120));

    // The native checker asks the device, without a request.
    s.w.engine.device().reachability = "none";
    c->ForceConcreteConnectivityChecker(
        std::make_shared<Brightfold::BF_ConnectitivyCheckerNative>());
    // The short limit matters: the change must come from a probe started by the new checker, not
    // from waiting for the next regular one.
    ASSERT_TRUE(s.runUntil([&] { return !c->IsInternetConnectionAvailable(); }, 5));
    // The count is still 2, one from the start and one from the resume, so the native checker
    // added no request.
    EXPECT_EQ(s.server->requests(kReachability).size(), 2u);
}

}  // namespace
