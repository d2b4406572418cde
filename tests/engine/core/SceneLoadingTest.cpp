/*
 * Checks how scene and template files become live objects, and that a load which fails leaves the
 * current scene as it was. The fixture registers one component type with its fields, then loads
 * prepared files from the fixtures folder. Good content is checked through fields, references and
 * lookups; bad content through the exact or partial text of a single error line. The depth test
 * writes its own files to a temporary folder. The last tests cover objects kept across loads,
 * hooks that run during a load, and templates instantiated at run time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Has fields of each kind the tests fill from files, and two more that awake sets itself. Those
// two keep their defaults until the component is woken, which is how a test can tell.
struct Holder : Component {
    std::string label;
    int count = 0;
    float speed = 0;
    bool flag = false;
    Ref<GameObject> target;
    Ref<Holder> peer;
    Ref<GameObject> child;
    std::vector<std::string> list;
    bool awokenWithPeerVisible = false;
    int screenWidthAtAwake = 0;
    void awake() override {
        // Shows whether an active pig could already be found when this component woke.
        awokenWithPeerVisible = engine()->find("pig") != nullptr;
        screenWidthAtAwake = engine()->device().screenWidth;
    }
};

struct SceneLoading : ::testing::Test {
    testing_support::World w{testing_support::sourcePath("tests/engine/core/fixtures")};
    // The type has to be registered before a scene that uses it is loaded. Files refer to fields
    // by these strings, so a name not listed here, such as "lable", is reported as unknown.
    SceneLoading() {
        w.engine.registry()
            .add<Holder>("Holder")
            .field("label", &Holder::label)
            .field("count", &Holder::count)
            .field("speed", &Holder::speed)
            .field("flag", &Holder::flag)
            .field("target", &Holder::target)
            .field("peer", &Holder::peer)
            .field("child", &Holder::child)
            .field("list", &Holder::list);
    }
    // Goes through find, so an inactive object gives null just like a missing one.
    Holder* holder(const char* path) {
        GameObject* o = w.engine.find(path);
        return o ? o->getComponent<Holder>() : nullptr;
    }
};

TEST_F(SceneLoading, BuildsObjectsFieldsReferencesAndTemplates) {
    ASSERT_TRUE(w.engine.loadSceneNow("Good"));
    EXPECT_EQ(w.engine.sceneName(), "Good");
    Holder* pig = holder("SceneGameObjects/pig");
    ASSERT_NE(pig, nullptr);
    EXPECT_EQ(pig->label, "pig");
    EXPECT_EQ(pig->count, 2);
    EXPECT_TRUE(pig->flag);
    EXPECT_EQ(pig->list, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(pig->gameObject().layer(), 8);
    EXPECT_EQ(pig->transform().position(), Vec3(3, 4, 0));
    ASSERT_TRUE(pig->target);
    EXPECT_EQ(pig->target->name(), "sheep");  // references reach inactive objects
    EXPECT_TRUE(pig->awokenWithPeerVisible);

    // The sheep is inactive and find would not see it, so it is reached through the root's child
    // lookup.
    GameObject* sheep = w.engine.roots()[0]->findChild("sheep");
    Holder* sheepHolder = sheep->getComponent<Holder>();
    // Pig and sheep refer to each other's side of the scene, so neither order of building alone
    // could fill in both references.
    EXPECT_EQ(sheepHolder->peer.get(), pig);
    EXPECT_EQ(sheepHolder->child->name(), "wool");
    EXPECT_FALSE(sheepHolder->awokenWithPeerVisible);  // inactive: not woken yet

    Holder* cloud = holder("SceneGameObjects/cloud_1");
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->label, "from template");  // kept from the template
    EXPECT_EQ(cloud->speed, 3);                // replaced by the instance
    // The instance's own place under its parent, not a world position.
    EXPECT_EQ(cloud->transform().localPosition(), Vec3(1, 2, 0));
    EXPECT_FALSE(cloud->gameObject().findChild("puff")->activeSelf());

    auto scenes = w.engine.trace().linesOf("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_NE(scenes[0].find(R"("name":"Good")"), std::string::npos);
}

TEST_F(SceneLoading, BadContentIsReportedOnceAndTheSceneStays) {
    // A good scene has to be in place first, or there would be nothing for the failed loads to
    // leave alone.
    ASSERT_TRUE(w.engine.loadSceneNow("Good"));
    struct Case {
        const char* scene;
        const char* expected;
    };
    const Case cases[] = {
        {"UnknownType", "scenes/UnknownType.json: A/b: unknown component type \"Nope\""},
        {"UnknownField", "scenes/UnknownField.json: A: Holder.lable: unknown field"},
        {"BadReference", "scenes/BadReference.json: A: Holder.target: no object at @A/missing"},
        {"WrongValue", "scenes/WrongValue.json: A: Holder.count: expected a whole number"},
        {"Malformed", "scenes/Malformed.json: not valid JSON at byte 25"},
        {"MarkedByHand", "scenes/MarkedByHand.json: A: unknown object field \"$template\""},
        {"MissingTemplate", "template \"Prefabs/Nope\": not found"},
        {"EscapingTemplate", "\"template\" must be a resource path"},
        {"SelfTemplate", "templates nest too deeply"},
        {"NoSuchScene", "scene \"NoSuchScene\" not found"},
        {"../fixtures/scenes/Good", "not a scene name"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of one is for this load only.
        LogCapture capture;
        EXPECT_FALSE(w.engine.loadSceneNow(c.scene)) << c.scene;
        EXPECT_EQ(capture.count(LogLevel::Error), 1) << c.scene;
        EXPECT_TRUE(capture.contains(LogLevel::Error, c.expected))
            << c.scene << ": " << (capture.lines().empty() ? "" : capture.lines()[0].text);
        // The name alone could stay while the objects were lost, so the pig is looked up as well.
        EXPECT_EQ(w.engine.sceneName(), "Good");
        EXPECT_NE(holder("SceneGameObjects/pig"), nullptr);
    }
}

// The line starts with the scene file and the object's path in the scene, using the instance's
// name barn_1. The template that holds the fault follows in brackets; when templates nest, it is
// that inner file, not the one the scene names.
TEST_F(SceneLoading, FaultsInsideATemplateNameTheTemplateFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"TemplateFieldFault",
         "scenes/TemplateFieldFault.json: barn_1/door: Holder.lable: unknown field "
         "(in template Prefabs/BadField.json)"},
        {"TemplateObjectFault",
         "scenes/TemplateObjectFault.json: barn_1/door: unknown object field \"colour\" "
         "(in template Prefabs/BadObject.json)"},
        {"NestedTemplateFault",
         "scenes/NestedTemplateFault.json: yard/barn_2/door: Holder.lable: unknown field "
         "(in template Prefabs/BadField.json)"},
        // A child the scene adds to an instance is the scene's own.
        {"InstanceChildFault",
         "scenes/InstanceChildFault.json: cloud_1/extra: unknown object field \"colour\""},
    };
    for (const auto& [scene, line] : cases) {
        LogCapture capture;
        EXPECT_FALSE(w.engine.loadSceneNow(scene));
        ASSERT_EQ(capture.lines().size(), 1u) << scene;
        // The whole line is compared, so a template added or left out by mistake would show.
        EXPECT_EQ(capture.lines()[0].text, line);
    }
    LogCapture capture;
    // Without a scene the template file itself leads the line, and the path starts with the
    // template's own name, barn, as no instance renames it.
    EXPECT_EQ(w.engine.instantiate("Prefabs/BadField"), nullptr);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text,
              "Prefabs/BadField.json: barn/door: Holder.lable: unknown field");
}

TEST_F(SceneLoading, ChildrenAnInstanceAddsMayBeTemplatesToo) {
    ASSERT_TRUE(w.engine.loadSceneNow("InstanceChildren"));
    // One child is added directly to the instance, the other under puff, an object that comes from
    // the template.
    for (const char* path : {"cloud_1/inner", "cloud_1/puff/deep"}) {
        ASSERT_NE(holder(path), nullptr) << path;
        EXPECT_EQ(holder(path)->label, "from template");
    }
}

// Does not use the fixture, because its world must read from the temporary folder.
TEST(SceneLoadingDepth, DeepNestingIsOneLineAndTheSceneStays) {
    testing_support::TempFolder content;
    auto write = [&](const std::string& path, const std::string& text) {
        // The folder must exist before the stream opens, as a stream does not create one. The
        // stream closes at the end of the next statement, so the file is complete when it is
        // loaded.
        std::filesystem::create_directories((content.path() / path).parent_path());
        std::ofstream(content.path() / path) << text;
    };
    // Repeats open and close around the middle: 2 levels of "[" and "]" around "x" give "[[x]]".
    // With children, each level opens an object and an array, so it counts twice towards the
    // limit.
    auto nested = [](int levels, const std::string& open, const std::string& middle,
                     const std::string& close) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += open;
        text += middle;
        for (int i = 0; i < levels; ++i) text += close;
        return text;
    };
    write("scenes/Small.json", R"({"objects": [{"name": "pig"}]})");
    write("scenes/DeepChildren.json",
          R"({"objects": [)" + nested(10000, R"({"name": "a", "children": [)", "", "]}") + "]}");
    write("scenes/DeepField.json",
          R"({"objects": [{"name": "a", "components": [{"type": "Holder", )"
          R"("label": )" +
              nested(100000, "[", "", "]") + "}]}]}");
    write("Prefabs/Deep.json",
          nested(10000, R"({"name": "a", "children": [)", R"({"name": "b"})", "]}"));
    write("scenes/DeepTemplate.json", R"({"objects": [{"template": "Prefabs/Deep"}]})");

    testing_support::World w(content.path().string());
    w.engine.registry().add<Holder>("Holder").field("label", &Holder::label);
    // Gives the failing loads below a scene to leave in place.
    ASSERT_TRUE(w.engine.loadSceneNow("Small"));
    // The object in DeepTemplate has no name of its own, so its place in the line is shown as "?".
    const std::pair<const char*, const char*> cases[] = {
        {"DeepChildren", "scenes/DeepChildren.json: nested deeper than 64 levels"},
        {"DeepField", "scenes/DeepField.json: nested deeper than 64 levels"},
        {"DeepTemplate",
         "scenes/DeepTemplate.json: ?: template \"Prefabs/Deep\": nested deeper "
         "than 64 levels"},
    };
    for (const auto& [scene, line] : cases) {
        LogCapture capture;
        EXPECT_FALSE(w.engine.loadSceneNow(scene));
        ASSERT_EQ(capture.lines().size(), 1u) << scene;
        EXPECT_EQ(capture.lines()[0].text, line);
        EXPECT_EQ(w.engine.sceneName(), "Small");
        EXPECT_NE(w.engine.find("pig"), nullptr);
    }
}

TEST_F(SceneLoading, PersistentObjectsSurviveSceneLoads) {
    ASSERT_TRUE(w.engine.loadSceneNow("Good"));
    auto& music = w.engine.createObject("Music");
    w.engine.dontDestroyOnLoad(music);
    // Follows this one object, not the name: it empties when the old pig goes, while a lookup by
    // name then finds the new one.
    Ref<GameObject> pig(w.engine.find("pig"));
    w.engine.loadScene("Good");  // deferred to the end of the frame
    EXPECT_TRUE(pig);
    w.frames(1);
    EXPECT_FALSE(pig);
    EXPECT_NE(w.engine.find("pig"), nullptr);  // the new scene's pig
    EXPECT_NE(w.engine.find("Music"), nullptr);
}

TEST_F(SceneLoading, LoadHooksRunBetweenTheOldSceneAndTheNewOneWaking) {
    ASSERT_TRUE(w.engine.loadSceneNow("Good"));
    Ref<GameObject> oldPig(w.engine.find("pig"));
    std::vector<std::string> loads;
    w.engine.addSceneLoadHook([&](std::string_view scene) {
        // The name arrives as a view, so it is copied into a string to be kept after the call.
        loads.emplace_back(scene);
        // These checks run only if the hook is called; the comparison of loads further down proves
        // that it was, once.
        EXPECT_FALSE(oldPig);                      // the old scene is gone
        EXPECT_EQ(w.engine.find("pig"), nullptr);  // the new one is not in place yet
        // Set here so that the new scene's components find this size when they wake.
        w.engine.device().setScreen(2560, 1024);
    });
    ASSERT_TRUE(w.engine.loadSceneNow("Good"));
    EXPECT_EQ(loads, std::vector<std::string>{"Good"});
    Holder* pig = holder("SceneGameObjects/pig");
    ASSERT_NE(pig, nullptr);
    EXPECT_EQ(pig->screenWidthAtAwake, 2560);  // it woke on the screen the hook set

    LogCapture capture;  // a load that fails keeps the scene and calls no hook
    EXPECT_FALSE(w.engine.loadSceneNow("NoSuchScene"));
    // Still the one entry from the good load.
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(SceneLoading, InstantiatesTemplatesAtRunTime) {
    auto& parent = w.engine.createObject("sky");
    GameObject* cloud = w.engine.instantiate("Prefabs/Cloud", &parent);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->parent(), &parent);
    // The new object keeps the template's name, cloud, and can be found by path at once, without a
    // frame in between.
    EXPECT_EQ(w.engine.find("sky/cloud/puff")->getComponent<Holder>()->label, "puff");
    LogCapture capture;
    // A missing template gives null and one error line, so callers have to check the result.
    EXPECT_EQ(w.engine.instantiate("Prefabs/Missing"), nullptr);
    EXPECT_EQ(capture.count(LogLevel::Error), 1);
}

}  // namespace
