/*
 * Runs WebClient against a MakerServer that can be told to fail in chosen ways, and against a
 * small redirecting server defined below. Most tests go through fetch, which starts one request,
 * waits until its callback has run and returns the result as if the call were synchronous. The
 * tests on callback timing, cancelling and chained requests call get, poll, cancel and waitAll
 * themselves. The server records what it received, which lets a test prove that a request was sent
 * with the right method or not sent at all.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/WebClient.h"
#include "tools/maker/MakerServer.h"

using engine::WebClient;
using engine::WebRequestOptions;
using engine::WebResult;
using farmbook::tools::MakerFault;
using farmbook::tools::MakerServer;

namespace {

constexpr const char* kConfig = "/app-config/config.php";

// Short limits keep the fault cases quick; the stall is far longer than any of them.
WebRequestOptions quickOptions() {
    WebRequestOptions o;
    o.connectTimeoutSeconds = 1.0;
    o.totalTimeoutSeconds = 1.0;
    o.lowSpeedSeconds = 1;
    return o;
}

class WebClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        server.setStallSeconds(60);
    }

    // Runs one request to the end and returns its result.
    WebResult fetch(const std::string& url, const WebRequestOptions& options = quickOptions(),
                    bool head = false) {
        // The callback writes into this local by reference, so the request has to finish before
        // fetch returns. The wait of 10 seconds is well above the 1 second total limit of
        // quickOptions.
        std::optional<WebResult> result;
        auto done = [&](const WebResult& r) { result = r; };
        if (head)
            client.head(url, options, done);
        else
            client.get(url, options, done);
        EXPECT_TRUE(client.waitAll(10));
        EXPECT_TRUE(result.has_value());
        // An absent result was already reported above; the fallback lets the test go on to its own
        // checks instead of throwing.
        return result.value_or(WebResult{});
    }

    // Members are destroyed in reverse order, so the client goes first, while the server it may
    // still be talking to exists.
    MakerServer server;
    WebClient client;
};

TEST_F(WebClientTest, GetDeliversStatusBodyAndContentType) {
    const WebResult r = fetch(server.baseUrl() + kConfig);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.contentType, "application/json");
    EXPECT_TRUE(nlohmann::json::parse(r.body).at("crosspromo_enabled").get<bool>());
}

TEST_F(WebClientTest, HeadOfReachabilityGives202WithoutBody) {
    const WebResult r = fetch(server.baseUrl() + "/reachability.php", quickOptions(), true);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.status, 202);
    EXPECT_TRUE(r.body.empty());
    ASSERT_EQ(server.requests().size(), 1u);
    // An empty body alone could also come from a GET; the recorded method settles it.
    EXPECT_EQ(server.requests()[0].method, "HEAD");
}

TEST_F(WebClientTest, CallbacksRunOnlyInsidePoll) {
    int calls = 0;
    client.get(server.baseUrl() + kConfig, quickOptions(), [&](const WebResult&) { ++calls; });
    // This scheme is refused without any network traffic, yet its callback must also wait for
    // poll, so the count is still 0 right after both calls.
    client.get("file:///etc/hostname", quickOptions(), [&](const WebResult&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(client.waitAll(10));
    EXPECT_EQ(calls, 2);
}

TEST_F(WebClientTest, EachServiceFaultEndsAsTheAppExpects) {
    struct Case {
        MakerFault fault;
        long status;            // expected status; -1 when not checked
        const char* errorPart;  // expected in the error; nullptr = no error
        const char* bodyPart;   // expected in the body; nullptr = not checked
    };
    // The last row reports the default body cap, as quickOptions sets none: 4 * 1024 * 1024 =
    // 4194304 bytes.
    const Case cases[] = {
        {MakerFault::Refuse, 0, "", nullptr},
        {MakerFault::Stall, -1, "timed out", nullptr},
        {MakerFault::Status500, 500, "HTTP error 500", nullptr},
        {MakerFault::EmptyBody, 200, nullptr, nullptr},
        {MakerFault::ErrorBody, 200, nullptr, "</Error>"},
        {MakerFault::MalformedJson, 200, nullptr, "{"},
        {MakerFault::Truncated, 200, "", nullptr},
        {MakerFault::Huge, 200, "body larger than 4194304 bytes", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(farmbook::tools::toString(c.fault));
        // A fault stays set until it is replaced, so every row sets its own before fetching.
        server.setFault(c.fault);
        const WebResult r = fetch(server.baseUrl() + kConfig);
        if (c.status >= 0) {
            EXPECT_EQ(r.status, c.status);
        }
        // A null errorPart demands success, even for a body that is useless to the app: the client
        // judges the transfer, not the content. Any other value demands a failure whose text
        // contains it.
        if (c.errorPart) {
            EXPECT_FALSE(r.ok());
            EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
        } else {
            EXPECT_TRUE(r.ok()) << r.error;
        }
        if (c.bodyPart) {
            EXPECT_NE(r.body.find(c.bodyPart), std::string::npos) << r.body;
        }
        // Checks the table cannot express. An oversized body is dropped whole, not handed over cut
        // at the cap, and malformed JSON arrives as it was sent.
        switch (c.fault) {
            case MakerFault::EmptyBody:
            case MakerFault::Huge:
                EXPECT_TRUE(r.body.empty());
                break;
            case MakerFault::ErrorBody:
                EXPECT_NE(r.body.find("<Error>"), std::string::npos);
                break;
            case MakerFault::MalformedJson:
                EXPECT_FALSE(nlohmann::json::accept(r.body));
                break;
            default:
                break;
        }
    }
}

TEST_F(WebClientTest, AServerThatIsDownIsAnError) {
    // Built while the server still runs, since the address includes its port.
    const std::string url = server.baseUrl() + kConfig;
    server.stop();
    const WebResult r = fetch(url);
    EXPECT_FALSE(r.ok());
    // Status 0 means that no HTTP answer arrived.
    EXPECT_EQ(r.status, 0);
}

TEST_F(WebClientTest, BodyCapIsCountedExactly) {
    const std::string body = fetch(server.baseUrl() + kConfig).body;
    ASSERT_FALSE(body.empty());
    WebRequestOptions exact = quickOptions();
    // The cap is inclusive: a body of 100 bytes passes with a cap of 100 and fails with 99, and
    // the error names the cap, not the size of the body.
    exact.maxBodyBytes = body.size();
    EXPECT_TRUE(fetch(server.baseUrl() + kConfig, exact).ok());
    WebRequestOptions under = exact;
    under.maxBodyBytes = body.size() - 1;
    const WebResult r = fetch(server.baseUrl() + kConfig, under);
    EXPECT_EQ(r.error, "body larger than " + std::to_string(body.size() - 1) + " bytes");
}

TEST_F(WebClientTest, OnlyHttpAndHttpsAreFetched) {
    const std::string port = std::to_string(server.port());
    // The ftp and gopher addresses use the port of the running server, so an attempt to connect
    // would find something listening.
    const std::vector<std::string> urls = {"file:///etc/hostname", "ftp://127.0.0.1:" + port + "/",
                                           "gopher://127.0.0.1:" + port + "/", "javascript:1", ""};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        const WebResult r = fetch(url);
        EXPECT_FALSE(r.ok());
    }
    EXPECT_TRUE(server.requests().empty());
    // The scheme is compared without regard to case.
    EXPECT_TRUE(WebClient::isAllowedUrl("HTTPS://example.invalid/"));
}

TEST_F(WebClientTest, CancelledRequestNeverCallsBack) {
    server.setFault(MakerFault::Stall);
    bool called = false;
    const auto id = client.get(server.baseUrl() + kConfig, quickOptions(),
                               [&](const WebResult&) { called = true; });
    // One poll first, so the cancel is tried on a request the client has already begun to work on.
    client.poll();
    EXPECT_TRUE(client.cancel(id));
    EXPECT_FALSE(client.isPending(id));
    // The id is used up by the first cancel, so a second one reports false.
    EXPECT_FALSE(client.cancel(id));
    EXPECT_TRUE(client.waitAll(1));
    EXPECT_FALSE(called);

    // A refused address is queued too and can be withdrawn the same way.
    const auto refused =
        client.get("ftp://x/", quickOptions(), [&](const WebResult&) { called = true; });
    EXPECT_TRUE(client.cancel(refused));
    client.poll();
    EXPECT_FALSE(called);
}

TEST_F(WebClientTest, PollReturnsWhileAnAnswerIsHeldBack) {
    server.setFault(MakerFault::Stall);
    // Both this limit and the server's stall are 60 seconds, so neither can end the request during
    // the few polls below.
    WebRequestOptions patient;
    patient.totalTimeoutSeconds = 60;
    const auto id = client.get(server.baseUrl() + kConfig, patient, [](const WebResult&) {});
    // If poll waited for the answer, the request would be over by the end of this loop instead of
    // still pending.
    for (int frame = 0; frame < 5; ++frame) client.poll();
    EXPECT_TRUE(client.isPending(id));
    EXPECT_EQ(client.pendingCount(), 1u);
}

TEST_F(WebClientTest, ACallbackMayStartTheNextRequest) {
    std::optional<WebResult> second;
    // The second request is added while the client is running callbacks, and waitAll must go on
    // until that one is done too.
    client.get(server.baseUrl() + kConfig, quickOptions(), [&](const WebResult&) {
        client.head(server.baseUrl() + "/reachability.php", quickOptions(),
                    [&](const WebResult& r) { second = r; });
    });
    EXPECT_TRUE(client.waitAll(10));
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->status, 202);
}

// A tiny server of its own: /hop/N redirects to /hop/N-1, /hop/0 answers, /away leaves http.
class RedirectServer {
public:
    RedirectServer() {
        server_.Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const int n = std::stoi(req.matches[1]);
            if (n == 0)
                res.set_content("arrived", "text/plain");
            else
                res.set_redirect("/hop/" + std::to_string(n - 1));
        });
        server_.Get("/away", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        server_.set_tcp_nodelay(true);
        // Binding before the thread starts fixes the port, so url() is right as soon as the
        // constructor returns; the wait below makes sure the first fetch finds the server running.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~RedirectServer() {
        // Stopping makes the listen call return; joining first would wait forever.
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(WebClientTest, RedirectsAreBoundedAndStayOnTheWeb) {
    RedirectServer hops;
    // From /hop/3 the client follows 3 redirects, which the default limit allows; /hop/4 needs one
    // more and fails. The result carries the final address, not the one asked for.
    const WebResult three = fetch(hops.url("/hop/3"));
    EXPECT_TRUE(three.ok()) << three.error;
    EXPECT_EQ(three.body, "arrived");
    EXPECT_EQ(three.url, hops.url("/hop/0"));

    EXPECT_FALSE(fetch(hops.url("/hop/4")).ok());
    // The first address is allowed, so the scheme has to be checked again at the redirect.
    EXPECT_FALSE(fetch(hops.url("/away")).ok());

    WebRequestOptions none = quickOptions();
    none.maxRedirects = 0;
    // With a limit of 0 the redirect answer itself is the result, so its status 302 is delivered.
    const WebResult unfollowed = fetch(hops.url("/hop/1"), none);
    EXPECT_EQ(unfollowed.status, 302);
}

}  // namespace
