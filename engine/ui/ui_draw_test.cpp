/*
 * Draws small canvases through FrameRenderer and compares single pixels with values worked out
 * from the layout. A test builds objects under the fixture's canvas, calls Draw, then reads
 * colours with At, which needs the capture Draw leaves in `shot`. Boxes are placed by a centre
 * relative to their parent and a size, so their edges are known to the pixel and the samples lie
 * just inside or outside them.
 */
#include "engine/ui/ui_draw_submitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/gradient.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"

namespace Engine::UI {
namespace {

using Testing::UiFixture;

// Draws the canvases of a 400 x 300 screen and reads pixels (y up).
class UiDrawTest : public ::testing::Test, protected UiFixture {
protected:
    FrameRenderer renderer;
    std::shared_ptr<Texture> shot;

    void SetUp() override { AttachCanvases(renderer); }
    void Draw(const std::string& name) {
        Step();
        renderer.BuildFrame(400, 300);
        shot = renderer.Capture();
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Testing::SaveScreenshot(*shot, name, error)) << error;
    }
    // Canvas-centred coordinates.
    Color32 At(float x, float y) const {
        // Moves the origin from the centre to the corner and flips y, since row 0 is the top of
        // the capture: (0, 0) reads column 200, row 149. Whole x from -200 to 199 and y from -150
        // to 149 stay in the image.
        return shot->GetPixel(static_cast<int>(200 + x), static_cast<int>(300 - 1 - (150 + y)));
    }
    std::shared_ptr<Image> Box(const std::string& name, GameObject& parent, Vector2 center, Vector2 size, Color c) {
        auto o = MakeTarget<Image>(name, parent, center, size);
        auto image = o->GetComponent<Image>();
        image->SetColor(c);
        return image;
    }
};

TEST_F(UiDrawTest, DrawOrderGroupAlphaAndRectClip) {
    auto back = Box("back", *canvasObject, {0, 0}, {200, 200}, {1, 1, 1, 1});
    // Covers x 0 to 100, so x = 80 has both boxes and x = -80 only the white one.
    auto front = Box("front", *canvasObject, {50, 0}, {100, 100}, {0, 0, 1, 1});
    auto fadedObject = MakeRect("faded", *canvasObject, {-60, 60}, {40, 40});
    // The alpha sits on the parent and has to reach the opaque red child: over white, green
    // becomes 255 * 0.5 = 127.5, hence the tolerance of 1 below.
    fadedObject->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Box("fadedChild", *fadedObject, {0, 0}, {40, 40}, {1, 0, 0, 1});
    auto clipObject = MakeRect("clip", *canvasObject, {-60, -60}, {40, 40});
    clipObject->AddComponent<RectMask2D>();
    // On the canvas the child spans x -60 to -20 and the clip -80 to -40, so -50 is green while
    // -30 shows the white box behind.
    Box("clipped", *clipObject, {20, 0}, {40, 40}, {0, 1, 0, 1});  // half outside the clip
    Draw("ui-draw-order");
    EXPECT_EQ(At(80, 0), (Color32{0, 0, 255, 255})) << "the later sibling on top";
    EXPECT_EQ(At(-80, 0), (Color32{255, 255, 255, 255}));
    const Color32 half = At(-60, 60);  // red at half alpha over white
    EXPECT_EQ(half.r, 255);
    EXPECT_NEAR(half.g, 128, 1);
    EXPECT_EQ(At(-50, -60), (Color32{0, 255, 0, 255})) << "inside the clip";
    EXPECT_EQ(At(-30, -60), (Color32{255, 255, 255, 255})) << "cut at the clip's right edge";
}

// A window mirrored for a right-to-left language (x scale -1) puts a text's box on the other side; the text
// is drawn inside that box and reads the right way, as a text mirrored back on itself is.
TEST_F(UiDrawTest, ATextUnderAMirroredParentDrawsInsideItsMirroredBox) {
    Box("page", *canvasObject, {0, 0}, {400, 300}, {1, 1, 1, 1});
    // With 1 the label is mirrored once, by its parent; with -1 it is mirrored back. Both must
    // fill the same box.
    for (const float own : {1.0f, -1.0f}) {
        SCOPED_TRACE(own);
        auto mirrored = MakeRect("mirrored", *canvasObject, {0, 0}, {400, 300});
        mirrored->GetTransform().SetLocalScale({-1, 1, 1});
        // Spans x -160 to -40 under the parent; negating x gives 40 to 160, the range counted as
        // inside below.
        auto label = MakeTarget<Text>("label", *mirrored, {-100, 0}, {120, 40});
        label->GetTransform().SetLocalScale({own, 1, 1});
        auto* text = label->GetComponent<Text>().get();
        auto settings = text->Settings();
        settings.fontSize = 24;
        settings.horizontal = HorizontalAlignment::Center;
        settings.vertical = VerticalAlignment::Middle;
        text->SetSettings(settings);
        text->SetColor({0, 0, 0, 1});
        text->SetText("MMM");
        Draw(own > 0 ? "ui-text-mirrored" : "ui-text-mirrored-back");
        int inside = 0, outside = 0;
        for (int x = -200; x < 200; x += 2)
            for (int y = -20; y < 20; y += 2)
                if (At(x, y).r < 128) ++(x >= 40 && x < 160 ? inside : outside);
        EXPECT_GT(inside, 10) << "the text shows in its box, on the mirrored side";
        EXPECT_EQ(outside, 0) << "no glyph outside the box";
        // Without this the second pass would also count the first label's pixels.
        Engine::DestroyImmediate(*mirrored);
    }
}

TEST_F(UiDrawTest, GradientBlendsAcrossTheRect) {
    auto box = Box("sky", *canvasObject, {0, 0}, {100, 100}, {1, 1, 1, 1});
    auto gradient = box->GetGameObject().AddComponent<Gradient>();
    gradient->from = {0, 0, 0, 1};
    gradient->to = {1, 1, 1, 1};
    Draw("ui-gradient");
    // The box runs from y -50 to 50, so -45 is about 5% of the way up (red near 13) and 45 about
    // 95% (near 242).
    EXPECT_LT(At(0, -45).r, 20) << "dark at the bottom";
    EXPECT_GT(At(0, 45).r, 235) << "light at the top";
    EXPECT_NEAR(At(0, 0).r, 128, 3);
}

TEST_F(UiDrawTest, SpriteMaskCutsChildrenToItsShape) {
    // A 32 x 32 disc sprite as the mask graphic.
    auto disc = Texture::Create(32, 32, "disc");
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 16, dy = static_cast<float>(y) + 0.5f - 16;
            disc->SetPixel(x, y, dx * dx + dy * dy <= 256 ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 0});
        }
    }
    auto maskImage = Box("mask", *canvasObject, {0, 0}, {160, 160}, {1, 1, 1, 1});
    maskImage->SetSprite(Sprite::FromTexture(disc));
    auto mask = maskImage->GetGameObject().AddComponent<Mask>();
    // With the mask's own white image hidden, a sample outside the disc shows the background
    // instead of white.
    mask->showMaskGraphic = false;
    Box("content", maskImage->GetGameObject(), {0, 0}, {160, 160}, {1, 0.5f, 0, 1});
    Draw("ui-sprite-mask");
    EXPECT_EQ(At(0, 0), (Color32{255, 128, 0, 255})) << "inside the disc";
    // The disc's radius of 16 scales by 160 / 32 = 5 to 80: (70, 70) is about 99 from the centre,
    // so outside, and (-75, 0) is inside.
    EXPECT_EQ(At(70, 70), TableColor) << "a corner of the square is outside the disc";
    EXPECT_EQ(At(-75, 0), (Color32{255, 128, 0, 255}));
}

TEST_F(UiDrawTest, SlicedAndFilledImages) {
    // A 12 x 12 frame sprite: a 4-pixel dark border around a light centre.
    auto frame = Texture::Create(12, 12, "frame");
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool border = x < 4 || y < 4 || x >= 8 || y >= 8;
            frame->SetPixel(x, y, border ? Color32{40, 40, 40, 255} : Color32{220, 220, 220, 255});
        }
    }
    frame->SetFilter(FilterMode::Point);
    auto sliced = Box("sliced", *canvasObject, {-100, 0}, {120, 80}, {1, 1, 1, 1});
    sliced->SetSprite(Sprite::Create(frame, {0, 0, 12, 12}, {0.5f, 0.5f}, 100, {4, 4, 4, 4}, "frame"));
    sliced->SetType(Image::Type::Sliced);
    auto filled = Box("filled", *canvasObject, {100, 0}, {100, 100}, {0, 0.6f, 0, 1});
    filled->SetType(Image::Type::Filled);
    filled->SetFillMethod(Image::FillMethod::Radial360);
    filled->fillOrigin = 2;        // from the top
    filled->SetFillAmount(0.25f);  // clockwise: the top-right quarter
    Draw("ui-sliced-filled");
    // Borders keep 4 px; the centre stretches.
    EXPECT_EQ(At(-158, 0), (Color32{40, 40, 40, 255}));
    // The box starts at x -160, so a 4-pixel border ends at -156. Plain stretching would widen it
    // to 4 * 120 / 12 = 40 pixels and make this point dark.
    EXPECT_EQ(At(-155, 0), (Color32{220, 220, 220, 255}));
    EXPECT_EQ(At(-100, 37), (Color32{40, 40, 40, 255}));
    EXPECT_EQ(At(-100, 30), (Color32{220, 220, 220, 255}));
    // The box is centred on (100, 0), so the three samples fall in three different quarters.
    EXPECT_EQ(At(130, 30), (Color32{0, 153, 0, 255})) << "top-right quarter filled";
    EXPECT_EQ(At(70, 30), TableColor) << "top-left not";
    EXPECT_EQ(At(130, -30), TableColor) << "bottom-right not";
}

}  // namespace
}  // namespace Engine::UI
