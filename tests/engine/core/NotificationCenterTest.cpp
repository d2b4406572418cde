/*
 * Checks how notifications posted by name travel from a sender to the observers of that name.
 * Observers are components or free connections, and their callbacks write to one log, whose order
 * shows when each delivery happened. The tests cover posting and changing subscriptions from
 * inside a callback, removal by name, observers that are destroyed, and the trace line a post
 * leaves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Adds nothing to Component; it only gives a subscription an owner and a post a sender, reported
// under its object's name.
struct Listener : Component {};

struct Hub : ::testing::Test {
    testing_support::World w;
    // Refers into the engine owned by w, so w has to be declared first.
    NotificationCenter& hub = w.engine.notifications();
    std::vector<std::string> log;
    Listener& make(const char* name) {
        return w.engine.createObject(name).addComponent<Listener>();
    }
};

TEST_F(Hub, DeliversInSubscriptionOrderWithNestedPostsFirst) {
    auto& a = make("a");
    auto& b = make("b");
    hub.addObserver(&a, "ping", [&](const Notification& n) {
        log.push_back("a:" + std::string(n.name));
        // The nested post is delivered before post returns, so b gets "pong" while its "ping" is
        // still waiting.
        if (log.size() == 1) hub.post(&a, "pong");
    });
    hub.addObserver(&b, "ping", [&](const Notification&) { log.push_back("b:ping"); });
    hub.addObserver(&b, "pong", [&](const Notification& n) {
        log.push_back("b:pong from " + n.sender->name());
    });
    hub.post(nullptr, "ping");
    EXPECT_EQ(log, (std::vector<std::string>{"a:ping", "b:pong from a", "b:ping"}));
    hub.post(nullptr, "nobody-listens");  // no channel: nothing happens, nothing is created
    EXPECT_EQ(hub.observerCount("nobody-listens"), 0);
}

TEST_F(Hub, RemovalDuringDeliveryIsSafeAndTakesEffectAtOnce) {
    auto& a = make("a");
    auto& b = make("b");
    auto& c = make("c");
    hub.addObserver(&a, "n", [&](const Notification&) {
        log.push_back("a");
        // The callback goes on using its captures after this call, so removal must not destroy it
        // while it runs.
        hub.removeObserver(&a, "n");  // itself
        hub.removeObserver(&b, "n");  // a later one: not called in this delivery
        // Added during a delivery, so it waits for the next post. It also goes to the end of the
        // order: the first post gives a, c and the second c, a2.
        hub.addObserver(&a, "n", [&](const Notification&) { log.push_back("a2"); });
    });
    hub.addObserver(&b, "n", [&](const Notification&) { log.push_back("b"); });
    hub.addObserver(&c, "n", [&](const Notification&) { log.push_back("c"); });
    hub.post(nullptr, "n");
    hub.post(nullptr, "n");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "c", "a2"}));
}

TEST_F(Hub, RemovingAnObserverFromANameLeavesItsOtherNamesAndOtherSubscribers) {
    auto& a = make("a");
    hub.addObserver(&a, "n", [&](const Notification&) { log.push_back("a:n"); });
    hub.addObserver(&a, "m", [&](const Notification&) { log.push_back("a:m"); });
    // This subscription has no observer component, so removeObserver cannot name it; it ends
    // through its Connection.
    Connection free = hub.connect("n", [&](const Notification&) { log.push_back("free:n"); });
    hub.removeObserver(&a, "n");
    hub.post(nullptr, "n");
    hub.post(nullptr, "m");
    EXPECT_EQ(log, (std::vector<std::string>{"free:n", "a:m"}));
    free.disconnect();
    EXPECT_EQ(hub.observerCount("n"), 0);
}

TEST_F(Hub, DestroyedObserversAreNeverCalled) {
    auto& a = make("a");
    int calls = 0;
    hub.addObserver(&a, "n", [&](const Notification&) { ++calls; });
    w.engine.destroy(a.gameObject());
    // destroy takes effect at the end of a frame, so one must pass before the post. Nothing here
    // unsubscribes by hand.
    w.frames(1);
    hub.post(nullptr, "n");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(hub.observerCount("n"), 0);
}

TEST_F(Hub, PostsReachTheTrace) {
    auto& a = make("farm_pig_sprite");
    // Nobody observes either name: the trace records the post itself, not its delivery.
    hub.post(&a, "simpleSpriteTouchBegan");
    hub.post(nullptr, "cameraZoomStatusChanged");
    auto lines = w.engine.trace().linesOf("notify");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0],
        R"({"t":0,"f":0,"ev":"notify","name":"simpleSpriteTouchBegan","sender":"farm_pig_sprite"})");
    EXPECT_NE(lines[1].find(R"("sender":null)"), std::string::npos);
}

}  // namespace
