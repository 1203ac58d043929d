/*
 * Runs DateTimers against a clock the test sets and a frame pump it steps by hand, so an hour's
 * wait needs no real hour. The two are separate on purpose of the checks: moving only `now` leaves
 * the waiting routines asleep, so CatchUp alone can fire timers, while Advance moves both and lets
 * the waits end by themselves. Callbacks append to `heard`, which gives the order of firing.
 */
#include "sdk/core/timers/date_timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"

namespace Quillfern::Core {
namespace {

using Engine::DateTime;

// Timers on a plain behaviour, read against a clock the test moves.
struct TimersScreen {
    Engine::FramePump pump;
    DateTime now{2026, 12, 31, 20, 0, 0};
    std::shared_ptr<Engine::GameObject> object = Engine::GameObject::Create("Timers");
    std::shared_ptr<Engine::Behaviour> host = object->AddComponent<Engine::Behaviour>();
    // Follows `host` and `now` because it keeps a reference to the one and reads the other through
    // its clock; it is destroyed before them.
    DateTimers timers;
    std::vector<std::string> heard;

    explicit TimersScreen(DateTimers::Order order)
        : timers(
              *host, [this] { return now; }, order) {}

    std::function<void()> Note(const std::string& what) {
        return [this, what] { heard.push_back(what); };
    }
    // Real time and the clock move together.
    void Advance(double seconds) {
        for (double done = 0; done < seconds; done += 0.5) {
            // The clock moves before the pump: a wait ending in this step must find the clock at
            // its target, or it would wait again.
            now = now.AddSeconds(0.5);
            pump.Step(0.5);
        }
    }
};

TEST(DateTimersTest, ACatchUpFiresTheDueInItsOrderAndSkipsWhatACallbackStops) {
    struct Case {
        const char* name;
        DateTimers::Order order;
        std::vector<std::string> heard;
    };
    // Set up order is ten, hour, five, stopper. Oldest first, "five" has fired before the stopper
    // runs; newest first, the stopper runs first and takes "five" off the list.
    const Case cases[] = {
        {"oldest first", DateTimers::Order::OldestFirst, {"ten", "five", "stopper"}},
        {"newest first", DateTimers::Order::NewestFirst, {"stopper", "ten"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimersScreen screen(c.order);
        screen.timers.Setup(screen.now.AddSeconds(10), screen.Note("ten"));
        screen.timers.Setup(screen.now.AddSeconds(3600), screen.Note("hour"));
        DateTimers::TimerPtr five = screen.timers.Setup(screen.now.AddSeconds(5), screen.Note("five"));
        screen.timers.Setup(screen.now.AddSeconds(7), [&] {
            screen.heard.push_back("stopper");
            screen.timers.Stop(five);
        });
        screen.now = screen.now.AddSeconds(60);
        screen.timers.CatchUp();
        EXPECT_EQ(screen.heard, c.heard);
        // The hour-long one waits only the rest of its hour now.
        screen.heard.clear();
        // 3600 - 60 leaves 3540 seconds, plus one half-second step. The original wait, not
        // restarted, would still need the full 3600.
        screen.Advance(3540.5);
        EXPECT_EQ(screen.heard, std::vector<std::string>{"hour"});
        EXPECT_EQ(screen.timers.Pending(), 0u);
    }
}

TEST(DateTimersTest, OneTimerPerTargetMethodAndTimeAndAFiredOneMaySetItselfAgain) {
    TimersScreen screen(DateTimers::Order::OldestFirst);
    // Only its address matters, as the timers' target.
    int owner = 0;
    const DateTime at = screen.now.AddSeconds(2);
    const auto first = screen.timers.Setup(at, screen.Note("a"), &owner, "Update");
    EXPECT_EQ(screen.timers.Setup(at, screen.Note("again"), &owner, "Update"), first);
    EXPECT_NE(screen.timers.Setup(at, screen.Note("other method"), &owner, "Finish"), first);
    // Without a target nothing is matched, so equal calls make two timers.
    EXPECT_NE(screen.timers.Setup(at, screen.Note("no owner")), screen.timers.Setup(at, screen.Note("no owner")));
    EXPECT_EQ(screen.timers.Pending(), 4u);
    screen.timers.Stop(first);

    // A fired timer is no longer pending: set up again for its own (now
    // passed) time, it runs once more at once.
    const DateTime later = screen.now.AddSeconds(4);
    int rounds = 0;
    // Round 1 runs when the wait ends; its Setup finds `later` already reached and runs round 2
    // inside the call, which sets up nothing more. Were the fired timer still pending, Setup would
    // return it and `rounds` would stay 1.
    std::function<void()> repeat = [&] {
        if (++rounds < 2) screen.timers.Setup(later, repeat, &owner, "Repeat");
    };
    screen.timers.Setup(later, repeat, &owner, "Repeat");
    screen.Advance(6);
    EXPECT_EQ(screen.heard, (std::vector<std::string>{"other method", "no owner", "no owner"}));
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(screen.timers.Pending(), 0u);
}

}  // namespace
}  // namespace Quillfern::Core
