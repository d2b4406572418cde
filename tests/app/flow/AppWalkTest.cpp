#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/flow/MenuScripts.h"

using menu_testing::find;

namespace {

// From the first frame: the splash, the start menu, the farm yard through the loading screen
// with its plop loop and the game theme, the settings screen from the navigation bar with music
// off and on again; then the back key walks back one scene, then home, then quits.
TEST(AppWalk, SplashStartMenuFarmYardSettingsAndBackHome) {
    const auto t = menu_testing::play("SplashScene",
                                      "wait 3\ntap StartButton\nwait 1\ntap Scene1ThumbButton\n"
                                      "wait 4\ntap NavigationBar\nwait 0.6\ntap SettingsButton\n"
                                      "wait 2\ntap MusicButton\nwait 1.5\ntap MusicButton\n"
                                      "wait 1.5\nkey back\nwait 3\nkey back\nwait 3\n"
                                      "key back\nwait 1\n");
    const int splash = find(t, {R"("ev":"scene","name":"SplashScene")"});
    const int start = find(t, {R"("ev":"scene","name":"StartScene")"}, splash);
    const int loading = find(t, {R"("ev":"scene","name":"LoadingScreen")"}, start);
    const int plop =
        find(t, {R"("ev":"sound")", "plopp_loading_scene_loop", R"("loop":true)"}, loading);
    const int farm = find(t, {R"("ev":"scene","name":"FarmScene")"}, loading);
    const int theme = find(t, {R"("ev":"music")", "1_grade_durch_piano"}, farm);
    const int settings = find(t, {R"("ev":"scene","name":"SettingsScene")"}, theme);
    ASSERT_GE(splash, 0);
    EXPECT_GT(start, splash);
    EXPECT_GT(loading, start);
    EXPECT_GT(plop, loading);
    EXPECT_GT(farm, plop);
    EXPECT_GE(find(t, {R"("ev":"sound_stop")", "plopp_loading_scene_loop"}, farm), farm);
    EXPECT_GT(theme, farm);
    EXPECT_GT(settings, theme);
    EXPECT_GT(find(t, {R"("ev":"scene","name":"LoadingScreen")"}, farm), settings)
        << "the settings screen loads directly";
    const int off = find(t, {R"("ev":"ui","obj":"MusicButton","text":"Music: off")"}, settings);
    const int silent = find(t, {R"("ev":"music")", R"("volume":0})"}, off);
    const int on = find(t, {R"("ev":"ui","obj":"MusicButton","text":"Music: on")"}, silent);
    ASSERT_GT(off, settings);
    EXPECT_GT(silent, off);
    EXPECT_GT(on, silent);
    EXPECT_GE(find(t, {R"("ev":"music")", R"("volume":0.5})"}, on), on);

    // Back: to the farm yard it came from, then home, then the closed menu quits.
    const int back = find(t, {R"("ev":"scene","name":"FarmScene")"}, on);
    const int home = find(t, {R"("ev":"scene","name":"StartScene")"}, back);
    ASSERT_GT(back, on);
    ASSERT_GT(home, back);
    EXPECT_GT(find(t, {R"("ev":"quit")"}, home), home);
}

}  // namespace
