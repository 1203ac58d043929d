/*
 * Checks the countdown label in two ways: with a hand-moved date and one-second frames, and inside
 * a real frame loop that rests between changes. The fixture builds a small timer object and feeds
 * the module clock from _now; Advance moves that date and the frames together. For the frame loop
 * test, LookThenQuit has LabelWindow compare the label in each frame, and the loop uses the result
 * to decide whether it may rest.
 */
#include "sdk/liveops/resources/timers/quill_timer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/core/q_time.h"

namespace LiveOps {
namespace {

using Engine::DateTime;

// A timer object with its layout row (label inside) and one icon beside it.
class QuillTimerTest : public ::testing::Test, protected Engine::UI::Testing::UiFixture {
protected:
    void SetUp() override {
        // The clock function captures this fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        Quillfern::Core::QTime::SetClock([this] { return _now; });
        root = MakeRect("timer", *canvasObject, {0, 0}, {200, 40});
        layout = MakeRect("layout", *root, {0, 0}, {200, 40});
        layout->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        label = MakeRect("label", *layout, {0, 0}, {100, 40})->AddComponent<Engine::UI::Text>();
        icon = MakeRect("icon", *root, {0, 0}, {20, 20});
        // Added after the row and its layout group exist, so that Awake can find the group among
        // the children.
        timer = root->AddComponent<QuillTimer>();
        timer->remainingTimeText = label;
        timer->timerLayout = layout;
        timer->_timerObjects = {icon};
        // Starts hidden, so that a test can see StartTimer show the objects.
        timer->Hide();
    }
    void TearDown() override { Quillfern::Core::QTime::SetClock({}); }
    // Moves in whole seconds, date first, so that each frame sees the new time; a fraction is
    // rounded up, and Advance(0.5) moves one second.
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

// A window over the timer's label: the screen changes when the label's text does.
class LabelWindow final : public Engine::IFrameWaiter {
public:
    LabelWindow(Engine::ManualClock& clock, const Engine::UI::Text& label) : _clock(clock), _label(label) {}
    std::vector<std::int64_t> changesUs;
    bool FrameChanged() const override { return _changed; }
    // Moves the manual clock to the wanted time instead of really sleeping, so seconds of rest
    // cost no test time.
    void WaitUntil(std::int64_t untilUs) override { _clock.SleepUntil(untilUs); }
    // Called after each frame by the loop's quit check below.
    void Look() {
        // _shown starts empty, so the first text written counts as a change too.
        _changed = _label.GetText() != _shown;
        if (_changed) changesUs.push_back(_clock.NowUs());
        _shown = _label.GetText();
    }

private:
    Engine::ManualClock& _clock;
    const Engine::UI::Text& _label;
    std::string _shown;
    bool _changed = false;
};

class LookThenQuit final : public Engine::Behaviour {
public:
    LookThenQuit(LabelWindow& window, std::int64_t endUs) : _window(window), _endUs(endUs) {}

protected:
    // Looks before it checks the end, so a change in the last frame is still recorded.
    void LateUpdate() override {
        _window.Look();
        if (Engine::World::Require().Clock().NowUs() >= _endUs) Engine::Application::Quit();
    }

private:
    LabelWindow& _window;
    std::int64_t _endUs;
};

TEST_F(QuillTimerTest, ARestingFrameLoopWakesWhenTheCountdownsLabelChanges) {
    // The module clock follows the world's.
    const DateTime start = _now;
    auto& clock = pump.Clock();
    const std::int64_t startUs = clock.NowUs();
    // A tick is 100 nanoseconds, so each microsecond of the world's clock is 10 ticks.
    Quillfern::Core::QTime::SetClock(
        [&clock, start, startUs] { return start.AddTicks((clock.NowUs() - startUs) * 10); });
    // With 5.9 seconds to go, the whole seconds change 0.9, 1.9, 2.9 and 3.9 seconds after the
    // start; with the first text that makes five changes.
    timer->StartTimer(start.AddMilliseconds(5900), [] {});
    LabelWindow window(clock, *label);
    constexpr std::int64_t S = 1000000;
    root->AddComponent<LookThenQuit>(window, startUs + 39 * S / 10);  // in the frame of the last change
    Engine::Application::SetTargetFrameRate(60);
    Engine::FrameLoop loop(pump.GetWorld());
    loop.SetWaiter(&window);
    const long frames = loop.Run();
    // The first frame shows the label; then each second comes at its time (the loop rests from half
    // a second on).
    ASSERT_EQ(window.changesUs.size(), 5u) << ::testing::PrintToString(window.changesUs);
    for (std::size_t i = 1; i < window.changesUs.size(); ++i) {
        // For i = 1 this is 0.9 seconds after the start, for i = 4 it is 3.9; the check below
        // allows 10 microseconds of lateness.
        const std::int64_t due = startUs + 9 * S / 10 + static_cast<std::int64_t>(i - 1) * S;
        EXPECT_GE(window.changesUs[i], due) << i;
        EXPECT_LE(window.changesUs[i], due + 10) << i;
    }
    // At the full rate of 60, 3.9 seconds would take about 234 frames.
    EXPECT_LT(frames, 60) << "four seconds of resting, not of full-rate frames";
}

TEST_F(QuillTimerTest, CountsDownEachFrameThenHidesAndCallsBackOnce) {
    EXPECT_FALSE(timer->_layoutGroup.expired());
    timer->StartTimer(_now.AddSeconds(90), [this] { ++calls; });
    EXPECT_TRUE(layout->ActiveSelf());
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_EQ(label->GetText(), "1 30");  // no live-ops texts installed: numbers without units
    Advance(31);
    EXPECT_EQ(label->GetText(), "0 59");
    // 31 + 61 = 92 seconds, past the 90-second target; the countdown ends only once the time left
    // is below zero, not at zero itself.
    Advance(61);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->IsStarted());
    EXPECT_FALSE(layout->ActiveSelf());
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_EQ(label->GetText(), "");
    // More frames after the end must not call back again.
    Advance(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(QuillTimerTest, PastTargetCallsBackInsideStartAndStopKeepsTheText) {
    timer->StartTimer(_now.AddSeconds(-1), [this] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label->GetText(), "");
    // The same timer can be started again after it has finished.
    timer->StartTimer(_now.AddSeconds(600), [this] { ++calls; });
    timer->StopTimer();
    // Runs 100 seconds past the target to show that a stopped timer neither calls back nor hides
    // its row.
    Advance(700);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label->GetText(), "10 00");
    EXPECT_TRUE(layout->ActiveSelf());
}

}  // namespace
}  // namespace LiveOps
