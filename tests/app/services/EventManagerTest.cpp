/*
 * Exercises the engine's named-event hub: registering, triggering, removing by id, name or owner,
 * and changing the listeners while a delivery runs. Each test registers callbacks through the
 * fixture's helper, triggers events, then compares the shared list of heard tags with the expected
 * calls in order. The ids returned on registration are what the removal by id needs, so a test
 * keeps them when it wants to drop one listener.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/services/BF_EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/World.h"

using Brightfold::BF_EventManager;
using Brightfold::BF_ListenerId;
using engine::Object;

namespace {

// GoogleTest builds a new fixture for each test, so both the hub in w and the heard list start
// empty and event names can be reused freely.
struct EventManager : ::testing::Test {
    testing_support::World w;

    // A listener that notes its tag and the object it was handed.
    BF_ListenerId listen(const char* name, std::string tag, const Object* owner = nullptr) {
        // One string shows who ran and whether an object came along: tag "a" is noted as "a+obj"
        // for a non-null parameter and as plain "a" for null.
        return BF_EventManager::StartListening(
            w.engine, name, [this, tag](Object* p) { heard.push_back(tag + (p ? "+obj" : "")); },
            owner);
    }
    std::vector<std::string> heard;
};

TEST_F(EventManager, TriggerWithoutListenersDoesNothingAndRegistersNoEvent) {
    BF_EventManager::TriggerEvent(w.engine, "ORIENTATION_CHANGED");
    EXPECT_FALSE(BF_EventManager::HasEvent(w.engine, "ORIENTATION_CHANGED"));
    // Stopping a name that was never registered must not create the event as a side effect.
    BF_EventManager::StopListening(w.engine, "ORIENTATION_CHANGED");
    EXPECT_FALSE(BF_EventManager::HasEvent(w.engine, "ORIENTATION_CHANGED"));
}

TEST_F(EventManager, ListenersHearTheirEventInOrderWithTheParameter) {
    engine::GameObject param("param");
    listen("NOTIFY_INFO", "a");
    listen("NOTIFY_INFO", "b");
    listen("NOTIFY_ERROR", "other");
    BF_EventManager::TriggerEvent(w.engine, "NOTIFY_INFO", &param);
    BF_EventManager::TriggerEvent(w.engine, "NOTIFY_INFO");
    // Registration order holds within each trigger. The second trigger passes no object, so its
    // tags are bare, and "other" is missing because NOTIFY_ERROR was never triggered.
    EXPECT_EQ(heard, (std::vector<std::string>{"a+obj", "b+obj", "a", "b"}));
}

TEST_F(EventManager, StopListeningByIdRemovesOnlyThatListenerOfThatEvent) {
    const BF_ListenerId a = listen("E1", "a");
    listen("E1", "b");
    listen("E2", "c");
    BF_EventManager::StopListening(w.engine, "E2",
                                   a);  // an id of another event removes nothing there
    BF_EventManager::StopListening(w.engine, "E1", a);
    BF_EventManager::TriggerEvent(w.engine, "E1");
    BF_EventManager::TriggerEvent(w.engine, "E2");
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "c"}));
}

TEST_F(EventManager, StopListeningByNameEmptiesTheEventButKeepsIt) {
    listen("E1", "a");
    listen("E1", "b");
    BF_EventManager::StopListening(w.engine, "E1");
    BF_EventManager::TriggerEvent(w.engine, "E1");
    EXPECT_TRUE(heard.empty());
    // The name stays known with a count of 0, unlike a name that was only triggered.
    EXPECT_TRUE(BF_EventManager::HasEvent(w.engine, "E1"));
    EXPECT_EQ(BF_EventManager::ListenerCount(w.engine, "E1"), 0);
}

TEST_F(EventManager, StopListeningByOwnerRemovesThatOwnersListenersOnEveryEvent) {
    engine::GameObject mine("mine"), theirs("theirs");
    listen("E1", "mine1", &mine);
    listen("E2", "mine2", &mine);
    listen("E1", "theirs", &theirs);
    listen("E2", "free");
    // This overload takes no event name and sweeps them all. "free" has a null owner, so it
    // matches no owner and stays.
    BF_EventManager::StopListening(w.engine, &mine);
    BF_EventManager::TriggerEvent(w.engine, "E1");
    BF_EventManager::TriggerEvent(w.engine, "E2");
    EXPECT_EQ(heard, (std::vector<std::string>{"theirs", "free"}));
}

TEST_F(EventManager, ListenerOfADestroyedOwnerIsDroppedNotCalled) {
    auto owner = std::make_unique<engine::GameObject>("owner");
    listen("E1", "dead", owner.get());
    listen("E1", "alive");
    owner.reset();
    BF_EventManager::TriggerEvent(w.engine, "E1");
    EXPECT_EQ(heard, (std::vector<std::string>{"alive"}));
    // The dead owner never called StopListening, yet after the trigger its listener no longer
    // counts.
    EXPECT_EQ(BF_EventManager::ListenerCount(w.engine, "E1"), 1);
}

TEST_F(EventManager, ChangesDuringADeliveryFollowTheHubRules) {
    BF_ListenerId second = 0;
    // The callback captures second by reference because the id is assigned only after this
    // registration returns.
    BF_EventManager::StartListening(w.engine, "E1", [&](Object*) {
        heard.push_back("first");
        BF_EventManager::StopListening(w.engine, "E1", second);
        listen("E1", "late");
        BF_EventManager::TriggerEvent(w.engine, "E2");  // nested trigger of another event
    });
    second = listen("E1", "second");
    listen("E2", "nested");
    BF_EventManager::TriggerEvent(w.engine, "E1");
    // "second" is removed before its turn and stays silent, "late" joins too late for the running
    // delivery, and the nested E2 trigger is delivered at once.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "nested"}));
    heard.clear();
    // Silences the nested trigger for the next round. That round registers another "late", but
    // only the one added earlier is heard.
    BF_EventManager::StopListening(w.engine, "E2");
    BF_EventManager::TriggerEvent(w.engine, "E1");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventManager, EmptyListenerIsRefusedAndAFailingListenerIsLogged) {
    engine::LogCapture log;
    // A refused registration returns id 0 and leaves no event behind.
    EXPECT_EQ(BF_EventManager::StartListening(w.engine, "E1", nullptr), 0u);
    EXPECT_FALSE(BF_EventManager::HasEvent(w.engine, "E1"));
    BF_EventManager::StartListening(w.engine, "E1",
                                    [](Object*) { throw std::runtime_error("boom"); });
    listen("E1", "after");
    // The exception stays inside the hub: it is logged as an error and the next listener still
    // runs.
    BF_EventManager::TriggerEvent(w.engine, "E1");
    EXPECT_EQ(heard, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "boom"));
}

}  // namespace
