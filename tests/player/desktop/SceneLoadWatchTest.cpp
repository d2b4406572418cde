// A window's new shape reaches the scripts at the next scene load, before its objects wake.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppComponents.h"
#include "player/desktop/SceneLoadWatch.h"
#include "tests/support/World.h"

namespace {

TEST(SceneLoadWatchTest, TheScreenSetAtTheLoadIsTheOneTheSceneWakesOn) {
    testing_support::World w(testing_support::sourcePath("tests/player/desktop/fixtures"));
    Brightfold::registerAppComponents(w.engine.registry());
    std::FILE* forward = std::tmpfile();
    ASSERT_TRUE(forward);
    std::vector<std::string> loads;
    {
        player::SceneLoadWatch watch(w.engine, forward, [&](const std::string& scene) {
            loads.push_back(scene);
            w.engine.device().setScreen(2560, 1024);
        });
        ASSERT_TRUE(w.engine.loadSceneNow("Stage"));
    }
    EXPECT_EQ(loads, std::vector<std::string>{"Stage"});
    // The bars are made when the scene wakes on a screen wider than the book's widest.
    EXPECT_NE(w.engine.find("PillarboxCamera"), nullptr);

    // Every trace line still reached the trace's own file.
    std::rewind(forward);
    std::string text;
    for (int c; (c = std::fgetc(forward)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(forward);
    EXPECT_NE(text.find("{\"t\":0,\"f\":0,\"ev\":\"scene\",\"name\":\"Stage\"}\n"),
              std::string::npos);
    EXPECT_EQ(text.size(), [&] {
        size_t n = 0;
        for (const auto& l : w.engine.trace().lines()) n += l.size() + 1;
        return n;
    }());
}

}  // namespace
