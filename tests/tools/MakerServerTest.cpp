/*
 * Tests MakerServer over real HTTP on the loopback address. The fixture starts a server for each
 * of its tests and fetches through the engine's WebClient, while a plain httplib client is used
 * where a path must arrive unaltered or a server has its own folder. The tests cover the shape of
 * the served documents, the limits on reachable paths, the request record, the faults, and
 * stopping during a held answer. The last test checks the fault names without a server.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "engine/net/WebClient.h"
#include "tools/maker/MakerServer.h"

using engine::WebClient;
using engine::WebRequestOptions;
using engine::WebResult;
using farmbook::tools::MakerFault;
using farmbook::tools::MakerServer;
using nlohmann::ordered_json;

namespace {

// GoogleTest builds a new fixture object per test, so recorded requests and faults do not carry
// over from one test to the next.
class MakerServerTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a server
    // that did not start.
    void SetUp() override { ASSERT_TRUE(server.start()); }

    // Turns the client's callback style into a plain call: the request is queued, waitAll() drives
    // it, and the callback fills `result`. The callback refers to locals of this method, so it has
    // to run before the method returns; the wait of 10 is longer than the request's limit of 5 for
    // that reason.
    WebResult fetch(const std::string& path, bool head = false) {
        std::optional<WebResult> result;
        WebRequestOptions options;
        options.totalTimeoutSeconds = 5;
        auto done = [&](const WebResult& r) { result = r; };
        const std::string url = server.baseUrl() + path;
        if (head)
            client.head(url, options, done);
        else
            client.get(url, options, done);
        EXPECT_TRUE(client.waitAll(10));
        // With no answer the caller gets a default WebResult instead of a read from an empty
        // optional.
        return result.value_or(WebResult{});
    }

    ordered_json fetchJson(const std::string& path) {
        const WebResult r = fetch(path);
        EXPECT_EQ(r.status, 200) << path;
        // Exceptions are off, so a body that does not parse gives a discarded value, which fails
        // the callers' type checks.
        return ordered_json::parse(r.body, nullptr, false);
    }

    // Status of a raw request path, sent exactly as written.
    int rawStatus(const std::string& path) {
        // The engine's client is bypassed and URL encoding is off, so sequences such as `%2e`
        // reach the server as written.
        httplib::Client raw("127.0.0.1", server.port());
        raw.set_url_encode(false);
        auto res = raw.Get(path.c_str());
        // No response gives -1, which cannot be mistaken for an HTTP status.
        return res ? res->status : -1;
    }

    MakerServer server;
    // Declared after the server, so it is destroyed first.
    WebClient client;
};

TEST_F(MakerServerTest, RemoteSettingsDocumentsCarryTheirFields) {
    const ordered_json config = fetchJson("/app-config/config.php");
    EXPECT_TRUE(config.at("crosspromo_enabled").is_boolean());

    const ordered_json protection = fetchJson("/childprotection/childprotection.php");
    for (const char* key : {"others", "ma", "tw", "fb", "em", "promo", "rev", "pc", "feedback",
                            "parental_gate_version", "rate_app_enabled"}) {
        ASSERT_TRUE(protection.contains(key)) << key;
        EXPECT_TRUE(protection[key].is_string()) << key;
    }
}

TEST_F(MakerServerTest, PromotionDocumentStartsWithItsConfigurationAndItsIconsExist) {
    const ordered_json doc = fetchJson("/promotionbutton/appbutton.php");
    ASSERT_TRUE(doc.is_object());
    ASSERT_GE(doc.size(), 2u);
    // This check needs ordered_json, which keeps the document's key order; plain nlohmann::json
    // would sort the keys.
    EXPECT_EQ(doc.begin().key(), "configuration");
    const ordered_json& conf = doc["configuration"];
    for (const char* key : {"enable", "link_directly", "force_webapp", "link", "link_webview"})
        EXPECT_TRUE(conf.at(key).is_string()) << key;
    for (const char* key :
         {"valid_for_hours", "app_impressions_before_cooldown", "app_cooldown_days"})
        EXPECT_TRUE(conf.at(key).is_number_integer()) << key;
    // The cross-promotion page is addressed on this server.
    const std::string page = conf["link_webview"];
    // The document holds a {BASE_URL} placeholder that the server fills in while reading. The
    // address is cut off again below because fetch() puts it in front of the path itself.
    EXPECT_EQ(page.rfind(server.baseUrl(), 0), 0u) << page;
    EXPECT_EQ(fetch(page.substr(server.baseUrl().size())).status, 200);

    int apps = 0;
    // Starts at the second entry, since the first was shown to be the configuration; the rest are
    // apps.
    for (auto it = std::next(doc.begin()); it != doc.end(); ++it, ++apps) {
        SCOPED_TRACE(it.key());
        const ordered_json& app = it.value();
        for (const char* key : {"appid", "appbundle", "playstore", "appscheme", "shuffle",
                                "image_filename", "platform"})
            EXPECT_TRUE(app.at(key).is_string()) << key;
        EXPECT_FALSE(app.at("content").at("en").get<std::string>().empty());
        EXPECT_EQ(app.at("content").size(), 22u);
        const std::string name = app["image_filename"];
        // Swaps a four-character ending for the store variant's: `pondpals.jpg` becomes
        // `pondpals_playstore.jpg`.
        const std::string playstore = name.substr(0, name.size() - 4) + "_playstore.jpg";
        for (const std::string& n : {name, playstore}) {
            const WebResult icon = fetch("/promotionbutton/" + n);
            EXPECT_EQ(icon.status, 200) << n;
            EXPECT_EQ(icon.contentType, "image/jpeg");
            // JPEG data begins with the bytes FF D8, so this shows that real picture data came
            // back and not just the right header.
            EXPECT_EQ(icon.body.substr(0, 2), "\xFF\xD8") << n;
        }
    }
    EXPECT_GE(apps, 2);
}

TEST_F(MakerServerTest, AppListsNameOnlyPicturesThatAreServed) {
    // A set, so a picture named by several entries is fetched once.
    std::set<std::string> pictures;
    for (const char* list :
         {"/content/bf_native_applist.json", "/content/bf_native_featurelist.json"}) {
        SCOPED_TRACE(list);
        const ordered_json entries = fetchJson(list);
        ASSERT_TRUE(entries.is_array());
        ASSERT_FALSE(entries.empty());
        for (const ordered_json& e : entries) {
            for (const char* key : {"appid", "playstore", "platform", "appscheme", "image"})
                EXPECT_TRUE(e.at(key).is_string()) << key;
            pictures.insert(e["image"].get<std::string>());
            for (const char* lang : {"de", "en"}) {
                const ordered_json& info = e.at("info").at(lang);
                EXPECT_TRUE(info.at("title").is_string());
                EXPECT_TRUE(info.at("genre").is_string());
                // A language may leave its picture out or empty; just the ones given are
                // collected.
                if (info.contains("image") && !info["image"].get<std::string>().empty())
                    pictures.insert(info["image"].get<std::string>());
            }
        }
    }
    for (const std::string& path : pictures) {
        // The lists hold paths from the server's root, so they go to fetch() unchanged.
        EXPECT_EQ(fetch(path).status, 200) << path;
        const std::string playstore = path.substr(0, path.size() - 4) + "_playstore.jpg";
        EXPECT_EQ(fetch(playstore).status, 200) << playstore;
    }
}

TEST_F(MakerServerTest, HelpPageOffersTheToggleContract) {
    const WebResult page = fetch("/help/");
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
    for (const char* part :
         {"btn_zoom_on", "btn_zoom_off", "btn_music_on", "btn_music_off", "btn_moreapps_on",
          "btn_moreapps_off", "function changeToggleState", "function $(", "hasClass",
          "btn btn-m btn-info active", "btn btn-m btn-default"})
        EXPECT_NE(page.body.find(part), std::string::npos) << part;
    // A path ending in a slash is answered with the folder's index.html, so both addresses give
    // the same page.
    EXPECT_EQ(fetch("/help/index.html").body, page.body);
}

TEST_F(MakerServerTest, ReachabilityAnswers202) {
    // httplib sends HEAD requests to its GET handlers, so one handler has to satisfy both methods.
    EXPECT_EQ(fetch("/reachability.php", true).status, 202);
    EXPECT_EQ(fetch("/reachability.php").status, 202);
}

TEST_F(MakerServerTest, NothingOutsideTheServedFoldersIsReachable) {
    // These fail for different reasons: dot segments, plain or percent-encoded, and hidden names
    // are refused by their leading dot; `app-config` and `etc` are not served folders; the double
    // slash makes an empty segment; and `nothing.jpg` has an acceptable path but no file.
    for (const char* path :
         {"/content/../app-config/config.json", "/content/%2e%2e/app-config/config.json",
          "/content/icons/../../childprotection/childprotection.json", "/app-config/config.json",
          "/etc/passwd", "/help/.hidden", "/content//icons/pondpals.jpg",
          "/content/icons/nothing.jpg"}) {
        EXPECT_EQ(rawStatus(path), 404) << path;
    }
    // The same picture as in the double-slash case, which shows that the 404 there came from the
    // path and not from a missing file.
    EXPECT_EQ(rawStatus("/content/icons/pondpals.jpg"), 200);
}

TEST(MakerServerFolder, LinksLeadingOutOfTheFolderAreNotFollowed) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path base = fs::path(testing::TempDir()) / ("maker-" + std::to_string(::getpid()));
    const fs::path root = base / "maker";
    fs::remove_all(base);
    fs::create_directories(root / "content");
    std::ofstream(base / "secret.json") << "{\"secret\": true}";
    std::ofstream(root / "content" / "inside.json") << "[]";
    // The link sits inside a served folder and has an acceptable name, but its target lies one
    // level above the root. The server can tell it from inside.json only by resolving the link.
    fs::create_symlink(base / "secret.json", root / "content" / "outside.json");

    MakerServer server(root.string());
    ASSERT_TRUE(server.start());
    httplib::Client raw("127.0.0.1", server.port());
    auto inside = raw.Get("/content/inside.json");
    auto outside = raw.Get("/content/outside.json");
    // Both responses must exist before they are dereferenced below.
    ASSERT_TRUE(inside && outside);
    EXPECT_EQ(inside->status, 200);
    EXPECT_EQ(outside->status, 404);
    server.stop();
    fs::remove_all(base);
}

TEST_F(MakerServerTest, RecordsEachRequestWithItsQueryInOrder) {
    const std::string query =
        "bundle-id=com.brightfold.farmbook&app-id=123&lang=de&country=at&target-store=GooglePlay"
        "&model=Pixel-7-Pro";
    fetch("/app-config/config.php?" + query);
    fetch("/reachability.php", true);

    const auto calls = server.requests("/app-config/config.php");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "GET");
    // The query is compared as raw text, so a change in order or escaping by the client or the
    // server would show.
    EXPECT_EQ(calls[0].query, query);
    const std::vector<std::string> names = {"bundle-id", "app-id",       "lang",
                                            "country",   "target-store", "model"};
    ASSERT_EQ(calls[0].params.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(calls[0].params[i].first, names[i]);
    EXPECT_EQ(calls[0].param("model"), "Pixel-7-Pro");
    EXPECT_FALSE(calls[0].hasParam("topbanner"));
    // Without a path the record covers both calls, the GET and the HEAD.
    EXPECT_EQ(server.requests().size(), 2u);
    server.clearRequests();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(MakerServerTest, AFaultForOnePathWinsOverTheGlobalOne) {
    server.setFault(MakerFault::Status500);
    // A None set for a path is an entry of its own and shields that path from the global 500.
    server.setFault("/reachability.php", MakerFault::None);
    server.setFault("/childprotection/childprotection.php", MakerFault::EmptyBody);
    EXPECT_EQ(fetch("/app-config/config.php").status, 500);
    EXPECT_EQ(fetch("/reachability.php", true).status, 202);
    const WebResult empty = fetch("/childprotection/childprotection.php");
    EXPECT_EQ(empty.status, 200);
    EXPECT_TRUE(empty.body.empty());
    server.clearFaults();
    EXPECT_EQ(fetch("/app-config/config.php").status, 200);
}

TEST_F(MakerServerTest, StoppingEndsAHeldAnswer) {
    // The stall and the client's limit are both 60 s, far longer than the final wait, so an early
    // end has to come from stop().
    server.setStallSeconds(60);
    server.setFault(MakerFault::Stall);
    std::optional<WebResult> result;
    WebRequestOptions patient;
    patient.totalTimeoutSeconds = 60;
    client.get(server.baseUrl() + "/app-config/config.php", patient,
               [&](const WebResult& r) { result = r; });
    // Step until the server holds the request, then stop it under the client's feet.
    while (server.requests().empty()) client.waitAll(0.01);
    // Sets the stopping flag and wakes the held handler; without that, the join inside stop()
    // would last as long as the stall.
    server.stop();
    EXPECT_FALSE(server.running());
    EXPECT_TRUE(client.waitAll(10));
    ASSERT_TRUE(result.has_value());
    // The client may see the handler's 503 or a broken connection, so the test asks only that the
    // result is not a success.
    EXPECT_FALSE(result->ok());
}

TEST(MakerFaultNames, ReadBackWhatTheyPrint) {
    using farmbook::tools::parseMakerFault;
    for (MakerFault f : {MakerFault::None, MakerFault::Refuse, MakerFault::Stall,
                         MakerFault::Status500, MakerFault::EmptyBody, MakerFault::ErrorBody,
                         MakerFault::MalformedJson, MakerFault::Truncated, MakerFault::Huge}) {
        // Reset for each fault, so a value left from the previous round cannot satisfy the
        // comparison.
        MakerFault back = MakerFault::None;
        ASSERT_TRUE(parseMakerFault(farmbook::tools::toString(f), back));
        EXPECT_EQ(back, f);
    }
    // Starts at a value other than None, so a failed parse that overwrote its output would be
    // noticed.
    MakerFault unknown = MakerFault::Huge;
    EXPECT_FALSE(parseMakerFault("slow", unknown));
    EXPECT_EQ(unknown, MakerFault::Huge);
}

}  // namespace
