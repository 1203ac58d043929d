/*
 * Tests the preview bubble on a real canvas with a served event whose package holds one picture.
 * SetUp builds the area and the bubble by hand, and each test then drives the controller as a
 * screen would: SetData, ChangeView, fades and OnScreenHide. The checks cover placement, the
 * pending target, a fade that interrupts another, and how long pictures are kept. Time moves only
 * when a test steps it, so half-finished fades can be examined.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "sdk/liveops/ui/popups/testing/live_ops_ui_fixture.h"
#include "sdk/liveops/ui/preview/live_ops_in_pack_preview_controller.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace LiveOps {
namespace {

namespace Templates = Quillfern::UI::Templates;

// The bubble over an area of 300 x 400 on the live-ops canvas, with the
// event's levels package holding a picture for level "A" only.
class LevelPreviewTest : public Testing::LiveOpsUiFixture {
protected:
    void SetUp() override {
        LiveOpsUiFixture::SetUp();
        UseProfile("phone-portrait");
        Serve(LiveOpsEventType::postcard, {});
        // One flat colour, so a pixel sampled from the middle of the picture has a known value at
        // whatever size it is drawn.
        auto picture = Engine::Texture::Create(8, 8);
        picture->Fill({40, 160, 90, 255});
        Quillfern::QFR::QfrPackageWriter writer;
        writer.AddResource(
            "LiveOpsSequence",
            Bytes(
                R"({"Levels":[{"S":0,"D":1,"Id":"A"},{"S":0,"D":2,"Id":"B"}],"Rewards":[{"type":"hint","level":1,"value":2}]})"));
        // The name has to match PreviewFolder, a slash and the level id, which is how the
        // controller asks for it.
        writer.AddResource("preview/A", picture->EncodePng());
        LiveOps.SetPackageFile(Url("l"), Text(writer.Build(Quillfern::QFR::QFRDataType::TYPE_UNCOMPRESSED).Value()));
        // The package must be in place before the event starts.
        ASSERT_TRUE(StartEvent());

        Area = Templates::Centered(*WindowsRoot, "Area", {300, 400});
        Templates::Paint(*Area, {0.9f, 0.9f, 0.8f, 1});
        auto bubble = Templates::Centered(*WindowsRoot, "Bubble", {120, 80});
        Templates::Rect(*bubble).SetPivot({0.5f, 0});  // stands on the target's top edge
        Templates::Paint(*bubble, {1, 1, 1, 1});
        bubble->AddComponent<Engine::UI::CanvasGroup>();
        bubble->AddComponent<Engine::UI::Button>();
        Templates::Paint(*Templates::Child(*bubble, "Arrow", {0.5f, 0}, {0.5f, 0}, {20, 10}, {0, -5}), {1, 1, 1, 1});
        Templates::Child(*bubble, "Picture", {0, 0}, {1, 1}, {-8, -8})->AddComponent<Engine::UI::Image>();
        // Added after the arrow, picture, canvas group and button, because the controller looks
        // for its parts only once.
        Preview = bubble->AddComponent<LiveOpsInPackPreviewController>().get();
        Preview->Initialize();
    }
    // A 40 x 40 cell in the area, `at` being its offset from the area's centre.
    Engine::UI::RectTransform& Target(const std::string& name, Engine::Vector2 at) {
        auto cell = Templates::Centered(*Area, name, {40, 40}, at);
        Templates::Paint(*cell, {0.3f, 0.3f, 0.8f, 1});
        return Templates::Rect(*cell);
    }
    LiveOpsLevel* Level(const std::string& id) { return Controller->GetLevel(id); }
    // The alpha really drawn, unlike IsShown, which reports the one a fade is heading for.
    float Alpha() const { return Preview->Group()->alpha; }

    std::shared_ptr<Engine::GameObject> Area;
    LiveOpsInPackPreviewController* Preview = nullptr;
};

TEST_F(LevelPreviewTest, TheBubbleStaysInsideItsAreaAndItsArrowPointsAtTheTarget) {
    struct Case {
        const char* name;
        Engine::Vector2 at;
        bool isNew;
        float expectedX;
        float expectedY;
    };
    // Half widths: bubble 60, area 150; half target height 20.
    for (const auto& c : {Case{"left edge", {-140, 0}, true, -90, 24}, Case{"right edge", {130, 50}, false, 90, 72},
                          Case{"inside", {0, -100}, true, 0, -76}}) {
        // Heights are the target's y + 20 + the gap: 0 + 20 + 4 = 24 for a new level, 50 + 20 + 2
        // = 72 for one with progress, -100 + 20 + 4 = -76. On the right, 130 + 60 = 190 passes
        // 150, so x is 150 - 60 = 90.
        SCOPED_TRACE(c.name);
        auto& target = Target(c.name, c.at);
        // The same cell serves as the level's view and as the rectangle the bubble attaches to.
        Preview->SetData(Level("A"), &Templates::Rect(*Area), &target, &target, 1, c.isNew);
        Preview->ChangeView(false);
        ASSERT_EQ(Preview->PreviewRt()->Parent(), &Area->GetTransform()) << "placed under its area";
        EXPECT_NEAR(Preview->PreviewRt()->AnchoredPosition().x, c.expectedX, 0.01f);
        EXPECT_NEAR(Preview->PreviewRt()->AnchoredPosition().y, c.expectedY, 0.01f);
        // Holds for the pushed bubbles too: in the left case the bubble's centre is at -90 and the
        // arrow at -140, still within the bubble's half width.
        EXPECT_NEAR(Preview->ArrowRt()->Position().x, target.Position().x, 0.01f);
        // Forgets the target and releases the picture, so the next case starts with an empty
        // bubble.
        Preview->OnScreenHide();
    }
}

TEST_F(LevelPreviewTest, APendingTargetHoldsBackShowingUntilTheViewChanges) {
    auto& target = Target("Cell", {0, 0});
    Preview->SetData(Level("A"), &Templates::Rect(*Area), &target, &target, 1, true);
    bool shown = false;
    // Returns before touching the alpha or the callback, because SetData has just marked a target
    // as pending.
    Preview->ShowAnimation(false, [&] { shown = true; });
    EXPECT_FALSE(shown);
    EXPECT_FALSE(Preview->IsShown());
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // Level reads the current target, which stays unset until the view changes.
    EXPECT_EQ(Preview->Level(), nullptr);

    Preview->ChangeView(true, [&] { shown = true; });
    // Covers both fades of the animated switch: 0.2 s out and 0.33 s in, 0.53 s together.
    Pump.StepFor(0.6);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Preview->Level(), Level("A"));
    EXPECT_EQ(Preview->Stage(), 0);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_TRUE(Preview->Group()->interactable && Preview->Group()->blocksRaycasts);
}

TEST_F(LevelPreviewTest, HidingDuringTheShowingFadeCompletesItFirstAndLeavesNoInput) {
    auto& target = Target("Cell", {0, 0});
    Preview->SetData(Level("A"), &Templates::Rect(*Area), &target, &target, 1, true);
    Preview->ChangeView(false);
    // Brings the alpha back to 0 so that the showing fade below has its full way to go; ChangeView
    // has already cleared the pending mark.
    Preview->HideAnimation(false);
    int showDone = 0;
    Preview->ShowAnimation(true, [&] { ++showDone; });
    // Few enough frames to stop inside the 0.33 s fade.
    Frames(3);
    ASSERT_GT(Alpha(), 0);
    ASSERT_LT(Alpha(), 1);
    EXPECT_FALSE(Preview->Group()->interactable) << "no input while fading";

    Preview->HideAnimation(true);
    EXPECT_EQ(showDone, 1) << "the showing fade was completed";
    // False at once, although the hiding fade has only begun.
    EXPECT_FALSE(Preview->IsShown());
    Frames(2);
    // Completing the showing fade first set the alpha to 1, so the hide does not start from the
    // halfway value seen above.
    EXPECT_LT(Alpha(), 1) << "the hide fades from full alpha";
    EXPECT_GT(Alpha(), 0);
    // Longer than the 0.2 s the hide takes.
    Pump.StepFor(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FALSE(Preview->Group()->interactable);
    EXPECT_FALSE(Preview->Group()->blocksRaycasts);
}

TEST_F(LevelPreviewTest, PicturesComeFromTheLevelsPackageAreKeptOnceAndReleasedOnHide) {
    auto& a = Target("A", {-60, 0});
    auto& b = Target("B", {60, 0});
    auto* picture = Preview->PreviewImage();
    // The second round shows B after A, which proves that A's picture is taken off, and then asks
    // for A again, which must not add a second entry.
    for (int round = 0; round < 2; ++round) {
        Preview->SetData(Level("B"), &Templates::Rect(*Area), &b, &b, 1, true);
        Preview->ChangeView(false);
        EXPECT_FALSE(picture->Sprite()) << "level B has no picture";
        Preview->SetData(Level("A"), &Templates::Rect(*Area), &a, &a, 1, true);
        Preview->ChangeView(false);
        ASSERT_TRUE(picture->Sprite());
    }
    // Two showings of A give one entry, and B adds none because its sprite is null.
    EXPECT_EQ(Preview->PreviewSprites().size(), 1u);
    Preview->ShowAnimation(false);
    // Lets the placements delayed by one and two frames run before the picture is taken.
    Frames(2);
    const auto shot = Shot("liveops_level_preview_phone");
    ASSERT_TRUE(shot);
    const auto c = static_cast<Engine::UI::RectTransform&>(picture->GetTransform()).GetWorldCorners();
    // Samples midway between two opposite corners, the picture's centre, and expects the fill
    // colour scaled to 0..1.
    Quillfern::UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(),
                                        {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2},
                                        {40 / 255.f, 160 / 255.f, 90 / 255.f, 1}, "the level's picture in the bubble");

    Preview->OnScreenHide();
    EXPECT_TRUE(Preview->PreviewSprites().empty());
    EXPECT_FALSE(picture->Sprite());
    EXPECT_EQ(Preview->Level(), nullptr);
}

}  // namespace
}  // namespace LiveOps
