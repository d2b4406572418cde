/*
 * Checks that a singleton belongs to one engine: BrightSingletonLazy makes its instance on the
 * first I(engine), while BrightSingleton only hands out a component that already sits in the
 * world. The services below differ in singleton type, which decides whether a scene load removes
 * them, and one is built from a fixture template. Each test asks through I(), then loads a scene,
 * quits the engine or adds a second component, and checks which object is left.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/services/BrightSingleton.h"
#include "app/services/BrightSingletonLazy.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "tests/support/World.h"

namespace {

using Brightfold::BrightSingleton;
using Brightfold::BrightSingletonLazy;
using Brightfold::SingletonType;
using engine::LogCapture;
using engine::LogLevel;
using testing_support::World;

const std::string kFixtures = testing_support::sourcePath("tests/app/services/fixtures");

class LazyService : public BrightSingletonLazy<LazyService> {
public:
    // The name is given to the object that I() creates, and it starts the message logged on access
    // during quit.
    static const char* TypeName() { return "Testing.LazyService"; }
    int awakenings = 0;
    void AwakeSingleton() override { ++awakenings; }
};

class SceneLazyService : public BrightSingletonLazy<SceneLazyService> {
public:
    static const char* TypeName() { return "SceneLazyService"; }
    // Set in the constructor, so the type already holds when the component is woken, whether I()
    // or addComponent made it.
    SceneLazyService() { singletonType = SingletonType::SceneSingleton; }
};

class TemplatedService : public BrightSingletonLazy<TemplatedService> {
public:
    static const char* TypeName() { return "Testing.TemplatedService"; }
    std::string label;
};

class SceneService : public BrightSingleton<SceneService> {};

TEST(SingletonTest, LazyInstanceIsCreatedOnceAndSurvivesSceneLoads) {
    World w{kFixtures};
    LazyService* first = LazyService::I(w.engine);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Testing.LazyService");
    EXPECT_EQ(LazyService::I(w.engine), first);
    EXPECT_TRUE(LazyService::IsAvailable(w.engine));
    // The scene load could destroy the object, so the later checks go through this Ref, which is
    // tested before awakenings is read; first itself would then dangle.
    engine::Ref<LazyService> kept(first);

    w.engine.createObject("scene_thing");
    w.engine.loadScene("Empty");
    w.frames(2);
    EXPECT_EQ(w.engine.sceneName(), "Empty");
    EXPECT_EQ(w.engine.find("scene_thing"), nullptr);
    ASSERT_TRUE(kept);
    EXPECT_EQ(LazyService::I(w.engine), kept.get());
    EXPECT_EQ(kept->awakenings, 1);
}

TEST(SingletonTest, EachEngineStartsWithoutAnInstance) {
    {
        // This world ends before the next is made, so an instance held in a static beyond its
        // engine would show up as available below.
        World w;
        ASSERT_NE(LazyService::I(w.engine), nullptr);
    }
    World w;
    EXPECT_FALSE(LazyService::IsAvailable(w.engine));
    LazyService* fresh = LazyService::I(w.engine);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject().engine(), &w.engine);
}

template <class T>
void expectSecondDestroysItself(bool logs) {
    World w;
    LogCapture log;
    w.engine.createObject("first").addComponent<T>();
    w.engine.createObject("second").addComponent<T>();
    w.frames(1);
    ASSERT_NE(w.engine.find("first"), nullptr);
    EXPECT_EQ(w.engine.find("second"), nullptr);
    EXPECT_EQ(T::I(w.engine), w.engine.find("first")->template getComponent<T>());
    // Compared for equality, so the two services that pass false also fail if the message does
    // appear.
    EXPECT_EQ(log.contains(LogLevel::Error, "This shouldn't be possible!"), logs);
}

TEST(SingletonTest, SecondInstanceInASceneDestroysItsOwnObject) {
    expectSecondDestroysItself<SceneLazyService>(true);
    expectSecondDestroysItself<LazyService>(false);
    expectSecondDestroysItself<SceneService>(false);
}

TEST(SingletonTest, AccessDuringQuitLogsAndGivesNothing) {
    World w;
    ASSERT_NE(LazyService::I(w.engine), nullptr);
    LogCapture log;
    w.engine.quit();
    EXPECT_EQ(LazyService::I(w.engine), nullptr);
    EXPECT_FALSE(LazyService::IsAvailable(w.engine));
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "Testing.LazyService was accessed during application quit"));
    // Nothing new is made after the quit either.
    EXPECT_EQ(SceneLazyService::I(w.engine), nullptr);
    EXPECT_EQ(w.engine.find("SceneLazyService"), nullptr);
}

TEST(SingletonTest, LazyInstanceComesFromItsTemplateWhenThereIsOne) {
    World w{kFixtures};
    // Registered before the first I(), because label is empty in the class and gets its text from
    // the template through this field.
    w.engine.registry()
        .add<TemplatedService>("TemplatedService")
        .field("label", &TemplatedService::label);
    TemplatedService* s = TemplatedService::I(w.engine);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->label, "from template");
    EXPECT_EQ(s->gameObject().name(), "templated_service");
    EXPECT_NE(s->gameObject().findChild("overlay"), nullptr);
    EXPECT_EQ(TemplatedService::I(w.engine), s);
}

TEST(SingletonTest, SceneSingletonIsOnlyWhatTheSceneProvides) {
    World w{kFixtures};
    EXPECT_EQ(SceneService::I(w.engine), nullptr);
    EXPECT_EQ(w.engine.find("SceneService"), nullptr);

    auto& obj = w.engine.createObject("gate");
    auto& gate = obj.addComponent<SceneService>();
    EXPECT_EQ(SceneService::I(w.engine), &gate);
    w.engine.loadScene("Empty");
    w.frames(1);
    EXPECT_EQ(SceneService::I(w.engine), nullptr);  // left with its scene
}

TEST(SingletonTest, SceneCanKeepASingletonAcrossLoads) {
    World w{kFixtures};
    // SceneService sets no type of its own; the registered field lets the scene data turn it into
    // a GameSingleton, so the next load leaves it alone.
    w.engine.registry()
        .add<SceneService>("SceneService")
        .field("singletonType", &SceneService::singletonType);
    ASSERT_TRUE(w.engine.loadSceneNow("KeptService"));
    SceneService* kept = SceneService::I(w.engine);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->singletonType, SingletonType::GameSingleton);
    ASSERT_TRUE(w.engine.loadSceneNow("Empty"));
    EXPECT_EQ(SceneService::I(w.engine), kept);
}

}  // namespace
