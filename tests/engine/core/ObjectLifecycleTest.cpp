#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Records every moment it receives into a shared journal.
struct Probe : Component {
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
    std::vector<std::string>* log;
    std::string tag;
};

TEST(ObjectLifecycle, MomentsRunInFrameOrder) {
    std::vector<std::string> log;  // outlives the world, whose teardown still writes to it
    testing_support::World w;
    auto& obj = w.engine.createObject("a");
    obj.addComponent<Probe>(&log);
    EXPECT_EQ(log, (std::vector<std::string>{"p:awake", "p:enable"}));
    w.frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"p:awake", "p:enable", "p:start", "p:update", "p:late",
                                             "p:update", "p:late"}));
}

TEST(ObjectLifecycle, InactiveObjectWakesOnFirstActivation) {
    std::vector<std::string> log;  // outlives the world, whose teardown still writes to it
    testing_support::World w;
    auto& parent = w.engine.createObject("parent");
    parent.setActive(false);
    auto& child = w.engine.createObject("child", &parent);
    child.addComponent<Probe>(&log);
    w.frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"p:awake", "p:enable"}));
    parent.setActive(false);
    EXPECT_EQ(log.back(), "p:disable");
}

TEST(ObjectLifecycle, DisabledComponentIsNotUpdatedAndStartsWhenEnabled) {
    std::vector<std::string> log;  // outlives the world, whose teardown still writes to it
    testing_support::World w;
    auto& obj = w.engine.createObject("a");
    auto& p = obj.addComponent<Probe>(&log);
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
    Ref<Component> childProbe(child.getComponent<Probe>());
    w.frames(1);
    log.clear();
    w.engine.destroy(parent);
    EXPECT_TRUE(ref);  // still there until the frame ends
    w.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childProbe);
    const std::vector<std::string> expected{"parent:update", "child:update",  "parent:late",
                                            "child:late",    "child:disable", "parent:disable",
                                            "child:destroy", "parent:destroy"};
    EXPECT_EQ(log, expected);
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
    mid.setActive(false);
    EXPECT_EQ(w.engine.find("pig"), nullptr);
    EXPECT_EQ(w.engine.find("Scene/Mid/pig"), nullptr);
    EXPECT_EQ(root.findChild("Mid/pig"), &leaf);  // child lookups see inactive ones
}

TEST(ObjectLifecycle, FindTakesTheFirstNamesakeInSceneOrder) {
    testing_support::World w;
    auto& yard = w.engine.createObject("Yard");
    auto& barn = w.engine.createObject("Barn");
    auto& inBarn = w.engine.createObject("pig", &barn);  // made first, found second
    auto& inYard = w.engine.createObject("pig", &yard);
    auto& underPig = w.engine.createObject("pig", &inYard);
    EXPECT_EQ(w.engine.find("pig"), &inYard);  // a parent comes before its children
    inYard.setName("piglet");
    EXPECT_EQ(w.engine.find("pig"), &underPig);
    EXPECT_EQ(w.engine.find("piglet"), &inYard);
    yard.setActive(false);
    EXPECT_EQ(w.engine.find("pig"), &inBarn);
    inBarn.setParent(nullptr);
    EXPECT_EQ(w.engine.find("pig"), &inBarn);
    yard.setActive(true);
    EXPECT_EQ(w.engine.find("pig"), &underPig);
    // Tops of one name are tried in turn for a path.
    auto& secondYard = w.engine.createObject("Yard");
    auto& hen = w.engine.createObject("hen", &secondYard);
    EXPECT_EQ(w.engine.find("Yard/hen"), &hen);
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
    b.setParent(&a);
    const Vec3 local = b.transform().localPosition();
    EXPECT_NEAR(local.x, 2, 1e-4);
    EXPECT_NEAR(local.y, 0, 1e-4);
    const Vec3 world = b.transform().position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 4, 1e-4);
    EXPECT_EQ(a.transform().children().front(), &b.transform());
}

}  // namespace
