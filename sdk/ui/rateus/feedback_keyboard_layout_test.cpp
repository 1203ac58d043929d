#include "sdk/ui/rateus/feedback_keyboard_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillfern::RateUs {
namespace {

// A host that records what the popup is told, with a popup 300 high (200 once sized for a smaller area).
struct Recorder {
    std::vector<std::pair<float, bool>> moves;
    std::vector<float> sizedFor;
    int resets = 0;
    float height = 300;
    FeedbackKeyboardLayout::Host host{[this](const Engine::Rect& area) {
                                          sizedFor.push_back(area.height);
                                          height = 200;
                                      },
                                      [this] { return height; },
                                      [this](float target, bool animate) { moves.emplace_back(target, animate); },
                                      [this](bool) {
                                          ++resets;
                                          height = 300;
                                      }};
};

const Engine::Rect Full{0, 0, 400, 800};
const Engine::Rect AboveKeyboard{0, 350, 400, 450};

TEST(FeedbackKeyboardLayoutTest, OnAPhoneWhoseSafeAreaShrinksThePopupSitsAboveTheKeyboard) {
    FeedbackKeyboardLayout layout;
    Recorder r;
    layout.Start(Full);
    layout.Frame(false, false, Full, r.host);
    EXPECT_TRUE(r.moves.empty());
    layout.Frame(true, false, AboveKeyboard, r.host);
    ASSERT_EQ(r.moves.size(), 1u);
    EXPECT_EQ(r.sizedFor, std::vector<float>{450});
    // Its bottom 16 above the area's bottom: 350 + 200 / 2 + 16.
    EXPECT_FLOAT_EQ(r.moves[0].first, 466);
    EXPECT_TRUE(r.moves[0].second);

    // The keyboard goes: held back for two more frames, then the start-up area resets the layout once.
    for (int frame = 0; frame < 2; ++frame) {
        layout.Frame(false, false, Full, r.host);
        EXPECT_TRUE(layout.Suppressed());
        EXPECT_EQ(r.resets, 0);
    }
    layout.Frame(false, false, Full, r.host);
    EXPECT_FALSE(layout.Suppressed());
    EXPECT_EQ(r.resets, 1);
    layout.Frame(false, false, Full, r.host);
    EXPECT_EQ(r.resets, 1);
}

TEST(FeedbackKeyboardLayoutTest, OnATabletTheLayoutWaitsFifteenFramesThenTakesTheLastAreaOnce) {
    FeedbackKeyboardLayout layout;
    Recorder r;
    layout.Start(Full);
    layout.Frame(false, true, Full, r.host);
    for (int frame = 0; frame < 15; ++frame) {
        SCOPED_TRACE(frame);
        const Engine::Rect area{0, 300.0f + static_cast<float>(frame), 400, 500.0f - static_cast<float>(frame)};
        layout.Frame(true, true, area, r.host);
        EXPECT_TRUE(r.moves.empty());
    }
    // The 16th frame ends the wait: the area of the frame before is applied, centred on a tablet.
    layout.Frame(true, true, {0, 314, 400, 486}, r.host);
    ASSERT_EQ(r.moves.size(), 1u);
    EXPECT_EQ(r.sizedFor, std::vector<float>{486});
    EXPECT_FLOAT_EQ(r.moves[0].first, 314 + 486 / 2.0f);
}

TEST(FeedbackKeyboardLayoutTest, AKeyboardOverTheScreenMovesThePopupUnderTheTop) {
    FeedbackKeyboardLayout layout;
    Recorder r;
    layout.Start(Full);
    layout.Frame(false, false, Full, r.host);
    layout.Frame(true, false, Full, r.host);  // the safe area keeps its height
    ASSERT_EQ(r.moves.size(), 1u);
    EXPECT_FLOAT_EQ(r.moves[0].first, 800 - 150 - 16);
}

TEST(FeedbackKeyboardLayoutTest, AfterAnOrientationChangeNothingMovesUntilTheKeyboardCloses) {
    FeedbackKeyboardLayout layout;
    Recorder r;
    layout.Start(Full);
    layout.Frame(true, false, AboveKeyboard, r.host);
    r.moves.clear();
    r.sizedFor.clear();
    layout.OrientationChanged();
    const Engine::Rect landscape{0, 0, 800, 400};
    layout.Frame(true, false, {0, 200, 800, 200}, r.host);
    EXPECT_TRUE(r.moves.empty());
    // Closed: the wait after hiding, then the new start-up area only resets.
    layout.Frame(false, false, landscape, r.host);
    layout.Frame(false, false, landscape, r.host);
    layout.Frame(false, false, landscape, r.host);
    EXPECT_TRUE(r.sizedFor.empty());
    EXPECT_GE(r.resets, 1);
}

}  // namespace
}  // namespace Quillfern::RateUs
