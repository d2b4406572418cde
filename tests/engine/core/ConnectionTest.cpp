/*
 * Checks how long a subscription lives. connect() returns a handle, and the subscription ends when
 * that handle is dropped, replaced or disconnected, when the signal is cleared or when the source
 * goes; moving the handle takes the subscription along. Handlers write into a list of calls, so a
 * test can compare who heard which value and in what order. A component can pass its handle to
 * own(), which ties the subscription to the component's life.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Engine.h"
#include "engine/core/Signal.h"
#include "engine/skeleton/AnimationState.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

struct Connections : ::testing::Test {
    Signal<int> signal;
    Calls calls;
    // The tag and value are joined, so "b" hearing 1 notes "b1". The caller has to keep the
    // handle, or the subscription ends at once.
    Connection note(const std::string& tag) {
        return signal.connect([this, tag](int v) { calls.push_back(tag + std::to_string(v)); });
    }
};

TEST_F(Connections, DroppingOrReplacingAConnectionEndsItsSubscriptionAndMovingDoesNot) {
    // The handler holds a second reference, so a count back at one proves that the handler was
    // destroyed and not merely silenced.
    auto held = std::make_shared<int>(0);
    Connection a =
        signal.connect([this, held](int v) { calls.push_back("a" + std::to_string(v)); });
    Connection b = note("b");
    {
        Connection moved = std::move(a);  // the subscription moves with the handle
        EXPECT_FALSE(a.connected());
        signal.invoke(1);
    }
    EXPECT_EQ(held.use_count(), 1);  // its handler went with it
    b = note("c");                   // replacing ends b
    signal.invoke(2);
    EXPECT_EQ(calls, (Calls{"a1", "b1", "c2"}));
    EXPECT_EQ(signal.size(), 1u);
    note("d");  // a connection dropped at once never hears anything
    signal.invoke(3);
    EXPECT_EQ(calls.back(), "c3");
}

TEST_F(Connections, DisconnectingDuringADeliveryTakesEffectAtOnce) {
    // Declared before the handler that captures them by reference, and empty until they are
    // assigned.
    Connection second, late;
    Connection first = signal.connect([&](int v) {
        calls.push_back("first" + std::to_string(v));
        // The lines after this still use the handler's captures, so the signal has to keep a
        // running handler alive until it returns.
        first.disconnect();  // itself, while it runs
        second.disconnect();
        if (!late.connected()) late = note("late");  // hears the next invoke only
        if (v == 1) signal.invoke(9);                // a nested invoke is a next one
    });
    second = note("second");
    signal.invoke(1);
    signal.invoke(2);
    // invoke(1) notes "first1", ends first and second, and adds late, which this delivery skips.
    // The nested invoke(9) does reach it, giving "late9", and invoke(2) finds only late.
    EXPECT_EQ(calls, (Calls{"first1", "late9", "late2"}));
    EXPECT_EQ(signal.size(), 1u);
    signal.clear();
    EXPECT_FALSE(late.connected());
    EXPECT_TRUE(signal.empty());
}

TEST(ConnectionSource, ASourceGoneFirstLeavesItsConnectionsSafeToEnd) {
    // Each maker leaves its source in keep as the only owner, so resetting that pointer destroys
    // the source while the connection lives on.
    const std::vector<std::pair<const char*, std::function<Connection(std::shared_ptr<void>&)>>>
        sources = {
            {"signal",
             [](std::shared_ptr<void>& keep) {
                 auto s = std::make_shared<Signal<>>();
                 keep = s;
                 return s->connect([] {});
             }},
            {"hub",
             [](std::shared_ptr<void>& keep) {
                 auto e = std::make_shared<testing_support::World>();
                 keep = e;
                 return e->engine.notifications().connect("n", [](const Notification&) {});
             }},
            {"animation state",
             [](std::shared_ptr<void>& keep) {
                 auto s = std::make_shared<AnimationState>(nullptr);
                 keep = s;
                 return s->addStartListener([](AnimationState&, int) {});
             }},
        };
    for (const auto& [name, make] : sources) {
        SCOPED_TRACE(name);
        std::shared_ptr<void> source;
        Connection c = make(source);
        EXPECT_TRUE(c.connected());
        source.reset();
        EXPECT_FALSE(c.connected());
        Connection moved = std::move(c);
        // Neither the move nor this call may reach into the source, which no longer exists.
        moved.disconnect();
    }  // and dropped
}

struct Owner : Component {
    Calls* calls = nullptr;
    void listen(Signal<>& signal, Calls& journal) {
        calls = &journal;
        // The handler captures this, so it must not stay subscribed once the component is gone;
        // own() sees to that.
        own(signal.connect([this] { calls->push_back("owner heard"); }));
    }
    void onDestroy() override { calls->push_back("owner destroyed"); }
};

// Invokes the signal from its own teardown, which runs after its children's.
struct Poster : Component {
    Signal<>* signal = nullptr;
    void onDestroy() override { signal->invoke(); }
};

TEST(OwnedConnection, EndsRightAfterItsOwnerIsDestroyed) {
    testing_support::World w;
    Signal<> signal;
    Calls calls;
    auto& parent = w.engine.createObject("parent").addComponent<Poster>();
    parent.signal = &signal;
    w.engine.createObject("child", &parent.gameObject())
        .addComponent<Owner>()
        .listen(signal, calls);
    signal.invoke();
    w.engine.destroy(parent.gameObject());
    w.frames(1);
    signal.invoke();
    // The signal fires three times: before the destruction, from the parent's teardown and after
    // it. Only the first is heard, because the child goes before its parent and its connection has
    // ended by the time Poster invokes.
    EXPECT_EQ(calls, (Calls{"owner heard", "owner destroyed"}));
    EXPECT_TRUE(signal.empty());
}

}  // namespace
