/*
 * Pins the edge cases of the scene helpers: touching boxes, strict tolerances, channels outside
 * 0..1 and edits to a live transform. The box and clone checks go through ComponentExt, using
 * boxes built by Box::FromMinMax. The transform test runs in sequence, each step starting from the
 * state left by the one before.
 */
#include "sdk/core/extensions/scene_value_ext.h"
#include "sdk/core/extensions/component_ext.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/frame_pump.h"

namespace Quillfern::Extensions {
namespace {

struct Colour {
    float r, g, b, a;
};

TEST(SceneValueExtTest, BoxesInThePlane) {
    const Box unit = Box::FromMinMax({0, 0, 0}, {1, 1, 0});
    // The corner itself counts as inside, and z = 50 is ignored.
    EXPECT_TRUE(ComponentExt::ContainsXY(unit, {1, 1, 50}));
    EXPECT_FALSE(ComponentExt::ContainsXY(unit, {1.01f, 1, 0}));
    // Sharing only the edge x = 1 is enough to intersect, whatever the z values.
    EXPECT_TRUE(ComponentExt::IntersectsXY(unit, Box::FromMinMax({1, 0, 9}, {2, 1, 9})));
    EXPECT_FALSE(ComponentExt::IntersectsXY(unit, Box::FromMinMax({1.5f, 0, 0}, {2, 1, 0})));
    // The offset of -0.5 brings the second box's left edge from 1.5 to 1, where the two touch.
    EXPECT_TRUE(ComponentExt::IntersectsXY(unit, Box::FromMinMax({1.5f, 0, 0}, {2, 1, 0}), {-0.5f, 0, 0}));

    const Box target = Box::FromMinMax({2, 0, 0}, {4, 1, 0});
    const Box moving = Box::FromMinMax({0, 0, 0}, {1, 1, 0});
    struct Case {
        float addX;
        Engine::Vector2 direction;
        float expectedX;
    };
    // The gap in x is 2 - 1 = 1. A step of 1.5 would cross it, so the expected move stops 0.0085
    // short, at 0.9915. A step of 0.5 stays clear and expects 0, as does the diagonal direction.
    const std::vector<Case> cases = {{1.5f, {1, 0}, 2 - 0.0085f - 1}, {0.5f, {1, 0}, 0}, {1.5f, {0.7f, 0.7f}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addX);
        const auto move = ComponentExt::AllowableDistanceXY(target, moving, {c.addX, 0, 0}, c.direction);
        EXPECT_FLOAT_EQ(move.x, c.expectedX);
        EXPECT_EQ(move.y, 0);
    }
}

TEST(SceneValueExtTest, ToleranceIsStrictAndHexTextRoundsHalfToEven) {
    EXPECT_TRUE(Vector3Ext::EqualsXY({0, 0, 5}, {0.000009f, 0, -5}));
    EXPECT_FALSE(Vector3Ext::EqualsXY({0, 0, 0}, {0.00002f, 0, 0}));
    EXPECT_FALSE(Vector3Ext::EqualsXYZ({0, 0, 5}, {0, 0, -5}));
    EXPECT_TRUE(Vector2Ext::EqualsXY({1, 1}, {1.000001f, 1}));
    EXPECT_EQ(ColorExt::ToStringHexRGBA(Colour{1, 0.5f, 0, 1}), "#FF8000FF");
    EXPECT_EQ(ColorExt::ToStringHexRGB(Colour{1, 0.5f, 0, 1}), "#FF8000");
    EXPECT_EQ(ColorExt::ToStringHexRGB(Colour{0.2f, 0.4f, 0.6f, 1}), "#336699");
    // 1.2 gives 306, three digits as 132, and 0.1 gives 25.5, which rounds to the even 26, or 1A.
    EXPECT_EQ(ColorExt::ToStringHexRGB(Colour{-0.1f, 1.2f, 0.1f, 1}), "#FFFFFFE61321A");
    EXPECT_EQ(ColorExt::SetA(Colour{1, 1, 1, 1}, 0.5f).a, 0.5f);
    EXPECT_EQ(ColorExt::MultiplayRGB(Colour{0.5f, 1, 2, 0.3f}, 2).b, 4);
}

TEST(SceneValueExtTest, TransformCoordinatesAndClones) {
    Engine::FramePump pump;
    auto parent = Engine::GameObject::Create("parent");
    auto child = Engine::GameObject::Create("child", &parent->GetTransform());
    Engine::Transform& t = child->GetTransform();
    t.SetLocalScale({2, 3, 4});
    TransformExt::FlipX(t);
    // The second flip restores x to 2.
    TransformExt::FlipX(t);
    TransformExt::SetScaleX(t, 5);
    EXPECT_EQ(t.LocalScale(), (Engine::Vector3{5, 3, 4}));
    TransformExt::SetPositionY(t, 7);
    TransformExt::AddPositionY(t, 1);
    EXPECT_FLOAT_EQ(t.Position().y, 8);
    child->SetActive(false);
    auto clone = ComponentExt::GetInstanceSameParent(t, false);
    EXPECT_EQ(clone->Parent(), &parent->GetTransform());
    EXPECT_FALSE(clone->GetGameObject().ActiveSelf());
    EXPECT_EQ(clone->LocalScale(), t.LocalScale());
}

}  // namespace
}  // namespace Quillfern::Extensions
