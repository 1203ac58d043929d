/*
 * Drives the countdown frame by frame against a clock the fixture moves by hand, checking the
 * label, the root's visibility and the running flag. The fixture builds an object with a "Text"
 * child but no "Root" child, so the component's own rect is the one shown and hidden. Each test
 * starts the timer and then lets seconds pass.
 */
#include "sdk/ui/widgets/quill_widget_timer.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/testing/template_builder.h"
#include "sdk/ui/testing/test_languages.h"

namespace Quillfern::Ui::Widgets {
namespace {

using namespace std::chrono;

// A card countdown on the test clock: the application clock is replaced by
// one that moves with the frames.
struct TimerScreen : Engine::UI::Testing::UiFixture {
    // Created ahead of any timer data, because the formatter built with the data takes the current
    // localization instance in its constructor.
    std::unique_ptr<Localization::LocalizationController> language = UI::Testing::MakeLanguage("en");
    Engine::DateTime now = Engine::DateTime(2026, 12, 27, 12, 0, 0, 0, Engine::DateTimeKind::Local);
    QuillWidgetTimer* timer = nullptr;

    TimerScreen() {
        auto root = UI::Testing::Centered(*canvasObject, "Timer", {120, 24});
        UI::Testing::Label(*UI::Testing::Stretched(*root, "Text"), "", 14, {1, 1, 1, 1});
        timer = root->AddComponent<QuillWidgetTimer>().get();
        timer->Clock = [this] { return now; };
    }
    // Seconds of frames; the clock moves a whole second before each.
    void Seconds(int n) {
        for (int s = 0; s < n; ++s) {
            // The clock jumps first, so ticks in the 60 frames that follow read the new second.
            now = now.AddSeconds(1);
            for (int i = 0; i < 60; ++i) Step();
        }
    }
    std::string Text() { return timer->Text()->GetText(); }
};

TEST(QuillWidgetTimerTest, TicksEachSecondAndHidesWhenTheEventIsOver) {
    TimerScreen screen;
    screen.timer->Initialize(std::make_shared<QuillWidgetTimerData>(screen.now.AddSeconds(62)));
    int updates = 0;
    const auto onTextUpdated = screen.timer->TextUpdated().Subscribe([&] { ++updates; });
    screen.timer->StartTimer();
    screen.Step();
    EXPECT_EQ(screen.Text(), "1m 02s");
    screen.Seconds(1);
    EXPECT_EQ(screen.Text(), "1m 01s");
    screen.Seconds(2);
    // 62 - 1 - 2 leaves 59 seconds, still in the minutes period but with a zero first number.
    EXPECT_EQ(screen.Text(), "0m 59s");
    // The texts for 62, 61 and 59 seconds already account for three updates.
    EXPECT_GE(updates, 3);
    screen.Seconds(59);
    // Exactly at the end: the zero text stays and the countdown ends.
    EXPECT_EQ(screen.Text(), "0m 00s");
    EXPECT_TRUE(screen.timer->Rect()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen.timer->IsRunning());
    // An end date already passed: the zero text once, and the countdown hides.
    screen.timer->Initialize(std::make_shared<QuillWidgetTimerData>(screen.now.AddSeconds(-5)));
    screen.timer->StartTimer();
    screen.Seconds(1);
    EXPECT_EQ(screen.Text(), "0m 00s");
    EXPECT_FALSE(screen.timer->Rect()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen.timer->IsRunning());
}

TEST(QuillWidgetTimerTest, WithoutDataNothingStartsAndStopHidesOnRequest) {
    TimerScreen screen;
    screen.timer->StartTimer();
    screen.Seconds(1);
    EXPECT_FALSE(screen.timer->IsRunning());
    EXPECT_EQ(screen.Text(), "");
    screen.timer->Initialize(std::make_shared<QuillWidgetTimerData>(screen.now.AddDays(2).AddSeconds(5 * 3600)));
    screen.timer->StartTimer();
    screen.Seconds(1);
    // 5 * 3600 seconds are 5 hours; one second later 2 days and 4:59:59 are left, and the hours
    // are cut, not rounded.
    EXPECT_EQ(screen.Text(), "2d 04h");
    EXPECT_TRUE(screen.timer->IsRunning());
    screen.timer->StopTimer(false);
    EXPECT_TRUE(screen.timer->Rect()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen.timer->IsRunning());
    // The countdown has already stopped, yet the request to hide still takes effect.
    screen.timer->StopTimer(true);
    EXPECT_FALSE(screen.timer->Rect()->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Quillfern::Ui::Widgets
