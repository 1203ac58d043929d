/*
 * Checks the ellipse mesh, the list of theme key names and the popover's layout by calling their
 * methods directly and reading back the numbers. The mesh tests share a fixture with a
 * black-to-white gradient, while the other tests set up what they need themselves. Expected values
 * follow from simple sizes, such as a square of 100 with its centre at 50.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/frame_pump.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/dailychallenge/ui/visuals/daily_challenge_circle_mesh_effect.h"
#include "sdk/dailychallenge/ui/visuals/daily_challenge_popover_layout_controller.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_colors.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::UI::VertexHelper;

// Gives each mesh test a fresh effect, so a changed VerticalMaximum does not carry over to the
// next. The pump is declared first and therefore outlives the effect.
class CircleMeshTest : public ::testing::Test {
protected:
    CircleMeshTest() {
        // From black to white, a red channel reads directly as the height share: 0 at the bottom,
        // 1 at the top.
        effect.BottomColor = {0, 0, 0, 1};
        effect.TopColor = {1, 1, 1, 1};
    }
    Engine::FramePump pump;
    DailyChallengeCircleMeshEffect effect;
};

TEST_F(CircleMeshTest, ASquareGivesACircleOfStripsFromTheRightEndWithTheGradientByHeight) {
    VertexHelper mesh;
    effect.CreateLinearGradient(mesh, 72, {0, 0, 100, 100});
    ASSERT_EQ(mesh.CurrentVertCount(), 72U);
    // 72 vertices make 36 pairs; the 35 gaps between them each take two triangles of three
    // indices.
    EXPECT_EQ(mesh.CurrentIndexCount(), 35U * 6);
    // The first pair sits at the right end, at the centre height, halfway in colour.
    const auto first = mesh.PopulateUIVertex(0);
    EXPECT_NEAR(first.position.x, 100, 1e-3);
    EXPECT_NEAR(first.position.y, 50, 1e-3);
    EXPECT_NEAR(first.color.r, 128, 1);
    // At 90 degrees the strip spans the full height from the bottom colour to the top colour.
    const auto top = mesh.PopulateUIVertex(36), bottom = mesh.PopulateUIVertex(37);
    // Vertices 36 and 37 belong to step k = 18, and 18 * 360 / 72 is 90 degrees.
    EXPECT_NEAR(top.position.x, 50, 1e-3);
    EXPECT_NEAR(top.position.y, 100, 1e-3);
    EXPECT_NEAR(bottom.position.y, 0, 1e-3);
    EXPECT_EQ(top.color.r, 255);
    EXPECT_EQ(bottom.color.r, 0);
    // Every vertex lies on the circle of radius 50; the last pair stops short of 180 degrees.
    for (std::size_t i = 0; i < 72; ++i) {
        const auto p = mesh.PopulateUIVertex(i).position;
        EXPECT_NEAR(std::hypot(p.x - 50, p.y - 50), 50, 1e-3) << i;
    }
    // Vertex 70 is the top one of the last step, k = 35, at 35 * 5 = 175 degrees.
    EXPECT_NEAR(mesh.PopulateUIVertex(70).position.x, 50 + 50 * std::cos(175 * M_PI / 180), 1e-3);
    // The quad of the second strip: previous top, previous bottom, current bottom, current top.
    const std::vector<std::uint32_t> quad(mesh.Indices().begin(), mesh.Indices().begin() + 6);
    EXPECT_EQ(quad, (std::vector<std::uint32_t>{0, 1, 3, 3, 2, 0}));
}

TEST_F(CircleMeshTest, CutOffWideRectanglesAndCountsThatAreNoMultipleOfFour) {
    VertexHelper mesh;
    // A single marker vertex shows whether the mesh was cleared.
    mesh.AddVert({1, 2, 0}, {}, {});
    // 70 % 4 is 2, so the call returns before it touches the mesh.
    effect.CreateLinearGradient(mesh, 70, {0, 0, 100, 100});
    EXPECT_EQ(mesh.CurrentVertCount(), 1U) << "the graphic keeps its own mesh";

    effect.VerticalMaximum = 0.5f;
    effect.CreateLinearGradient(mesh, 72, {0, 0, 100, 100});
    // Vertex 36 would be at height 100; the cut at half the height brings it down to 50.
    const auto flattened = mesh.PopulateUIVertex(36);
    EXPECT_NEAR(flattened.position.y, 50, 1e-3);
    EXPECT_EQ(flattened.color.r, 255) << "the colour of its height before the cut";

    effect.VerticalMaximum = 1;
    // The rectangle is centred on the origin and twice as wide as high, so the two radii, 100 and
    // 50, can be told apart.
    effect.CreateLinearGradient(mesh, 72, {-100, -50, 200, 100});
    EXPECT_NEAR(mesh.PopulateUIVertex(0).position.x, 100, 1e-3);
    EXPECT_NEAR(mesh.PopulateUIVertex(36).position.y, 50, 1e-3);

    // Zero passes the multiple-of-4 check, so the mesh is cleared and the loop adds nothing.
    effect.CreateLinearGradient(mesh, 0, {0, 0, 100, 100});
    EXPECT_EQ(mesh.CurrentVertCount(), 0U);
}

TEST_F(CircleMeshTest, TheGradientColourIsClampedToTheTwoEnds) {
    struct Case {
        float t, red;
    };
    // One value below the range, one inside it and one above; only the middle one is really mixed.
    for (const auto& c : {Case{-1, 0}, Case{0.25f, 0.25f}, Case{2, 1}}) {
        SCOPED_TRACE(std::to_string(c.t));
        EXPECT_FLOAT_EQ(effect.GetColor(c.t).r, c.red);
    }
}

TEST(DailyThemedGradientTest, TheKeyOptionsAreTheCommonColoursThenTheModulesKeys) {
    const auto options = DailyThemedGradient::GetOptions();
    // Stops the test here on a short list, since the unsigned subtraction below would wrap around.
    // The strict comparison also requires at least one common colour before the module's 107 keys.
    ASSERT_GT(options.size(), 107U);
    EXPECT_EQ(options.front(), "None");
    // Counts back from the end, so adding or removing a module key moves this position and the
    // number must follow.
    EXPECT_EQ(options[options.size() - 107], "button_default");
    EXPECT_EQ(options.back(), "calendar_cup_back_sprite4");
}

}  // namespace
}  // namespace Quillfern::DailyChallenge

namespace Quillfern::DailyChallenge {
namespace {

// The layout is a plain local object, so UpdateLayout is called by hand. Its Localization stays
// null and that step is skipped.
TEST(DailyChallengePopoverLayoutTest, TheBubbleIsAsHighAsItsTextAtTheWidthLessThePadding) {
    Engine::FramePump pump;
    auto bubble = Engine::UI::RectTransform::Create("Bubble");
    auto& content = static_cast<Engine::UI::RectTransform&>(bubble->GetTransform());
    content.SetSizeDelta({300, 40});
    auto label = Engine::UI::RectTransform::Create("Text", &bubble->GetTransform());
    auto text = label->AddComponent<Engine::UI::Text>();
    auto settings = text->Settings();
    settings.fontSize = 20;
    text->SetSettings(settings);
    text->SetText("A day of the month that waits for its deal: play it to fill the ring and earn its star.");
    DailyChallengePopoverLayoutController layout;
    layout.Content = &content;
    layout.Text = text;
    layout.UpdateLayout();
    const auto& textRect = static_cast<Engine::UI::RectTransform&>(label->GetTransform());
    // 300 less the default side padding of 16 on both sides.
    EXPECT_FLOAT_EQ(textRect.GetRect().width, 268);
    const float h = textRect.GetRect().height;
    EXPECT_GT(h, 40) << "wrapped onto several lines";
    EXPECT_FLOAT_EQ(content.SizeDelta().y, h + 16);
    // The x of 300 set above becomes 0, as the layout leaves the width to the anchors; it read the
    // old width before that.
    EXPECT_FLOAT_EQ(content.SizeDelta().x, 0);
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
