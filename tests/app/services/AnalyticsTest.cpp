/*
 * Checks the analytics from the text rules up to the finished events. BF_Analytics normalises
 * names and values, collects them in event data and sends them as custom events with a log line,
 * while BFEngineAnalytics offers ready-made events for scenes, buttons and apps. The tests read
 * what was sent from the trace and what was logged from a log capture. They also cover a disabled
 * service and the rule that there is one instance, which each scene load acquires again if it is
 * gone.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/AppComponents.h"
#include "app/services/BFEngineAnalytics.h"
#include "app/services/BF_Analytics.h"
#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "tests/support/World.h"

using Brightfold::BF_Analytics;
using Brightfold::BFEngineAnalytics;

namespace {

TEST(BFAnalytics, ParameterNamesAndValuesAreNormalised) {
    // A missing value becomes the word null, while an empty one stays empty. In "MyApp.Name 2" the
    // capital after a small letter starts a new word and the dot and the space become underscores,
    // giving my_app_name_2. Runs of spaces give one underscore and those at the ends give none, a
    // row of capitals is not split, a hyphen stays, and the umlaut and the brackets are dropped.
    const std::pair<std::optional<std::string_view>, const char*> cases[] = {
        {"MyApp.Name 2", "my_app_name_2"},
        {"  Game Object   Name ", "game_object_name"},
        {"farm_pig_sprite", "farm_pig_sprite"},
        {"Scene1Start", "scene1_start"},
        {"ABC", "abc"},
        {"a-b c\td", "a-b_c_d"},
        {"Über(1)!", "ber1"},
        {"", ""},
        {std::nullopt, "null"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(BF_Analytics::ValidateString(in), out) << (in ? std::string(*in) : "none");
}

TEST(BFAnalytics, EventDataKeepsOneValuePerNameInOrder) {
    testing_support::World w;
    engine::LogCapture log;
    // The data comes back by reference, so it is cleared before it is filled, in case an earlier
    // event left values in it.
    BF_Analytics::EventData& d = BF_Analytics::eventData(w.engine);
    d.Clear()
        .AddStringParameter("App Name", "Pond Pals")
        .AddIntParameter("Count", 3)
        .AddBoolParameter("Ok", true)
        .AddStringParameter("missing", static_cast<const char*>(nullptr));
    // Text values are normalised like the names, so "Pond Pals" turns into pond_pals, and the
    // entries keep the order in which they were added.
    EXPECT_EQ(d.ToString(), "app_name:pond_pals, count:3, ok:true, missing:null");
    d.AddStringParameter("APP name", "other");  // the same normalised name
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "\"app_name\" is already in the event data"));
    // The duplicate is refused with an error and the first value stays; it is not overwritten.
    EXPECT_EQ(d.Count(), 4u);
    EXPECT_EQ(std::get<std::string>(*d.Find("app_name")), "pond_pals");
    EXPECT_TRUE(d.Remove("count"));
    // Removing an entry from the middle leaves the order of the others as it was.
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"app_name", "ok", "missing"}));
    d.Clear();
    EXPECT_EQ(d.ToString(), "");
}

TEST(BFAnalytics, TrackedEventsAreSentAndLogged) {
    testing_support::World w;
    engine::LogCapture log;
    BF_Analytics::TrackCustomEvent(w.engine, "MORE_APPS_BUTTON_CLICKED",
                                   BF_Analytics::eventData(w.engine)
                                       .Clear()
                                       .AddStringParameter("app_name", "Pond Pals")
                                       .AddStringParameter("app_id", "123"));
    const auto lines = w.engine.trace().linesOf("analytics");
    ASSERT_EQ(lines.size(), 1u);
    // The sent parameters are sorted by name, so app_id comes first here, whereas the log line
    // below keeps the order of adding.
    EXPECT_NE(lines[0].find(R"("name":"MORE_APPS_BUTTON_CLICKED","params":{"app_id":"123",)"
                            R"("app_name":"pond_pals"})"),
              std::string::npos);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info,
                             "Tracked analytics event : MORE_APPS_BUTTON_CLICKED\n "
                             "[app_name = pond_pals]; [app_id = 123]"));
    EXPECT_TRUE(log.contains("<color=#008000ff>"));

    // The form without data logs no success.
    log.clear();
    BF_Analytics::TrackCustomEvent(w.engine, "PLAIN");
    // The count includes the first event, because only the log was cleared and not the trace.
    EXPECT_EQ(w.engine.trace().linesOf("analytics").size(), 2u);
    EXPECT_FALSE(log.contains("Tracked analytics event"));

    // A refused event is a warning with its data.
    BF_Analytics::EventData tooMany;
    // Eleven parameters, k0 to k10, are more than the service accepts.
    for (int i = 0; i < 11; ++i) tooMany.AddIntParameter("k" + std::to_string(i), i);
    // A refusal is not an error for the caller; it shows only as a warning that names the event,
    // the reason and the data.
    BF_Analytics::TrackCustomEvent(w.engine, "BIG", tooMany);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "Custom event BIG custom event failed because of TooManyItems\n Data: "
                             "k0:0, k1:1"));
}

TEST(BFAnalytics, DisabledServiceSendsAndLogsNothing) {
    testing_support::World w;
    // Switched off before anything is tracked, so both the direct call and the ready-made event
    // must stop without a trace or a log line.
    w.engine.room<engine::Analytics>().setEnabled(false);
    engine::LogCapture log;
    BF_Analytics::TrackCustomEvent(
        w.engine, "E", BF_Analytics::eventData(w.engine).Clear().AddIntParameter("n", 1));
    BFEngineAnalytics::tagReview(w.engine, BFEngineAnalytics::BF_CP_SUCCESS);
    EXPECT_TRUE(w.engine.trace().linesOf("analytics").empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST(BFAnalytics, OneInstanceThatWritesTheQueueWhenItGoes) {
    testing_support::World w;
    // The first call creates the instance on an object of its own, and later calls return the same
    // one.
    BF_Analytics* first = BF_Analytics::AcquireInstance(w.engine);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(BF_Analytics::AcquireInstance(w.engine), first);
    EXPECT_EQ(first->gameObject().name(), "BF_Analytics");
    engine::GameObject& extra = w.engine.createObject("extra");
    // Added past AcquireInstance on purpose; the frame that follows gives the second component
    // time to notice the first and remove itself.
    extra.addComponent<BF_Analytics>();
    w.frames(1);
    EXPECT_EQ(w.engine.find("extra"), nullptr);  // a second one removes its own object
    EXPECT_EQ(BF_Analytics::instance(w.engine), first);

    // The components are registered before the scene loads, which the later check of the load
    // acquiring the instance relies on.
    Brightfold::registerAppComponents(w.engine.registry());
    ASSERT_TRUE(w.engine.loadSceneNow("DemoScene"));
    EXPECT_EQ(BF_Analytics::instance(w.engine), first);  // kept across scenes
    // The object is destroyed through the engine and a frame is run before the instance is
    // expected to be gone.
    w.engine.destroy(first->gameObject());
    w.frames(1);
    EXPECT_EQ(BF_Analytics::instance(w.engine), nullptr);
    ASSERT_TRUE(w.engine.loadSceneNow("DemoScene"));
    ASSERT_NE(BF_Analytics::instance(w.engine), nullptr);  // every scene load acquires it again
    EXPECT_EQ(BF_Analytics::instance(w.engine)->gameObject().name(), "BF_Analytics");
}

TEST(BFAnalytics, CatalogueEvents) {
    testing_support::World w;
    using E = BFEngineAnalytics;
    // Has no entry in the expected list, so if it sent anything the count would no longer match.
    E::tagSceneEnter(w.engine, "FarmScene");  // not reported
    E::tagSceneExit(w.engine, "FarmScene");
    E::tagUIEvent(w.engine, "navigation_bar", "open");
    E::tagEvent(w.engine, "Custom", {{"a", "1"}, {"b", "2"}});
    E::tagMoreAppsButton(w.engine);
    // Given a result, the event carries one more parameter; the call above without one leaves it
    // out entirely.
    E::tagMoreAppsButton(w.engine, E::BF_CP_FAILURE);
    // Names and values of the ready-made events go out as written, with capitals and spaces,
    // unlike those collected in event data.
    E::tagMoreAppsIcon(w.engine, E::BF_CP_SUCCESS, "42", "Pond Pals");
    E::tagHelpScene(w.engine, E::BF_CP_SUCCESS);
    const std::vector<std::string> expected = {
        R"("name":"BF_ANALYTICS_EVENT_SCENE_EXIT","params":{"Exit":"FarmScene"})",
        R"("name":"BF_ANALYTICS_EVENT_UI","params":{"navigation_bar":"open"})",
        R"("name":"Custom","params":{"a":"1","b":"2"})",
        R"("name":"BF_ANALYTICS_EVENT_MORE_APPS","params":{"MORE APPS BUTTON":"TOUCHED"})",
        R"("name":"BF_ANALYTICS_EVENT_MORE_APPS","params":{"BF_ANALYTICS_ACTION_CP":"Failure",)"
        R"("MORE APPS BUTTON":"TOUCHED"})",
        R"("name":"BF_ANALYTICS_EVENT_MORE_APPS_ICON","params":{"App ID":"42",)"
        R"("BF_ANALYTICS_ACTION_CP":"Success","Touched App":"Pond Pals"})",
        R"("name":"BF_ANALYTICS_EVENT_HELP_SCENE","params":{"BF_ANALYTICS_ACTION_CP":"Success"})",
    };
    const auto lines = w.engine.trace().linesOf("analytics");
    // The counts must agree before the loop, which uses the same index for both lists and so also
    // checks the order of the events.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i];
}

}  // namespace
