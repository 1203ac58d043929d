/*
 * Checks the fitting arithmetic through static functions, with no scene needed, and the frame-rate
 * view on an object with a fake text field. The fake is found through the ITextTarget interface
 * and records what the view sets.
 */
#include "game/core/screen_fitting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"

namespace Quillfern::Utils {
namespace {

TEST(ScreenFittingTest, CameraSizeFollowsTheAspectWhateverTheOrientation) {
    // 2400 / 1080 = 2.222 against 1334 / 750 = 1.779 is a ratio of 1.249, and 5 / 1.249 = 4.002.
    EXPECT_NEAR(CameraOrthoSizeFitter::FittedSize(5, 2400, 1080, {1334, 750}), 4.002f, 0.001f);
    EXPECT_FLOAT_EQ(CameraOrthoSizeFitter::FittedSize(5, 1080, 2400, {1334, 750}),
                    CameraOrthoSizeFitter::FittedSize(5, 2400, 1080, {1334, 750}));
    EXPECT_FLOAT_EQ(CameraOrthoSizeFitter::FittedSize(5, 1334, 750, {1334, 750}), 5);
}

TEST(ScreenFittingTest, DragThresholdRoundsHalfToEven) {
    struct Case {
        float dpi;
        int threshold;
    };
    // The products are 12.6, 13.5, 10.5, 7.5 and 0; the three halves go to their even neighbours
    // 14, 10 and 8.
    const std::vector<Case> cases = {{420, 13}, {450, 14}, {350, 10}, {250, 8}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(DragCorrector::Threshold(c.dpi, 3, 100), c.threshold);
    }
}

class FakeText final : public Engine::Component, public ITextTarget {
public:
    void SetText(const std::string& text) override { Text = text; }
    void SetTextEnabled(bool enabled) override { Enabled = enabled; }
    std::string Text;
    bool Enabled = true;
};

TEST(ScreenFittingTest, FpsViewStartsSwitchedOffAndShowsTheAverageOfTenFrames) {
    Engine::FramePump pump;
    auto object = Engine::GameObject::Create("fps");
    auto text = object->AddComponent<FakeText>();
    // The text has to be on the object first, because the view looks for it in Awake.
    auto view = object->AddComponent<GuiFpsView>();
    EXPECT_FALSE(view->Enabled());
    EXPECT_FALSE(text->Enabled);
    // The view is disabled, so the frames are fed in by hand: 10 / 0.2 = 50.
    for (int i = 0; i < 10; ++i) view->AddFrame(0.02f);
    EXPECT_EQ(text->Text, "50.00");
    EXPECT_EQ(view->Count, 0);
    EXPECT_EQ(view->Sum, 0);
}

}  // namespace
}  // namespace Quillfern::Utils
