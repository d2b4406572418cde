/*
 * Checks how sprite names turn into sizes and art files, and how the two sprite components use
 * that lookup. The toolkit comes from the engine's room, so a chosen asset platform holds for
 * later artFile calls in the same world. Each test builds its own world, which keeps platform
 * changes and logged warnings from reaching the next one.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteToolkit.h"
#include "tests/support/World.h"

namespace {

using engine::SpriteToolkit;
using testing_support::World;

const std::string kFixtures = testing_support::sourcePath("tests/engine/render/fixtures");

TEST(SpriteToolkitTest, CollectionsGiveSizesAndArtPerAssetPlatform) {
    World w(kFixtures);
    SpriteToolkit& toolkit = w.engine.room<SpriteToolkit>();
    const engine::SpriteCollection* c = toolkit.collection("fields");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->sprites().size(), 3u);
    EXPECT_EQ(c->find("ear_wind_45")->size, (engine::Vec2{0.5f, 0.8f}));
    EXPECT_EQ(toolkit.assetPlatform(), "1x");
    EXPECT_EQ(toolkit.artFile("fields", "ear_grow_35"), "Sprites/fields/ear_grow_35.png");
    EXPECT_EQ(toolkit.artFile("fields", "ear_wind_0"), "");  // no art: a labelled card

    engine::LogCapture log;
    EXPECT_FALSE(toolkit.setAssetPlatform("3x"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "unknown asset platform"));
    EXPECT_TRUE(toolkit.setAssetPlatform("2x"));
    EXPECT_EQ(toolkit.assetPlatform(), "2x");
    // The platform changes only the file suffix here; the collection and sprite names stay the
    // same.
    EXPECT_EQ(toolkit.artFile("fields", "ear_grow_35"), "Sprites/fields/ear_grow_35@2x.png");
    // One trace line for two calls: the refused "3x" leaves none.
    EXPECT_EQ(w.engine.trace().linesOf("asset_platform").size(), 1u);
}

TEST(SpriteToolkitTest, MissingAndMalformedCollectionsAreLoggedOnce) {
    World w(kFixtures);
    SpriteToolkit& toolkit = w.engine.room<SpriteToolkit>();
    engine::LogCapture log;
    EXPECT_EQ(toolkit.collection("barn"), nullptr);
    EXPECT_EQ(toolkit.collection("barn"), nullptr);
    EXPECT_EQ(toolkit.collection("broken"), nullptr);
    EXPECT_EQ(toolkit.collection("../sprites/fields"), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);  // "barn" once, the unsafe name once
    // The malformed collection is reported as an error, so it does not add to the two warnings
    // counted above.
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "\"a\" appears twice"));
}

TEST(SpriteToolkitTest, SpritesSwitchOnlyToSpritesOfTheirCollection) {
    World w(kFixtures);
    auto& o = w.engine.createObject("ear");
    auto& sprite = o.addComponent<engine::Sprite2D>();
    sprite.collection = "fields";
    sprite.spriteName = "ear_grow_35";
    engine::LogCapture log;
    EXPECT_TRUE(sprite.setSprite("ear_wind_45"));
    EXPECT_FALSE(sprite.setSprite("ear_gone"));
    // The refused switch keeps the earlier name, so size() still answers for ear_wind_45.
    EXPECT_EQ(sprite.spriteName, "ear_wind_45");
    EXPECT_EQ(sprite.size(), (engine::Vec2{0.5f, 0.8f}));
    EXPECT_TRUE(log.contains("no sprite \"ear_gone\""));

    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.sprite = "fields/ear_wind_45";
    EXPECT_EQ(r.drawSize(), (engine::Vec2{0.5f, 0.8f}));
    // An explicit size wins over the collection's; setting it back to zero below returns to the
    // size derived from the sprite.
    r.size = {2, 3};
    EXPECT_EQ(r.drawSize(), (engine::Vec2{2, 3}));
    r.size = {};
    r.sprite = "Sprites/FarmScene/still.png";  // an image path, not a collection
    // Drops the "ear_gone" message, so the last check sees only what drawSize logs for an image
    // path.
    log.clear();
    EXPECT_EQ(r.drawSize(), (engine::Vec2{1, 1}));
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
