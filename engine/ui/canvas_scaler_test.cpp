/*
 * Checks the scale formulas as plain numbers, then a root canvas whose scaler is driven by frames.
 * The first test runs ComputeScaleFactor over a table and needs no scene. The second changes the
 * global Screen, steps the pump so that scaler and canvas take up the new size, and sets a named
 * profile at the end.
 */
#include "engine/ui/canvas_scaler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace Engine::UI {
namespace {

TEST(CanvasScalerTest, ScaleFactorFormulas) {
    struct Case {
        const char* name;
        ScaleMode mode;
        ScreenMatchMode match;
        float matchValue;
        Vector2 screen;
        float dpi;
        float expected;
    };
    // Reference 375 x 667 (the phone portrait reference).
    const Case cases[] = {
        {"width match 0", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {750, 1000}, 0, 2.0f},
        {"height match 1",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         1,
         {750, 1000},
         0,
         1000 / 667.0f},
        // 2^((log2 2 + log2 1.49925) / 2) = sqrt(2 * 1.49925)
        {"match 0.5",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         {750, 1000},
         0,
         std::sqrt(2.0f * 1000 / 667.0f)},
        {"expand takes the smaller",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::Expand,
         0,
         {750, 1000},
         0,
         1000 / 667.0f},
        {"shrink takes the larger", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {750, 1000}, 0, 2.0f},
        {"same as reference", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {375, 667}, 0, 1.0f},
        {"constant pixel size", ScaleMode::ConstantPixelSize, ScreenMatchMode::Expand, 0, {750, 1000}, 0, 1.5f},
        {"physical at 320 dpi", ScaleMode::ConstantPhysicalSize, ScreenMatchMode::Expand, 0, {750, 1000}, 320, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fields not set below keep their defaults; the physical case relies on physicalUnitDpi
        // being 160, since 320 / 160 = 2.
        ScalerSettings s;
        s.uiScaleMode = c.mode;
        s.referenceResolution = {375, 667};
        s.screenMatchMode = c.match;
        s.matchWidthOrHeight = c.matchValue;
        // Set in every case though only ConstantPixelSize returns it, so the other rows also show
        // that their modes ignore it.
        s.scaleFactor = 1.5f;
        EXPECT_NEAR(ComputeScaleFactor(s, c.screen, c.dpi), c.expected, 1e-4);
    }
}

TEST(CanvasScalerTest, RootCanvasCoversTheScreenAtItsScale) {
    FramePump pump;
    DeviceProfile profile = Screen::Profile();
    profile.width = 750;
    profile.height = 1334;
    Screen::SetProfile(profile);
    auto root = RectTransform::Create("Canvas");
    auto canvas = root->AddComponent<Canvas>();
    auto scaler = root->AddComponent<CanvasScaler>();
    scaler->settings.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->settings.referenceResolution = {375, 667};
    scaler->settings.screenMatchMode = ScreenMatchMode::Expand;
    pump.Step();
    auto& rt = canvas->Rect();
    // Both ratios are 2 (750 / 375 and 1334 / 667), so the rect has exactly the reference size.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    EXPECT_FLOAT_EQ(rt.Size().x, 375);
    EXPECT_FLOAT_EQ(rt.Size().y, 667);
    const auto corners = rt.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[2].y, 1334, 1e-3);
    Screen::SetSize(1334, 750);  // turned to landscape
    pump.Step();
    // Now the ratios differ: 1334 / 375 is about 3.56 and 750 / 667 about 1.12. Expand takes the
    // smaller, which leaves the rect about 1186 units wide, more than the reference's 375.
    EXPECT_NEAR(canvas->ScaleFactor(), 750 / 667.0f, 1e-5);
    EXPECT_NEAR(rt.Size().x, 1334 / (750 / 667.0f), 1e-2);
    // Screen is shared by the whole process, so the size set here would otherwise reach later
    // tests. The checks above are EXPECTs, which do not return early, so this line runs even after
    // one fails.
    Screen::SetProfile(*FindDeviceProfile("phone-portrait"));
}

}  // namespace
}  // namespace Engine::UI
