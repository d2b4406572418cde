/*
 * Pins the results of small static helpers for arrays, JSON arrays, vectors and rectangle corners,
 * and of a check whether a point is in the camera's view. Most of them are plain calculations
 * compared with hand-worked numbers. Those that take an engine need a World, for a random pick or
 * for its camera. GetObject changes the list it is given, so its successive calls build on each
 * other.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/services/extensions/ArrayExtensions.h"
#include "app/services/extensions/JSONArrayExtension.h"
#include "app/services/extensions/RectTransformExtensions.h"
#include "app/services/extensions/Vector3Extensions.h"
#include "engine/render/Camera.h"
#include "tests/support/World.h"

using namespace Brightfold;
using engine::Vec2;
using engine::Vec3;

namespace {

TEST(ArrayExt, RandomAnyEqualsConvert) {
    testing_support::World w;
    // An empty list yields an empty optional. For a filled list the test checks only membership,
    // so it does not depend on which element the seed picks.
    EXPECT_FALSE(ArrayExtensions::Random(w.engine, std::vector<int>{}));
    const std::vector<int> values = {4, 5, 6};
    const auto picked = ArrayExtensions::Random(w.engine, values);
    ASSERT_TRUE(picked);
    EXPECT_TRUE(ArrayExtensions::AnyEquals(values, *picked));
    EXPECT_FALSE(ArrayExtensions::AnyEquals(values, 7));
    EXPECT_EQ(ArrayExtensions::Convert(values, [](int v) { return std::to_string(v * 2); }),
              (std::vector<std::string>{"8", "10", "12"}));
}

TEST(ArrayExt, GetObjectTakesTheFirstFilledSlot) {
    std::vector<std::optional<std::string>> slots = {std::nullopt, "a", "b"};
    // Each call takes the value out of its slot, so the next call finds the following one. Slots
    // are emptied, not erased, which is why the size is still 3 at the end.
    EXPECT_EQ(ArrayExtensions::GetObject(slots), "a");
    EXPECT_EQ(ArrayExtensions::GetObject(slots), "b");
    EXPECT_FALSE(ArrayExtensions::GetObject(slots));
    EXPECT_EQ(slots.size(), 3u);

    int x = 1;
    std::vector<int*> pointers = {nullptr, &x};
    // For raw pointers null plays the part of the empty slot, both in the list and as the result
    // when nothing is left.
    EXPECT_EQ(ArrayExtensions::GetObject(pointers), &x);
    EXPECT_EQ(ArrayExtensions::GetObject(pointers), nullptr);
}

TEST(JsonArrayExt, ToArrayKeepsOrderAndRefusesNonArrays) {
    const auto nodes =
        JSONArrayExtension::ToArray(nlohmann::json::parse(R"([1, "two", {"k": 3}])"));
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[1], "two");
    EXPECT_EQ(nodes[2]["k"], 3);
    // An object and a null document both give an empty list instead of throwing.
    EXPECT_TRUE(JSONArrayExtension::ToArray(nlohmann::json{{"k", 1}}).empty());
    EXPECT_TRUE(JSONArrayExtension::ToArray(nlohmann::json()).empty());
}

TEST(Vector3Ext, ComponentwiseHelpers) {
    // The differences are 3, 4 and 0, so 9 + 16 + 0 = 25, with no square root taken.
    EXPECT_FLOAT_EQ(::Vector3Extensions::SqrDistance({1, 2, 3}, {4, 6, 3}), 25.f);
    // No points gives zero, so callers need no check against dividing by a count of 0.
    EXPECT_EQ(::Vector3Extensions::Average({}), Vec3::zero());
    EXPECT_EQ(::Vector3Extensions::Average({{0, 0, 0}, {2, 4, 6}}), Vec3(1, 2, 3));
    EXPECT_EQ(::Vector3Extensions::Clamp01({-1, 0.5f, 2}), Vec3(0, 0.5f, 1));
    EXPECT_EQ(::Vector3Extensions::Clamp({-5, 5, 1}, -2, 2), Vec3(-2, 2, 1));
    // With vector bounds each component has its own range: -5 rises to 0, 5 falls to 1, and 1
    // rises to 2.
    EXPECT_EQ(::Vector3Extensions::Clamp({-5, 5, 1}, {0, 0, 2}, {1, 1, 3}), Vec3(0, 1, 2));
    EXPECT_EQ(::Vector3Extensions::Divide({6, 8, -9}, {2, 4, 3}), Vec3(3, 2, -3));
    // The dot product of unit vectors is moved from -1..1 to 0..1: opposite gives 0, perpendicular
    // 0.5 and equal 1.
    EXPECT_FLOAT_EQ(::Vector3Extensions::Dot01({1, 0, 0}, {-1, 0, 0}), 0.f);
    EXPECT_FLOAT_EQ(::Vector3Extensions::Dot01({1, 0, 0}, {0, 1, 0}), 0.5f);
    EXPECT_FLOAT_EQ(::Vector3Extensions::Dot01({0, 0, 1}, {0, 0, 1}), 1.f);
}

TEST(RectTransformExt, CornersAreHalfTheSizeFromTheAnchoredPosition) {
    // Half of the size (4, 6) is (2, 3), so the corners are (10 - 2, 20 - 3) and (10 + 2, 20 + 3).
    EXPECT_EQ(RectTransformExtensions::GetMinRectAnchoredPosition({10, 20}, {4, 6}), Vec2(8, 17));
    EXPECT_EQ(RectTransformExtensions::GetMaxRectAnchoredPosition({10, 20}, {4, 6}), Vec2(12, 23));
}

}  // namespace

namespace {

TEST(WithinFrustum, TestsViewportXAndYOnly) {
    testing_support::World w;
    EXPECT_FALSE(
        Brightfold::Vector3Extensions::WithinFrustum(w.engine, {0, 0, 0}));  // no camera at all
    auto& cam = w.engine.createObject("Main Camera");
    cam.transform().setPosition({0, 0, -10});
    auto& camera = cam.addComponent<engine::Camera>();
    // The orthographic size is half the visible height, so with the camera at y 0 a point at y 4
    // lies just above the upper edge of 3.84.
    camera.orthographicSize = 3.84f;
    EXPECT_TRUE(Brightfold::Vector3Extensions::WithinFrustum(w.engine, {1, 1, 0}));
    EXPECT_TRUE(Brightfold::Vector3Extensions::WithinFrustum(w.engine, {1, 1, -50}));  // behind it
    EXPECT_FALSE(Brightfold::Vector3Extensions::WithinFrustum(w.engine, {6, 0, 0}));
    // Here the camera is passed in, while the calls above leave it to the helper to find one.
    EXPECT_FALSE(Brightfold::Vector3Extensions::WithinFrustum(w.engine, {0, 4, 0}, &camera));
}

}  // namespace
