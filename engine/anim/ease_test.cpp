/*
 * Checks easing functions, cubic Bezier timing curves and keyframe curves against values worked
 * out independently of the code under test. Named eases are compared with closed-form results and
 * with the shared rule that they start at 0 and end at 1, Bezier curves with points taken from
 * their parametric form, and keyframe curves with Hermite arithmetic. The tests share no state, so
 * they can run in any order.
 */
#include "engine/anim/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Engine::Anim {
namespace {

TEST(EaseTest, NamedEasesAtFixedPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Hand-computed from the closed forms.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        // OutBack with s = 1.70158 at 0.5: (-0.5)^2 * (2.70158 * -0.5 + 1.70158) + 1
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    // For example InOutQuart at 0.75 is 1 - 8 * 0.25^4 = 0.96875, and InBounce at 0.5 mirrors
    // OutBounce: 1 - 0.765625 = 0.234375.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5);
    }
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The loop counts enum values, so it relies on them running without gaps from 0 to
    // InOutBounce; an ease added after that one would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        SCOPED_TRACE(i);
        const auto e = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5);
        EXPECT_NEAR(Evaluate(e, 2), 1, 1e-5) << "progress is clamped";
    }
}

TEST(EaseTest, OutBackOvershootIsTheGivenValue) {
    // With s = 0.75 the peak is lower than with the default.
    EXPECT_LT(Evaluate(Ease::OutBack, 0.7f, 0.75f), Evaluate(Ease::OutBack, 0.7f));
    // Still past 1: 0.09 * (1.75 * -0.3 + 0.75) + 1 = 1.02025, against about 1.0802 with the
    // default s.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f, 0.75f), 1.0f);
}

TEST(EaseTest, NamesParse) {
    Ease e{};
    ASSERT_TRUE(TryParseEase("InOutCirc", e));
    EXPECT_EQ(e, Ease::InOutCirc);
    EXPECT_FALSE(TryParseEase("OutWobble", e));
}

TEST(CubicBezierTest, MatchesTheCurveAtSolvedPoints) {
    // For each case, a parameter s gives the point (x(s), y(s)); the curve at
    // x(s) must give y(s).
    struct Case {
        CubicBezier curve;
    };
    const CubicBezier curves[] = {
        {0.25f, 0.1f, 0.25f, 1}, {0.01f, 0, 0.25f, 1}, {0, 1, 1, 0}, {0.01f, 0, 0.58f, 1}, {0.4f, 2.5f, 0.53f, 0.74f}};
    for (const auto& c : curves) {
        for (double s : {0.1, 0.3, 0.5, 0.8}) {
            SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1) + " s=" + std::to_string(s));
            auto b = [s](double p0, double p1, double p2, double p3) {
                const double u = 1 - s;
                return u * u * u * p0 + 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s * p3;
            };
            // With the first curve and s = 0.5 this gives x = 0.3125 and y = 0.5375. Evaluate gets
            // only x, so it has to recover y without being told s.
            const double x = b(0, c.x1, c.x2, 1);
            const double y = b(0, c.y1, c.y2, 1);
            EXPECT_NEAR(c.Evaluate(static_cast<float>(x)), y, 1e-4);
        }
        EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
        EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
    }
    // Linear control points give the identity.
    EXPECT_NEAR((CubicBezier{0.3f, 0.3f, 0.7f, 0.7f}.Evaluate(0.42f)), 0.42f, 1e-5);
}

TEST(AnimationCurveTest, HermiteSegmentsAndHeldEnds) {
    const AnimationCurve line = AnimationCurve::Linear();
    EXPECT_NEAR(line.Evaluate(0.3f), 0.3f, 1e-6);
    // Flat tangents: smoothstep between the keys.
    const AnimationCurve step({{1, 5, 0, 0}, {0, 1, 0, 0}});
    // The keys are passed latest first, so these checks also need the curve to order them by time.
    EXPECT_FLOAT_EQ(step.Evaluate(-1), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(2), 5);
    EXPECT_NEAR(step.Evaluate(0.5f), 3, 1e-6);
    // Smoothstep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625; over the span from 1 to 5 that
    // makes 1.625.
    EXPECT_NEAR(step.Evaluate(0.25f), 1 + 4 * 0.15625f, 1e-6);
    EXPECT_FLOAT_EQ(step.Duration(), 1);
}

}  // namespace
}  // namespace Engine::Anim
