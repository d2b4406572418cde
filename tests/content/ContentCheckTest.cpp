// The shipped content holds everything its scenes and templates name, and everything the farm
// yard's behaviour scripts will ask of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/AppComponents.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/content/ContentCheck.h"
#include "tests/content/FarmYardCast.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;
using content_check::ContentCheck;
using content_check::Need;

// The components are registered at construction, before a test can load anything, because the
// checks look for objects that hold them.
struct ContentWorld : testing_support::World {
    explicit ContentWorld(const std::string& dir = {}) : World(dir) {
        Brightfold::registerAppComponents(engine.registry());
    }
    fs::path dir() { return engine.resources().contentDir(); }
};

// Resource paths ("Prefabs/farm_mole") of the JSON files below a content folder, sorted.
std::vector<std::string> jsonResources(const fs::path& content, const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code ec;
    // A folder that does not exist gives an empty list, so a caller that needs files must test for
    // that.
    if (!fs::is_directory(content / folder, ec)) return paths;
    for (auto& e : fs::recursive_directory_iterator(content / folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".json")
            paths.push_back(fs::relative(e.path(), content).replace_extension().generic_string());
    // Directory iteration has no fixed order; sorting keeps the findings in the same order from
    // run to run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// "scenes/FarmScene" becomes "FarmScene", the form checkScene takes.
std::string sceneName(const std::string& path) { return fs::path(path).filename().string(); }

TEST(ContentCheckTest, EverySkeletonFileParses) {
    ContentWorld w;
    engine::LogCapture log;
    for (auto& path : jsonResources(w.dir(), "skeletons")) {
        std::string error;
        // The list drops the extension, so it is put back to load the file directly. A failed file
        // does not stop the loop.
        EXPECT_TRUE(engine::SkeletonData::loadFile(w.dir() / (path + ".json"), &error)) << error;
    }
}

TEST(ContentCheckTest, EverySceneLoadsWithWhatItNames) {
    ContentWorld w;
    ContentCheck check(w.engine);
    const auto scenes = jsonResources(w.dir(), "scenes");
    ASSERT_FALSE(scenes.empty());
    // The result can be dropped: a scene that does not load leaves a finding, and the loop goes on
    // to gather the gaps of the others.
    for (auto& path : scenes) check.checkScene(sceneName(path));
    EXPECT_TRUE(check.findings().empty()) << check.report();
}

TEST(ContentCheckTest, EveryTemplateBuildsWithWhatItNames) {
    ContentWorld w;
    ContentCheck check(w.engine);
    // Where file names ignore case, "Prefabs" and "prefabs" are one folder and its templates are
    // checked twice. No sound scene is given, so the sprites' sounds are not checked here.
    for (const char* folder : {"Prefabs", "Singletons", "ParentalGate", "prefabs"})
        for (auto& path : jsonResources(w.dir(), folder)) check.checkTemplate(path);
    EXPECT_TRUE(check.findings().empty()) << check.report();
}

TEST(ContentCheckTest, FarmYardHoldsWhatItsScriptsName) {
    ContentWorld w;
    ContentCheck check(w.engine);
    // The lookups below work on this scene, so the test stops if it does not load.
    ASSERT_TRUE(check.checkScene("FarmScene")) << check.report();
    for (auto& need : content_check::farmYardCast()) check.checkNeed(need);
    for (auto& object : content_check::farmYardObjects()) check.checkObjectExists(object);
    for (auto& clip : content_check::farmYardClips()) check.checkClip(clip);

    // Night: every snoring object can play the first three snores; the cloud bands change dress.
    const auto snorers = check.childrenOf("farm_zzz_sprites");
    // childrenOf also gives an empty list for a missing object, and the loop would then check
    // nothing.
    EXPECT_FALSE(snorers.empty());
    for (auto& zzz : snorers) check.checkNeed({zzz, {}, {}, content_check::farmYardSnores()});
    const auto clouds = check.childrenOf("fields_clouds_sprites");
    EXPECT_FALSE(clouds.empty());
    for (auto& cloud : clouds) check.checkNeed({cloud, {}, {"day", "night"}});

    // A flower's touch follows from its idle loop: "farm_daisy_<v>idle_loop" touches with
    // "farm_daisy_<v>ontouch" and sounds "farm_daisy_ontouch".
    for (std::string kind : {"daisy", "dandelion"}) {
        const std::string prefix = "farm_" + kind + "_";
        const auto flowers = check.spritesNamedLike(prefix + "sprite");
        EXPECT_FALSE(flowers.empty()) << kind;
        for (auto& flower : flowers) {
            const std::string idle = check.startAnimationOf(flower);
            const std::string suffix = "idle_loop";
            if (!idle.starts_with(prefix) || !idle.ends_with(suffix) ||
                idle.size() < prefix.size() + suffix.size()) {
                ADD_FAILURE() << "FarmScene: " << flower << ": idle loop \"" << idle
                              << "\" does not name its variant";
                continue;
            }
            // For "farm_daisy_2_idle_loop", 22 characters less 11 and 9 leave "2_", so the touch
            // animation is "farm_daisy_2_ontouch". "farm_daisy_idle_loop" gives an empty variant,
            // which is allowed. The size test above keeps the unsigned subtraction from wrapping.
            const std::string variant =
                idle.substr(prefix.size(), idle.size() - prefix.size() - suffix.size());
            check.checkNeed({flower, {prefix + variant + "ontouch"}, {}, {prefix + "ontouch"}});
        }
    }
    check.checkLively();
    EXPECT_TRUE(check.findings().empty()) << check.report();

    // A second checker starts without findings, so the scene's gaps are not reported again. The
    // scene name passed along turns on the check of the template's own sprite sounds.
    ContentCheck templates(w.engine);
    ASSERT_TRUE(templates.checkTemplate("Prefabs/farm_apple", "FarmScene"));
    for (auto& need : content_check::farmYardTemplates()) templates.checkNeed(need);
    EXPECT_TRUE(templates.findings().empty()) << templates.report();
}

TEST(ContentCheckTest, ReportsEachGapWithPlaceObjectAndName) {
    ContentWorld w(testing_support::sourcePath("tests/content/fixtures"));
    engine::LogCapture log;
    ContentCheck check(w.engine);
    EXPECT_FALSE(check.checkScene("Missing"));
    ASSERT_TRUE(check.checkScene("Gaps"));
    check.checkNeed(
        {"hen_sprite", {"hen_peck", "hen_fly"}, {"default", "night"}, {"hen_cluck", "hen_sing"}});
    check.checkNeed({"owl_sprite", {"owl_hoot"}});
    check.checkClip("Sounds/General/plopp");
    const std::string hen = "Gaps: SceneGameObjects/hen_sprite: ";
    // The order is checked too. For an object it is start skin, sprite animations, then sprite
    // sounds; for a need it is animations, skins, sounds. Names the fixture does hold, such as
    // "hen_peck", add nothing, and the absent owl gives one finding although an animation was
    // asked of it as well.
    EXPECT_EQ(
        check.findings(),
        (std::vector<std::string>{
            "Missing: does not load: scenes/Missing.json: scene \"Missing\" not found",
            hen + "start skin \"winter\" not in skeleton hen",
            hen + "animation \"hen_dance\" not in skeleton hen",
            hen + "clip \"Sounds/Gaps/hen_sprite/hen_walk\" missing",
            "Gaps: SceneGameObjects/fox_sprite: skeleton \"fox\" is missing or unreadable",
            hen + "animation \"hen_fly\" not in skeleton hen",
            hen + "skin \"night\" not in skeleton hen",
            hen + "clip \"Sounds/Gaps/hen_sprite/hen_sing\" missing",
            "Gaps: no object \"owl_sprite\"", "Gaps: clip \"Sounds/General/plopp\" missing"}));
}

}  // namespace
