#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "player/runner/CommandLine.h"
#include "tests/support/World.h"

namespace {

// Plays the demo yard's script through the runner and reads back its trace.
std::vector<std::string> playDemo() {
    const auto trace = std::filesystem::temp_directory_path() /
                       ("farmbook-demo-" + std::to_string(getpid()) + ".trace");
    std::ostringstream err;
    const int status = runner::runCommandLine(
        {"--scene", "DemoScene", "--script",
         testing_support::sourcePath("content/scripts/demo.txt"), "--trace", trace.string()},
        err);
    EXPECT_EQ(status, 0) << err.str();
    std::ifstream in(trace);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::filesystem::remove(trace);
    return lines;
}

// The index of the first line at or after `from` holding every fragment, or -1.
int find(const std::vector<std::string>& lines, std::vector<std::string> fragments, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i) {
        bool all = true;
        for (auto& f : fragments)
            all = all && lines[static_cast<size_t>(i)].find(f) != std::string::npos;
        if (all) return i;
    }
    return -1;
}

TEST(DemoYard, TheScriptPlaysLoadingTouchZoomDragAndMove) {
    const auto t = playDemo();
    ASSERT_FALSE(t.empty());
    // Loaded one by one, each with its plop, before the loader announces the scene.
    const int loaded = find(t, {R"("name":"scenegameobjectsloaded")"});
    ASSERT_GE(loaded, 0);
    for (const char* animal : {"farm_pig_sprite", "farm_sheep_sprite", "demo_duck_sprite"}) {
        const int plop = find(t, {R"("ev":"sound")", animal, "Sounds/General/plopp"});
        EXPECT_GE(plop, 0) << animal;
        EXPECT_LT(plop, loaded) << animal;
    }
    // A touch runs from the press through the notification to the animation, sound and count.
    const int touch = find(t, {R"("name":"simpleSpriteTouchBegan","sender":"farm_pig_sprite")"});
    ASSERT_GE(touch, 0);
    EXPECT_GT(
        find(t, {R"("ev":"anim_start","obj":"farm_pig_sprite","track":0,"anim":"farm_pig_ontouch)"},
             touch),
        touch);
    EXPECT_GT(
        find(t, {R"("clip":"Sounds/DemoScene/farm_pig_sprite/farm_pig_ontouch_lookup")"}, touch),
        touch);
    EXPECT_GT(find(t,
                   {R"("ev":"analytics","name":"BF_ANIMATIONS")",
                    R"("Game Object Name":"farm_pig_sprite")", R"("Scene":"DemoScene")"},
                   touch),
              touch);
    // Zoomed to the pig, then back out through the close button.
    const int in = find(t, {R"("name":"cameraZoomIn","sender":"farm_pig_sprite")"}, touch);
    ASSERT_GT(in, touch);
    EXPECT_GT(find(t, {R"("name":"cameraZoomOut","sender":"farm_pig_sprite")"}, in), in);
    // The sheep is dragged, the duck waddles off with its looping sound and stops.
    EXPECT_GE(find(t, {R"("name":"simpleSpriteDragMoving","sender":"farm_sheep_sprite")"}), 0);
    const int move = find(t, {R"("obj":"demo_duck_sprite")", R"("anim":"demo_duck_move_loop")"});
    ASSERT_GE(move, 0);
    EXPECT_GE(
        find(t, {R"("clip":"Sounds/DemoScene/demo_duck_sprite/demo_duck_move_loop","loop":true)"}),
        0);
    EXPECT_GT(find(t, {R"("name":"simpleSpriteAnimationEnded","sender":"demo_duck_sprite")"}, move),
              move);
}

}  // namespace
