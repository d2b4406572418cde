/*
 * Checks when components receive their moments and when objects stop being reachable. Probes write
 * each moment to a journal as tag and name, so one list comparison covers both which moments ran
 * and in what order. The tests take objects through creation, activation, disabling, deferred and
 * immediate destruction, world teardown and application events. The last three cover lookup by
 * name or path and reparenting. Many tests clear the journal after setting up, so the expected
 * lists hold only what the tested step caused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Records every moment it receives into a shared journal.
struct Probe : Component {
    // The journal is borrowed, not owned: it must outlive the component, because onDisable and
    // onDestroy write to it too. The tag tells several probes in one journal apart, as in
    // "child:destroy".
    explicit Probe(std::vector<std::string>* journal, std::string tag = "p")
        : log(journal), tag(std::move(tag)) {}
    void note(const char* what) { log->push_back(tag + ":" + what); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    // One callback serves both directions, so the flag decides which word is noted.
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { note(focused ? "focus" : "blur"); }
    void onApplicationQuit() override { note("quit"); }
    std::vector<std::string>* log;
    std::string tag;
};

// On its way out, destroys other objects at once.
struct Wrecker : Component {
    void onDestroy() override {
        // A Ref becomes empty when its object is destroyed, so a victim that is already gone is
        // skipped.
        for (auto& v : victims)
            if (GameObject* o = v.get()) engine()->destroyImmediate(*o);
    }
    std::vector<Ref<GameObject>> victims;
};

TEST(ObjectLifecycle, MomentsRunInFrameOrder) {
    std::vector<std::string> log;  // outlives the world, whose teardown still writes to it
    testing_support::World w;
    auto& obj = w.engine.createObject("a");
    obj.addComponent<Probe>(&log);
    // Awake and enable run inside addComponent, before any frame. Start waits for the first frame
    // and is not repeated in the second.
    EXPECT_EQ(log, (std::vector<std::string>{"p:awake", "p:enable"}));
    w.frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"p:awake", "p:enable", "p:start", "p:update", "p:late",
                                             "p:update", "p:late"}));
}

TEST(ObjectLifecycle, InactiveObjectWakesOnFirstActivation) {
    std::vector<std::string> log;  // outlives the world, whose teardown still writes to it
    testing_support::World w;
    auto& parent = w.engine.createObject("parent");
    // The child is not switched off itself; the inactive parent alone holds back its awake.
    parent.setActive(false);
    auto& child = w.engine.createObject("child", &parent);
    child.addComponent<Probe>(&log);
    w.frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    // Waking happens inside setActive, with no frame in between, and so does the disable below.
    EXPECT_EQ(log, (std::vector<std::string>{"p:awake", "p:enable"}));
    parent.setActive(false);
    EXPECT_EQ(log.back(), "p:disable");
}

TEST(ObjectLifecycle, DisabledComponentIsNotUpdatedAndStartsWhenEnabled) {
    std::vector<std::string> log;  // outlives the world, whose teardown still writes to it
    testing_support::World w;
    auto& obj = w.engine.createObject("a");
    auto& p = obj.addComponent<Probe>(&log);
    // Disabled before its first frame, the component has been woken but not started. The clear
    // drops awake, enable and disable, so the list below shows start still to come after the
    // second enable.
    p.setEnabled(false);
    log.clear();
    w.frames(1);
    EXPECT_TRUE(log.empty());
    p.setEnabled(true);
    w.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"p:enable", "p:start", "p:update", "p:late"}));
}

TEST(ObjectLifecycle, DestroyIsDeferredToFrameEndChildrenFirst) {
    std::vector<std::string> log;  // outlives the world, whose teardown still writes to it
    testing_support::World w;
    auto& parent = w.engine.createObject("parent");
    auto& child = w.engine.createObject("child", &parent);
    parent.addComponent<Probe>(&log, "parent");
    child.addComponent<Probe>(&log, "child");
    Ref<GameObject> ref(parent);
    // Refers to a component of the child, to show that destroying the parent empties references
    // two steps away.
    Ref<Component> childProbe(child.getComponent<Probe>());
    w.frames(1);
    log.clear();
    w.engine.destroy(parent);
    EXPECT_TRUE(ref);  // still there until the frame ends
    w.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childProbe);
    // The frame in which destroy was called still gives both objects their update and late update.
    // Removal then makes two passes, each with the child first: all the disables, then all the
    // destroys.
    const std::vector<std::string> expected{"parent:update", "child:update",  "parent:late",
                                            "child:late",    "child:disable", "parent:disable",
                                            "child:destroy", "parent:destroy"};
    EXPECT_EQ(log, expected);
}

TEST(ObjectLifecycle, DestroyingOneComponentLeavesItsObjectAndTheOthers) {
    std::vector<std::string> log;  // outlives the world, whose teardown still writes to it
    testing_support::World w;
    auto& obj = w.engine.createObject("a");
    obj.addComponent<Probe>(&log, "kept");
    auto& gone = obj.addComponent<Probe>(&log, "gone");
    auto& off = obj.addComponent<Probe>(&log, "off");
    off.setEnabled(false);
    int ticks = 0;
    // Belongs to the component about to be destroyed; the last check depends on it.
    gone.invokeRepeating([&] { ++ticks; }, 0, 0.05f);
    const Ref<Component> goneRef(gone), offRef(off);
    w.frames(1);
    log.clear();
    w.engine.destroy(gone);
    w.engine.destroy(off);
    EXPECT_TRUE(goneRef);  // still there until the frame ends
    w.frames(2);
    // The component that was already disabled gets destroy without a second disable. Only the kept
    // one appears in the second frame.
    const std::vector<std::string> expected{"kept:update", "gone:update",  "kept:late",
                                            "gone:late",   "gone:disable", "gone:destroy",
                                            "off:destroy", "kept:update",  "kept:late"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(goneRef);
    EXPECT_FALSE(offRef);
    // Just the kept probe is left; the object's transform is not counted among its components.
    EXPECT_EQ(obj.components().size(), 1u);
    const int atDestroy = ticks;
    // Ten frames are about 0.17 seconds, room for three more ticks at 0.05 if the timer had
    // survived.
    w.frames(10);
    EXPECT_EQ(ticks, atDestroy);  // its timer went with it
}

TEST(ObjectLifecycle, DestroyImmediateRunsTheMomentsAtOnce) {
    std::vector<std::string> log;  // outlives the world, whose teardown still writes to it
    testing_support::World w;
    auto& parent = w.engine.createObject("parent");
    auto& child = w.engine.createObject("child", &parent);
    auto& other = w.engine.createObject("other", &parent);
    parent.addComponent<Probe>(&log, "parent");
    child.addComponent<Probe>(&log, "child");
    other.addComponent<Probe>(&log, "other");
    w.frames(1);
    log.clear();
    // The plain references dangle once their objects are destroyed, so the checks afterwards go
    // through these.
    const Ref<GameObject> childRef(child), parentRef(parent);
    w.engine.destroyImmediate(child);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(log, (std::vector<std::string>{"child:disable", "child:destroy"}));
    EXPECT_EQ(parent.children().size(), 1u);
    log.clear();
    w.engine.destroyImmediate(parent);
    EXPECT_FALSE(parentRef);
    // The first child is already gone and must not be told again; the remaining family goes in the
    // same two passes as a deferred destroy.
    EXPECT_EQ(log, (std::vector<std::string>{"other:disable", "parent:disable", "other:destroy",
                                             "parent:destroy"}));
    EXPECT_EQ(w.engine.find("other"), nullptr);
    EXPECT_TRUE(w.engine.roots().empty());
    w.frames(1);
    // A further frame adds nothing to the four entries, so no second round of moments was left
    // queued.
    EXPECT_EQ(log.size(), 4u);
}

TEST(ObjectLifecycle, TeardownCopesWithMomentsThatDestroyOtherObjects) {
    std::vector<std::string> log;
    {
        testing_support::World w;
        auto& first = w.engine.createObject("first");
        auto& second = w.engine.createObject("second");
        auto& third = w.engine.createObject("third");
        first.addComponent<Probe>(&log, "first");
        second.addComponent<Probe>(&log, "second");
        third.addComponent<Probe>(&log, "third");
        // Added after the probe, so third's own destroy is noted before its victims go. They fall
        // in the order of this list, first before second, the reverse of what teardown would have
        // done by itself.
        third.addComponent<Wrecker>().victims = {Ref<GameObject>(first), Ref<GameObject>(second)};
        log.clear();
    }  // teardown goes last object first
    // Each object appears once, although teardown still had first and second ahead of it when
    // third destroyed them. The journal lives outside the block so that it can be read after the
    // world is gone.
    EXPECT_EQ(log, (std::vector<std::string>{"third:disable", "third:destroy", "first:disable",
                                             "first:destroy", "second:disable", "second:destroy"}));
}

TEST(ObjectLifecycle, ApplicationMomentsReachComponentsInSceneOrder) {
    std::vector<std::string> log;  // outlives the world, whose teardown still writes to it
    testing_support::World w;
    auto& a = w.engine.createObject("a");
    a.addComponent<Probe>(&log, "a");
    w.engine.createObject("b", &a).addComponent<Probe>(&log, "b");
    auto& asleep = w.engine.createObject("asleep");
    asleep.addComponent<Probe>(&log, "asleep");
    // The object was active when its probe was added, so the probe has been woken. That is why it
    // still gets quit, but neither pause nor focus.
    asleep.setActive(false);
    // Woken by addComponent and then disabled, so like the sleeping one it gets only quit.
    w.engine.createObject("off").addComponent<Probe>(&log, "off").setEnabled(false);
    auto& hidden = w.engine.createObject("hidden");
    hidden.setActive(false);
    w.engine.createObject("never", &hidden).addComponent<Probe>(&log, "never");  // never woken
    log.clear();
    // As a device going to the background and coming back, then quitting (twice).
    w.engine.sendApplicationFocus(false);
    w.engine.sendApplicationPause(true);
    w.engine.sendApplicationPause(false);
    w.engine.sendApplicationFocus(true);
    w.engine.quit();
    w.engine.quit();
    // Pause and focus reach active, enabled components; quit every woken one, once.
    const std::vector<std::string> expected{"a:blur",   "b:blur",   "a:pause",     "b:pause",
                                            "a:resume", "b:resume", "a:focus",     "b:focus",
                                            "a:quit",   "b:quit",   "asleep:quit", "off:quit"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(w.engine.quitRequested());
    EXPECT_EQ(w.engine.trace().linesOf("quit").size(), 1u);
}

TEST(ObjectLifecycle, FindSeesActiveObjectsByNameAndPath) {
    testing_support::World w;
    auto& root = w.engine.createObject("Scene");
    auto& mid = w.engine.createObject("Mid", &root);
    auto& leaf = w.engine.createObject("pig", &mid);
    EXPECT_EQ(w.engine.find("pig"), &leaf);
    EXPECT_EQ(w.engine.find("Scene/Mid/pig"), &leaf);
    EXPECT_EQ(w.engine.find("Mid/pig"), nullptr);  // paths start at the top
    EXPECT_EQ(w.engine.find("Scene/Nope"), nullptr);
    // The leaf is not switched off itself, but an inactive parent hides it from find, by name and
    // by path.
    mid.setActive(false);
    EXPECT_EQ(w.engine.find("pig"), nullptr);
    EXPECT_EQ(w.engine.find("Scene/Mid/pig"), nullptr);
    // This path starts below root, not at the top of the scene.
    EXPECT_EQ(root.findChild("Mid/pig"), &leaf);  // child lookups see inactive ones
}

TEST(ObjectLifecycle, FindTakesTheFirstNamesakeInSceneOrder) {
    testing_support::World w;
    auto& yard = w.engine.createObject("Yard");
    auto& barn = w.engine.createObject("Barn");
    // Scene order follows the tree and not creation: Yard with all below it comes before Barn.
    auto& inBarn = w.engine.createObject("pig", &barn);  // made first, found second
    auto& inYard = w.engine.createObject("pig", &yard);
    auto& underPig = w.engine.createObject("pig", &inYard);
    EXPECT_EQ(w.engine.find("pig"), &inYard);  // a parent comes before its children
    // Lookups must follow a rename at once: the old name now falls to the pig below, and the new
    // one finds this object.
    inYard.setName("piglet");
    EXPECT_EQ(w.engine.find("pig"), &underPig);
    EXPECT_EQ(w.engine.find("piglet"), &inYard);
    // Switching the yard off hides both objects in it, which leaves the pig in the barn.
    yard.setActive(false);
    EXPECT_EQ(w.engine.find("pig"), &inBarn);
    // Now a top object, but behind Yard in scene order, so the pig under Yard wins again once Yard
    // is active.
    inBarn.setParent(nullptr);
    EXPECT_EQ(w.engine.find("pig"), &inBarn);
    yard.setActive(true);
    EXPECT_EQ(w.engine.find("pig"), &underPig);
    // Tops of one name are tried in turn for a path.
    auto& secondYard = w.engine.createObject("Yard");
    auto& hen = w.engine.createObject("hen", &secondYard);
    // The first Yard has no hen, so the search must go on to the second one instead of stopping at
    // the first match for the top name.
    EXPECT_EQ(w.engine.find("Yard/hen"), &hen);
    // Takes the pig below it along, so the name falls back to the one that was moved out of the
    // barn.
    w.engine.destroyImmediate(inYard);
    EXPECT_EQ(w.engine.find("pig"), &inBarn);
    EXPECT_EQ(w.engine.find("piglet"), nullptr);
}

TEST(ObjectLifecycle, ReparentingKeepsWorldPosition) {
    testing_support::World w;
    auto& a = w.engine.createObject("a");
    a.transform().setLocalPosition({10, 0, 0});
    a.transform().setLocalEulerAngles({0, 0, 90});
    a.transform().setLocalScale({2, 2, 1});
    auto& b = w.engine.createObject("b");
    b.transform().setPosition({10, 4, 0});
    // The world position has to stay, so the local one is worked out. The offset from a is (0, 4);
    // turned back by 90 degrees it is (4, 0), and divided by the scale of 2 it is (2, 0).
    b.setParent(&a);
    const Vec3 local = b.transform().localPosition();
    EXPECT_NEAR(local.x, 2, 1e-4);
    EXPECT_NEAR(local.y, 0, 1e-4);
    const Vec3 world = b.transform().position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 4, 1e-4);
    // The transforms form their own tree, which must follow the change of parent.
    EXPECT_EQ(a.transform().children().front(), &b.transform());
}

}  // namespace
