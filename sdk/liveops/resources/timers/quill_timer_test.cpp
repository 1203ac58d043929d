#include "sdk/liveops/resources/timers/quill_timer.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/ui_fixture.h"
#include "sdk/core/q_time.h"

namespace LiveOps {
namespace {

using Engine::DateTime;

// A timer object with its layout row (label inside) and one icon beside it.
class QuillTimerTest : public ::testing::Test, protected Engine::UI::Testing::UiFixture {
protected:
    void SetUp() override {
        Quillfern::Core::QTime::SetClock([this] { return _now; });
        root = MakeRect("timer", *canvasObject, {0, 0}, {200, 40});
        layout = MakeRect("layout", *root, {0, 0}, {200, 40});
        layout->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        label = MakeRect("label", *layout, {0, 0}, {100, 40})->AddComponent<Engine::UI::Text>();
        icon = MakeRect("icon", *root, {0, 0}, {20, 20});
        timer = root->AddComponent<QuillTimer>();
        timer->remainingTimeText = label;
        timer->timerLayout = layout;
        timer->_timerObjects = {icon};
        timer->Hide();
    }
    void TearDown() override { Quillfern::Core::QTime::SetClock({}); }
    void Advance(double seconds) {
        for (double done = 0; done < seconds; done += 1) {
            _now = _now.AddSeconds(1);
            pump.Step(1);
        }
    }

    DateTime _now{2026, 12, 27, 18, 0, 0};
    std::shared_ptr<Engine::GameObject> root, layout, icon;
    std::shared_ptr<Engine::UI::Text> label;
    std::shared_ptr<QuillTimer> timer;
    int calls = 0;
};

TEST_F(QuillTimerTest, CountsDownEachFrameThenHidesAndCallsBackOnce) {
    EXPECT_FALSE(timer->_layoutGroup.expired());
    timer->StartTimer(_now.AddSeconds(90), [this] { ++calls; });
    EXPECT_TRUE(layout->ActiveSelf());
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_EQ(label->GetText(), "1 30");  // no live-ops texts installed: numbers without units
    Advance(31);
    EXPECT_EQ(label->GetText(), "0 59");
    Advance(61);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->IsStarted());
    EXPECT_FALSE(layout->ActiveSelf());
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_EQ(label->GetText(), "");
    Advance(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(QuillTimerTest, PastTargetCallsBackInsideStartAndStopKeepsTheText) {
    timer->StartTimer(_now.AddSeconds(-1), [this] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label->GetText(), "");
    timer->StartTimer(_now.AddSeconds(600), [this] { ++calls; });
    timer->StopTimer();
    Advance(700);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label->GetText(), "10 00");
    EXPECT_TRUE(layout->ActiveSelf());
}

}  // namespace
}  // namespace LiveOps
