/*
 * Checks the gradient effects by attaching each one to a 200 x 100 graphic and reading the mesh
 * that results. A test changes the effect's data, marks it dirty where the change does not do so
 * itself, and calls Mesh() to see the rebuilt vertices. The cases cover straight bands, elliptic
 * rings, the four-colour channels, stops coloured by the theme, and linear gradients at an angle
 * that cut the existing triangles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/testing/ui_fixture.h"
#include "sdk/ui/gradients/band_gradient.h"
#include "sdk/ui/gradients/linear_gradient.h"
#include "sdk/ui/kit/testing/kit_theme.h"

namespace Quillfern::UI::Elements {
namespace {

using Engine::Color;
using Engine::Color32;
using Engine::UI::Testing::UiFixture;

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};

// Counts mesh rebuilds (it runs after the effects).
class RebuildCounter : public Engine::Behaviour, public Engine::UI::IMeshModifier {
public:
    int rebuilds = 0;
    void ModifyMesh(Engine::UI::VertexHelper&) override { ++rebuilds; }
};

// A plain 200 x 100 quad graphic centred on the canvas: its rect runs from (-100, -50) to (100, 50).
struct GradientTest : ::testing::Test {
    // Declared first, so the canvas exists before the graphic is placed in it and is destroyed
    // after the test's own pointers are released.
    UiFixture screen;
    std::shared_ptr<Engine::GameObject> object =
        UiFixture::MakeRect("Graphic", *screen.canvasObject, {0, 0}, {200, 100});
    std::shared_ptr<Engine::UI::Graphic> graphic = object->AddComponent<Engine::UI::Graphic>();

    const Engine::UI::VertexHelper& Mesh() { return graphic->Mesh(); }
    static Color32 C32(Color c) { return c.ToColor32(); }
};

TEST_F(GradientTest, BandsCoverTheRectBetweenTheFirstAndLastStopAndKeepTheTextureMapping) {
    struct Case {
        const char* name;
        QuillGradientType type;
        std::vector<QuillGradientPoint> points;
        std::size_t vertices;
        std::vector<float> edges;  // x (horizontal) or y (vertical) of each vertex pair
    };
    const Case cases[] = {
        {"one stop: untouched", QuillGradientType::HorizontalLinear, {{0, kRed}}, 4, {}},
        {"edge to edge", QuillGradientType::HorizontalLinear, {{0, kRed}, {1, kBlue}}, 4, {-100, 100}},
        {"quarters left empty", QuillGradientType::HorizontalLinear, {{0.25f, kRed}, {0.75f, kBlue}}, 4, {-50, 50}},
        {"position clamped",
         QuillGradientType::VerticalLinear,
         {{0, kRed}, {0.5f, kGreen}, {1.4f, kBlue}},
         6,
         {-50, 0, 50}},
    };
    auto effect = object->AddComponent<QuillGradientMeshEffect>();
    effect->Asset = std::make_shared<QuillGradientAsset>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        effect->Asset->Type = c.type;
        effect->Asset->Points = c.points;
        // Asset is a plain public field, so editing it does not mark the graphic dirty; without
        // this call the previous case's mesh could remain.
        effect->SetDirty();
        const auto& mesh = Mesh();
        ASSERT_EQ(mesh.CurrentVertCount(), c.vertices);
        // An untouched quad has four vertices, just like a gradient of two stops, so the count
        // alone proves nothing here; the white colour shows that no stop was applied.
        if (c.edges.empty()) {
            EXPECT_EQ(mesh.Vertices()[0].color, C32(Color::White()));
            continue;
        }
        // Each pair of neighbouring stops makes one band of two triangles: three stops give two
        // bands and 12 indices.
        EXPECT_EQ(mesh.CurrentIndexCount(), 6 * (c.edges.size() - 1));
        const bool horizontal = c.type == QuillGradientType::HorizontalLinear;
        for (std::size_t i = 0; i < c.edges.size(); ++i) {
            // Stop i owns vertices 2i and 2i + 1, one on each side of the rectangle, at the same
            // place along the gradient and in the same colour.
            const auto& a = mesh.Vertices()[2 * i];
            const auto& b = mesh.Vertices()[2 * i + 1];
            EXPECT_EQ(horizontal ? a.position.x : a.position.y, c.edges[i]);
            EXPECT_EQ(a.color, C32(c.points[i].Color));
            EXPECT_EQ(b.color, C32(c.points[i].Color));
            // The texture keeps its mapping: uv follows the position over the incoming 0..1.
            const float p = std::clamp(c.points[i].Position, 0.0f, 1.0f);
            EXPECT_FLOAT_EQ(horizontal ? a.uv0.x : a.uv0.y, p);
        }
    }
}

TEST_F(GradientTest, RadialRingsLieOnEllipsesInTheirDirectionAroundTheCentre) {
    auto effect = object->AddComponent<QuillRadialGradientMeshEffect>();
    effect->Asset = std::make_shared<QuillRadialGradientAsset>();
    effect->Asset->Points = {{0, kRed}, {0.5f, kGreen}, {1, kBlue}};
    effect->Asset->PointsCount = 2;
    effect->SetDirty();
    EXPECT_EQ(Mesh().CurrentVertCount(), 4u);  // too few points per ring: untouched

    effect->Asset->PointsCount = 72;
    effect->SetDirty();
    const auto& mesh = Mesh();
    // One centre vertex and two rings of 72 make 145; the first stop is the centre and gets no
    // ring.
    ASSERT_EQ(mesh.CurrentVertCount(), 1u + 2 * 72);
    // Ring 1 takes 72 triangles, 216 indices, and ring 2 takes 72 quads, 432 indices, together
    // 648.
    EXPECT_EQ(mesh.CurrentIndexCount(), 72u * 3 + 72u * 6);  // centre triangles and ring quads
    EXPECT_EQ(mesh.Vertices()[0].color, C32(kRed));
    // Neighbouring vertices are 5 degrees apart, so number 18 of a ring points straight up. The
    // index skips the centre and the 72 vertices of the inner ring, and y is half the height, 50.
    const auto& top = mesh.Vertices()[1 + 72 + 18];  // outer ring, 90 degrees
    EXPECT_NEAR(top.position.x, 0, 1e-3);
    EXPECT_NEAR(top.position.y, 50, 1e-3);
    EXPECT_EQ(top.color, C32(kBlue));
    // The inner ring starts at 0 degrees, where x is half of the half width: 0.5 * 100 = 50.
    const auto& innerRight = mesh.Vertices()[1];
    EXPECT_NEAR(innerRight.position.x, 50, 1e-3);
    for (auto index : mesh.Indices()) ASSERT_LT(index, mesh.CurrentVertCount());
}

TEST_F(GradientTest, TheFourColourEffectFillsTheExtraChannelsAndOnlyARealChangeRebuilds) {
    auto effect = object->AddComponent<UIGradientImageEffect>();
    auto counter = object->AddComponent<RebuildCounter>();
    // v refers into the mesh, so it is read only before the next change; a rebuild may replace the
    // vertices behind it.
    const auto& v = Mesh().Vertices()[2];
    // The fourth component of each vector comes from colour 4, whose default is white, hence the 1
    // at the end of all three.
    EXPECT_EQ(v.uv1, (Engine::UI::Vector4{1, 0, 0, 1}));
    EXPECT_EQ(v.uv2, (Engine::UI::Vector4{0, 1, 0, 1}));
    EXPECT_EQ(v.uv3, (Engine::UI::Vector4{0, 0, 1, 1}));
    // Taken after the first build, so only later rebuilds are counted.
    const int rebuilds = counter->rebuilds;
    // Green is already the default of colour 2, so the setter returns without marking anything
    // dirty.
    effect->SetImageColor2(kGreen);
    (void)Mesh();
    EXPECT_EQ(counter->rebuilds, rebuilds);
    effect->SetImageColor2({0, 0.5f, 0, 1});
    EXPECT_EQ(Mesh().Vertices()[0].uv2.y, 0.5f);
    EXPECT_EQ(counter->rebuilds, rebuilds + 1);
}

TEST_F(GradientTest, ThemedStopsFollowTheThemeAndAMissingKeyStillGivesAStop) {
    // The first theme has both keys, the second only "top", now green; after the switch only the
    // "top" stop is checked.
    Testing::KitTheme theme{{{"top", {1, 0, 0, 1}}, {"bottom", {0, 0, 1, 1}}}, {{"top", {0, 1, 0, 1}}}};
    auto asset = std::make_shared<QuillThemedGradientAsset>();
    asset->Type = QuillGradientType::VerticalLinear;
    asset->Points = {{0, "bottom"}, {0.5f, "nowhere"}, {1, "top"}};
    // The object is inactive while the effect is added, so the asset is in place before the effect
    // first becomes active.
    object->SetActive(false);
    auto effect = object->AddComponent<QuillThemedGradientMeshEffect>();
    effect->SetDataAsset(asset);
    object->SetActive(true);
    // Each stop has two vertices, so 0, 2 and 4 are the first vertices of the three stops.
    EXPECT_EQ(Mesh().Vertices()[0].color, C32(kBlue));
    EXPECT_EQ(Mesh().Vertices()[2].color, (Color32{0, 0, 0, 0}));  // no theme has "nowhere"
    EXPECT_EQ(Mesh().Vertices()[2].position.y, 0);                 // but the stop keeps its place
    EXPECT_EQ(Mesh().Vertices()[4].color, C32(kRed));
    // No SetDirty follows: the theme change itself has to bring the new colours into the mesh.
    theme.Switch(1);
    EXPECT_EQ(Mesh().Vertices()[4].color, C32(kGreen));
}

TEST(LinearGradient, TheSlopeAvoidsVerticalLinesByMovingTheAngleAway) {
    struct Case {
        float angle, nudged;
    };
    // Where the angle is shifted, it moves by 0.2 degrees: 90 goes up to 90.2 and 89.9 down to
    // 89.7, while 0, 45 and 180.1 stay as they are.
    const Case cases[] = {{0, 0},        {45, 45},         {90, 90.2f},      {89.9f, 89.7f},
                          {-90, -90.2f}, {180.1f, 180.1f}, {179.9f, 179.7f}, {270, 270.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        const float expected = std::tan(c.nudged * 0.017453292f);
        // The tolerance grows with the slope, since near 90 degrees the tangent runs into the
        // hundreds and a fixed one would be too strict. The small constant covers angle 0, where
        // the expected value and so the relative part are zero.
        EXPECT_NEAR(QuillLinearGradientBase::CalculateK(c.angle), expected, std::fabs(expected) * 1e-3f + 1e-6f);
    }
    // The shift goes past 90 degrees, so the slope is negative: tan(90.2 degrees) is about -286.5.
    EXPECT_NEAR(QuillLinearGradientBase::CalculateK(90), -286.5f, 0.5f);
}

TEST_F(GradientTest, StopLinesCutTheTrianglesAndTheVerticesTakeTheGradientColours) {
    auto effect = object->AddComponent<QuillLinearGradient>();
    effect->Data._points = {{0, kRed}};
    effect->SetDirty();
    EXPECT_EQ(Mesh().CurrentVertCount(), 4u);  // one stop: untouched

    // Stops through the corners split nothing: bottom red, top blue.
    effect->Data._points = {{0, kRed}, {1, kBlue}};
    effect->SetDirty();
    // The two triangles of the quad no longer share corners, so there are three vertices for each.
    ASSERT_EQ(Mesh().CurrentVertCount(), 6u);
    for (const auto& v : Mesh().Vertices()) EXPECT_EQ(v.color, C32(v.position.y < 0 ? kRed : kBlue));

    // A middle stop adds four vertices and makes six triangles, none crossing the middle line.
    effect->Data._points = {{0, kRed}, {0.5f, kGreen}, {1, kBlue}};
    effect->SetDirty();
    const auto& mesh = Mesh();
    // The middle line crosses two sides of each of the quad's two triangles and cuts it into a
    // triangle and a four-sided piece, which takes two more. That makes 2 * 3 triangles with 3
    // vertices each.
    ASSERT_EQ(mesh.CurrentVertCount(), 18u);
    for (std::size_t t = 0; t < 18; t += 3) {
        bool above = false, below = false;
        for (std::size_t i = t; i < t + 3; ++i) {
            const float y = mesh.Vertices()[i].position.y;
            // Vertices within 0.001 of the line count as lying on it, so rounding cannot put a
            // triangle on both sides.
            above |= y > 1e-3f;
            below |= y < -1e-3f;
            if (std::fabs(y) < 1e-3f) {
                EXPECT_EQ(mesh.Vertices()[i].color, C32(kGreen));
            }
        }
        EXPECT_FALSE(above && below) << "triangle " << t / 3;
    }

    // At 90 degrees the gradient runs from left to right; two stops at one place make a hard edge.
    effect->Data._angle = 90;
    effect->Data._points = {{0, kRed}, {0.5f, kRed}, {0.5f, kBlue}, {1, kBlue}};
    effect->SetDirty();
    for (const auto& v : Mesh().Vertices()) {
        // On the seam itself both colours occur, one for each side, so vertices near x = 0 are
        // left out.
        if (std::fabs(v.position.x) < 1) continue;
        EXPECT_EQ(v.color, C32(v.position.x < 0 ? kRed : kBlue)) << v.position.x;
    }
}

TEST_F(GradientTest, AThemedLinearStopWhoseKeyIsMissingIsATransparentStopAtZero) {
    Testing::KitTheme theme{{{"top", {0, 0, 1, 1}}}, {}};
    auto asset = std::make_shared<QuillThemedLinearGradientDataAsset>();
    // Both stops are given position 1. The one with the missing key is moved to 0 and turned
    // transparent, so the lower edge is clear and the upper one blue; the band gradients keep such
    // a stop's position instead.
    asset->Data._points = {{1, "missing"}, {1, "top"}};
    object->SetActive(false);
    auto effect = object->AddComponent<QuillThemedLinearGradientAssetBased>();
    effect->_asset = asset;
    object->SetActive(true);
    for (const auto& v : Mesh().Vertices())
        EXPECT_EQ(v.color, v.position.y < 0 ? (Color32{0, 0, 0, 0}) : C32(kBlue)) << v.position.y;
}

}  // namespace
}  // namespace Quillfern::UI::Elements
