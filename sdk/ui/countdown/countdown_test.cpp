/*
 * Drives a Countdown on a label frame by frame and checks what it shows, which callbacks run and
 * when it stops. The clock is moved by hand: the Left callback reads a field of the fixture, and
 * Second lowers that field and then steps the frames in which the next tick falls. The other
 * callbacks write to two lists, which the tests compare with the expected readings and calls. The
 * tests use Start on the label's own countdown, except the last, which starts Countdown::Routine
 * on the shared host and keeps the handle.
 */
#include "sdk/ui/countdown/countdown.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/core/hosts/routine_manager.h"

namespace Quillfern::Ui {
namespace {

using namespace std::chrono;

// A label that records what its countdown shows, on a clock the test moves.
struct Label : Engine::Behaviour {
    // Goes with the label: its destructor stops the ticking.
    Countdown countdown;
};

struct CountdownScreen : Engine::UI::Testing::UiFixture {
    std::shared_ptr<Engine::GameObject> object = Engine::GameObject::Create("Label");
    Label* label = object->AddComponent<Label>().get();
    TimeLeft left = seconds(2);
    std::vector<seconds> shown;
    std::vector<std::string> calls;
    Core::Event<> languageChanged;

    // The callbacks capture the fixture by pointer, so it must stay in place while a countdown
    // runs on them. Pace and End are not set and keep their defaults, Real and Zero; a test that
    // needs others changes the returned value before passing it on.
    Countdown::Ticks Ticks(Countdown::PastFinish overrun) {
        return {.Left = [this] { return left; },
                .Show =
                    [this](TimeLeft value) {
                        shown.push_back(duration_cast<seconds>(value));
                        return true;
                    },
                .First = [this] { calls.push_back("first"); },
                .Finished = [this](TimeLeft value) { calls.push_back("finished " + std::to_string(value.count())); },
                .Relabel = [this] { calls.push_back("relabel"); },
                .Overrun = overrun};
    }
    // One second of frames; the clock's time left drops by `step` before.
    void Second(TimeLeft step = seconds(1)) {
        // Lowered before the frames, so that the tick that falls within them already reads the new
        // time: 2 s becomes 1 s, then the wait ends and 1 s is shown.
        left -= step;
        for (int i = 0; i < 60; ++i) Step();
    }
};

// Starts at 2 s, goes to 1 s, then drops by lastStep. With a step of 3 s the last reading is -2 s:
// ShowAsIs shows -2, ShowZero shows 0, and both end the countdown there.
TEST(CountdownTest, ShowsEachSecondAndEndsAtTheFinishWithWhatItSaysOfThePast) {
    struct Case {
        const char* name;
        Countdown::PastFinish overrun;
        TimeLeft lastStep;  // from 1 s left to the finish or past it
        seconds lastShown;
    };
    const Case cases[] = {
        {"reaches zero", Countdown::PastFinish::ShowAsIs, seconds(1), seconds(0)},
        {"passes, as is", Countdown::PastFinish::ShowAsIs, seconds(3), seconds(-2)},
        {"passes, zero", Countdown::PastFinish::ShowZero, seconds(3), seconds(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CountdownScreen screen;
        screen.label->countdown.Start(*screen.label, screen.Ticks(c.overrun));
        EXPECT_TRUE(screen.label->countdown.IsRunning());
        screen.Second();  // the first tick, then 1 s left
        screen.Second(c.lastStep);
        screen.Second();  // nothing after the end
        const std::vector<seconds> expected{seconds(2), seconds(1), c.lastShown};
        EXPECT_EQ(screen.shown, expected);
        // Finished gets the time as read, not as shown. For a step of 3 s that is -2 s, or
        // -20000000 ticks of 100 ns, in the ShowZero case too.
        const auto ticksLeft = TimeLeft(seconds(1) - c.lastStep).count();
        EXPECT_EQ(screen.calls, (std::vector<std::string>{"first", "finished " + std::to_string(ticksLeft)}));
        EXPECT_FALSE(screen.label->countdown.IsRunning());
    }
}

// With PastZero the countdown is over at left < 0 rather than left <= 0. The readings are 1 s, 0 s
// and -1 s: zero is shown and the ticking goes on, then -1 s is shown and ends it.
TEST(CountdownTest, EndingPastZeroShowsTheZeroAsOneMoreTick) {
    CountdownScreen screen;
    screen.left = seconds(1);
    auto ticks = screen.Ticks(Countdown::PastFinish::ShowAsIs);
    ticks.End = Countdown::EndAt::PastZero;
    screen.label->countdown.Start(*screen.label, std::move(ticks));
    screen.Second();
    EXPECT_TRUE(screen.label->countdown.IsRunning());
    screen.Second();
    EXPECT_EQ(screen.shown, (std::vector<seconds>{seconds(1), seconds(0), seconds(-1)}));
    EXPECT_EQ(screen.calls.back(), "finished " + std::to_string(TimeLeft(seconds(-1)).count()));
    EXPECT_FALSE(screen.label->countdown.IsRunning());
}

TEST(CountdownTest, ALabelThatCannotShowEndsItWithoutFinishing) {
    CountdownScreen screen;
    auto ticks = screen.Ticks(Countdown::PastFinish::ShowZero);
    int shows = 0;
    // True for the first show, false for the second, which comes at 1 s left.
    ticks.Show = [&shows](TimeLeft) { return ++shows < 2; };
    screen.label->countdown.Start(*screen.label, std::move(ticks));
    // Four seconds take the clock to -2 s, past the finish, so a countdown still ticking would
    // have shown again and called Finished.
    for (int s = 0; s < 4; ++s) screen.Second();
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(screen.calls, std::vector<std::string>{"first"});
    EXPECT_FALSE(screen.label->countdown.IsRunning());
}

TEST(CountdownTest, TheFollowedEventShowsAgainOnlyWhileItRuns) {
    CountdownScreen screen;
    screen.left = seconds(5);
    screen.label->countdown.Start(*screen.label, screen.Ticks(Countdown::PastFinish::ShowZero),
                                  &screen.languageChanged);
    screen.Second();
    // Refresh runs Relabel and then Show with a fresh reading. The clock has not moved since the
    // tick at 4 s, so 4 is recorded twice.
    screen.languageChanged.Raise();
    EXPECT_EQ(screen.shown, (std::vector<seconds>{seconds(5), seconds(4), seconds(4)}));
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"first", "relabel"}));

    screen.label->countdown.Stop();
    // Stop drops the subscription along with the routine, so neither this event nor the second
    // after it adds to the three readings.
    screen.languageChanged.Raise();
    screen.Second();
    EXPECT_EQ(screen.shown.size(), 3u);
    EXPECT_FALSE(screen.languageChanged.HasSubscribers());
}

// The first tick reads -3 s, shows 0 and ends the countdown inside Start, and that ending resets
// the subscription. Subscribing after the tick instead would leave a finished countdown following
// the event.
TEST(CountdownTest, ACountdownOverAtTheStartFollowsNothing) {
    CountdownScreen screen;
    screen.left = -seconds(3);
    screen.label->countdown.Start(*screen.label, screen.Ticks(Countdown::PastFinish::ShowZero),
                                  &screen.languageChanged);
    screen.languageChanged.Raise();
    EXPECT_EQ(screen.shown, std::vector<seconds>{seconds(0)});
    EXPECT_FALSE(screen.languageChanged.HasSubscribers());
}

TEST(CountdownTest, StopsWithItsOwnerAndARestartCountsOnce) {
    {
        SCOPED_TRACE("owner destroyed");
        CountdownScreen screen;
        screen.label->countdown.Start(*screen.label, screen.Ticks(Countdown::PastFinish::ShowZero));
        // The clock still falls to 0 s over the next two seconds, so only the loss of the owner
        // keeps 1 and 0 from being shown.
        Engine::Destroy(*screen.object);
        screen.Second();
        screen.Second();
        EXPECT_EQ(screen.shown, std::vector<seconds>{seconds(2)});
    }
    {
        SCOPED_TRACE("started twice");
        CountdownScreen screen;
        screen.label->countdown.Start(*screen.label, screen.Ticks(Countdown::PastFinish::ShowZero));
        // Start stops the earlier routine and then ticks at once, hence the second 2. Had both
        // routines lived on, the next second would have recorded 1 twice.
        screen.label->countdown.Start(*screen.label, screen.Ticks(Countdown::PastFinish::ShowZero));
        screen.Second();
        EXPECT_EQ(screen.shown, (std::vector<seconds>{seconds(2), seconds(2), seconds(1)}));
    }
}

// Finished may call Start on the countdown that is just ending. Run calls End before Finished, so
// the new routine's handle is not cleared afterwards, and the old routine keeps its own share of
// its ticks, so replacing _ticks does not destroy the lambda still executing.
TEST(CountdownTest, ARestartFromFinishedRunsOnItsOwnTicks) {
    CountdownScreen screen;
    screen.left = seconds(1);
    auto ticks = screen.Ticks(Countdown::PastFinish::ShowZero);
    ticks.Finished = [&screen](TimeLeft) {
        screen.calls.push_back("finished");
        // Set before Start, whose first tick reads it inside the call.
        screen.left = seconds(3);
        screen.label->countdown.Start(*screen.label, screen.Ticks(Countdown::PastFinish::ShowZero));
    };
    screen.label->countdown.Start(*screen.label, std::move(ticks));
    screen.Second();  // 0 left: finished, started again at 3 s
    EXPECT_TRUE(screen.label->countdown.IsRunning());
    screen.Second();
    EXPECT_EQ(screen.shown, (std::vector<seconds>{seconds(1), seconds(0), seconds(3), seconds(2)}));
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"first", "finished", "first"}));
}

TEST(CountdownTest, ARoutineTheCallerStartsTicksAndEndsAsStartDoes) {
    {
        SCOPED_TRACE("runs to the finish");
        CountdownScreen screen;
        auto ticks = screen.Ticks(Countdown::PastFinish::ShowZero);
        // Waits on game time; the other tests leave Pace at Real.
        ticks.Pace = Countdown::Timing::Scaled;
        auto handle = Core::RoutineManager::Instance()->StartCor(Countdown::Routine(*screen.label, std::move(ticks)));
        EXPECT_EQ(screen.shown, std::vector<seconds>{seconds(2)});  // the first tick runs at the start
        screen.Second();
        screen.Second();
        screen.Second();
        EXPECT_EQ(screen.shown, (std::vector<seconds>{seconds(2), seconds(1), seconds(0)}));
        EXPECT_EQ(screen.calls, (std::vector<std::string>{"first", "finished 0"}));
        EXPECT_FALSE(handle.IsRunning());
    }
    {
        SCOPED_TRACE("stopped by the caller");
        CountdownScreen screen;
        screen.left = seconds(5);
        auto handle = Core::RoutineManager::Instance()->StartCor(
            Countdown::Routine(*screen.label, screen.Ticks(Countdown::PastFinish::ShowZero)));
        screen.Second();
        // Ends the routine between ticks with 4 s still left, so Finished does not run.
        handle.Stop();
        screen.Second();
        EXPECT_EQ(screen.shown, (std::vector<seconds>{seconds(5), seconds(4)}));
        EXPECT_EQ(screen.calls, std::vector<std::string>{"first"});
    }
    {
        SCOPED_TRACE("owner destroyed");
        CountdownScreen screen;
        auto handle = Core::RoutineManager::Instance()->StartCor(
            Countdown::Routine(*screen.label, screen.Ticks(Countdown::PastFinish::ShowZero)));
        // The label's countdown member has no part here: the routine's own check of its owner ends
        // it at the next tick and leaves the handle idle.
        Engine::Destroy(*screen.object);
        screen.Second();
        screen.Second();
        EXPECT_EQ(screen.shown, std::vector<seconds>{seconds(2)});
        EXPECT_FALSE(handle.IsRunning());
    }
}

}  // namespace
}  // namespace Quillfern::Ui
