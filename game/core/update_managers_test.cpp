/*
 * Tests the update chain at two levels. The first tests call the decorator, the manager and a
 * single service by hand and compare a text log of ticks and pause changes. The later ones run a
 * whole frame loop on a manual clock, where waiting just moves the clock on, so many seconds pass
 * without real delay. There a waiter stands in for the screen: it tells the loop whether the frame
 * changed and carries out its rests.
 */
#include "game/core/update_managers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Harrowdeck::Utils {
namespace {

class Recorder final : public ITickableClient {
public:
    explicit Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    // to_string rounds to six decimals before the cut to three characters, so a float sum just
    // below 1.1 is still logged as 1.1.
    void Tick(float deltaTime) override { _log.push_back(_name + " tick " + std::to_string(deltaTime).substr(0, 3)); }
    void SetPauseState(bool state) override { _log.push_back(_name + (state ? " paused" : " resumed")); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

// The order of the members matters: the client refers to the log and the decorator to the inner
// manager, so each is declared after what it refers to.
struct SecondsTicks : ::testing::Test {
    std::vector<std::string> log;
    Recorder client{log, "a"};
    CustomUpdateManager inner;
    SecondsUpdateManagerDecorator seconds{inner};
    SecondsTicks() { seconds.AddClient(&client); }
};

TEST_F(SecondsTicks, FramesGatherUntilASecondAndOneTickCarriesAllOfIt) {
    struct Case {
        const char* name;
        std::vector<float> frames;
        std::vector<std::string> ticks;
    };
    // In the first case 0.4 + 0.4 + 0.4 = 1.2 ticks on the third frame, and the fourth leaves 0.4
    // gathered. Without the flush at the end of the loop, the next case would log 3.9 instead of
    // 3.5.
    for (const Case& c : {Case{"three short frames", {0.4f, 0.4f, 0.4f, 0.4f}, {"a tick 1.2"}},
                          Case{"one long frame", {3.5f, 0.1f}, {"a tick 3.5"}},
                          Case{"exactly a second", {0.5f, 0.5f}, {"a tick 1.0"}}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        for (float frame : c.frames) seconds.Tick(frame);
        EXPECT_EQ(log, c.ticks);
        seconds.Tick(1.0f);  // flush what is left for the next case
    }
}

TEST_F(SecondsTicks, APauseDropsItsFramesButKeepsWhatGatheredBefore) {
    seconds.Tick(0.7f);
    seconds.SetPauseState(true);
    seconds.Tick(5.0f);
    seconds.SetPauseState(false);
    // 0.7 + 0.2 = 0.9 is not enough; the next frame makes 1.1. The 5 s spent in the pause appear
    // nowhere.
    seconds.Tick(0.2f);
    seconds.Tick(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"a paused", "a resumed", "a tick 1.1"}));
}

TEST(CustomUpdateManagerTest, ClientsAreKeptOnceAndEveryOneHearsEachPauseChange) {
    std::vector<std::string> log;
    Recorder a(log, "a"), b(log, "b");
    CustomUpdateManager manager;
    manager.AddClient(&a);
    manager.AddClient(&b);
    manager.AddClient(&a);
    // Null was never added, so there is nothing to erase and both clients stay.
    manager.RemoveClient(nullptr);
    EXPECT_EQ(manager.Clients().size(), 2u);
    manager.SetPauseState(false);  // already running: still told
    manager.Tick(1.0f);
    manager.SetPauseState(true);
    manager.Tick(1.0f);
    // Removed while paused, this client no longer hears of the resume; the log ends with the other
    // one alone.
    manager.RemoveClient(&a);
    manager.SetPauseState(false);
    EXPECT_EQ(log, (std::vector<std::string>{"a resumed", "b resumed", "a tick 1.0", "b tick 1.0", "a paused",
                                             "b paused", "b resumed"}));
}

TEST(UpdateServiceTest, EachClientIsTickedOncePerStepWithTheFrameTime) {
    std::vector<std::string> log;
    Recorder a(log, "a");
    // Step needs neither a game object nor a frame loop, so a bare service is enough here.
    UpdateService service;
    service.AddTickableClient(&a);
    service.AddTickableClient(&a);
    service.Step(0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"a tick 0.5"});
}

// Notes the world's clock at each tick; the screen shows the tick (a clock's label).
class ClockLabel final : public ITickableClient, public Engine::IFrameWaiter {
public:
    explicit ClockLabel(Engine::ManualClock& clock) : _clock(clock) {}
    std::vector<std::int64_t> ticksUs;
    int frames = 0;
    void Tick(float) override {
        ticksUs.push_back(_clock.NowUs());
        // Remembers the frame of the tick, so that FrameChanged reports a change for that frame
        // and a still screen for the others.
        _tickFrame = Engine::Time::FrameCount();
    }
    void SetPauseState(bool) override {}
    bool FrameChanged() const override { return _tickFrame == Engine::Time::FrameCount(); }
    void WaitUntil(std::int64_t untilUs) override {
        // Counts the loop's waits; a loop that rests between ticks makes few of them.
        ++frames;
        _clock.SleepUntil(untilUs);
    }

private:
    Engine::ManualClock& _clock;
    int _tickFrame = -1;
};

// Ends the run in the first update at or after the given clock time, which need not be met
// exactly.
class QuitAt final : public Engine::Behaviour {
public:
    explicit QuitAt(std::int64_t us) : _us(us) {}

protected:
    void Update() override {
        if (Engine::World::Require().Clock().NowUs() >= _us) Engine::Application::Quit();
    }

private:
    std::int64_t _us;
};

TEST(UpdateServiceTest, ARestingFrameLoopWakesForEachSecondOfTheSecondsManager) {
    struct Case {
        const char* name;
        float timeScale;
        bool paused;
        std::vector<std::int64_t> ticksUs;
    };
    constexpr std::int64_t S = 1000000;
    // Ticks follow scaled time, while the expected values are clock time: at half speed a gathered
    // second takes two on the clock, so six seconds hold three ticks. Paused, none come.
    for (const Case& c : {Case{"at full speed", 1.0f, false, {S, 2 * S, 3 * S, 4 * S, 5 * S, 6 * S}},
                          Case{"at half speed", 0.5f, false, {2 * S, 4 * S, 6 * S}}, Case{"paused", 1.0f, true, {}}}) {
        SCOPED_TRACE(c.name);
        auto clock = std::make_shared<Engine::ManualClock>();
        Engine::World world(clock);
        Engine::Application::SetTargetFrameRate(60);
        Engine::Time::SetTimeScale(c.timeScale);
        ClockLabel label(*clock);
        CustomUpdateManager inner;
        SecondsUpdateManagerDecorator seconds(inner);
        inner.AddClient(&label);
        // Set on the decorator, not on the inner manager, because the decorator is the service's
        // client and its flag decides whether a deadline is reported.
        seconds.SetPauseState(c.paused);
        auto root = Engine::GameObject::Create("root");
        root->AddComponent<UpdateService>()->AddTickableClient(&seconds);
        root->AddComponent<QuitAt>(6 * S);  // in the frame of the sixth second
        Engine::FrameLoop loop(world);
        loop.SetWaiter(&label);
        loop.Run();
        // Each tick comes in the frame at its second (a few microseconds over: the decorator sums floats).
        ASSERT_EQ(label.ticksUs.size(), c.ticksUs.size()) << ::testing::PrintToString(label.ticksUs);
        for (std::size_t i = 0; i < c.ticksUs.size(); ++i) {
            // A tick may not come before its second; the 20 microseconds above it leave room for
            // the small margin on each deadline and for float sums.
            EXPECT_GE(label.ticksUs[i], c.ticksUs[i]) << i;
            EXPECT_LE(label.ticksUs[i], c.ticksUs[i] + 20) << i;
        }
        // Running without rest at 60 frames a second would take about 360 frames for the six
        // seconds.
        EXPECT_LE(label.frames, 16) << "the loop rests between the seconds";
    }
}

// Adds up the time of its ticks.
class TimeSum final : public ITickableClient {
public:
    double seconds = 0;
    void Tick(float deltaTime) override { seconds += deltaTime; }
    void SetPauseState(bool) override {}
};

// The game's clock under the app's frame loop: a scene load that holds its frame for seconds
// and a rest that oversleeps (the process stopped) add only a short frame each, not their
// whole length.
TEST(UpdateServiceTest, AGameClockGainsNothingFromASlowSceneLoadOrAStoppedProcess) {
    // In microseconds: a load of 2 s, a stop of 30 s and 20 s of play, so the clock stands near 52
    // s at the end.
    constexpr std::int64_t S = 1000000, Load = 2 * S, Stop = 30 * S, End = 20 * S;
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::World world(clock);
    Engine::Application::SetTargetFrameRate(60);
    world.RegisterScene("Game", [&] {
        // Moving the clock inside the scene's builder makes the load itself take the two seconds.
        clock->AdvanceUs(Load);
        Engine::GameObject::Create("quit")->AddComponent<QuitAt>(End + Load + Stop);
    });
    TimeSum sum;
    CustomUpdateManager inner;
    SecondsUpdateManagerDecorator seconds(inner);
    inner.AddClient(&sum);
    auto root = Engine::GameObject::Create("root");
    // The service has to survive the scene change, or the game clock would end with the old scene.
    Engine::DontDestroyOnLoad(*root);
    root->AddComponent<UpdateService>()->AddTickableClient(&seconds);
    world.LoadScene("Game");
    // A still screen; its third rest is overslept by the stop.
    class Screen final : public Engine::IFrameWaiter {
    public:
        explicit Screen(Engine::ManualClock& clock) : _clock(clock) {}
        bool FrameChanged() const override { return false; }
        // The count goes up with each wait, so the third one alone sleeps 30 s past the time asked
        // for.
        void WaitUntil(std::int64_t untilUs) override { _clock.SleepUntil(untilUs + (++_waits == 3 ? Stop : 0)); }

    private:
        Engine::ManualClock& _clock;
        int _waits = 0;
    } screen(*clock);
    Engine::FrameLoop loop(world);
    loop.SetWaiter(&screen);
    loop.Run();
    // The load and the stop are taken off the clock, which leaves about 20 s; had they counted in
    // full, the sum would be near 52.
    const double played = static_cast<double>(clock->NowUs() - Load - Stop) / S;
    // One longest permitted frame is allowed for each of the two interruptions.
    const double most = played + 2 * static_cast<double>(Engine::FrameLoop::MaxFrameDeltaUs) / S;
    // Up to a second can still sit in the decorator when the loop ends, not yet passed on to the
    // sum.
    EXPECT_GE(sum.seconds, played - 1.0) << "the time played, but for the second still gathering";
    EXPECT_LE(sum.seconds, most) << "at most a short frame for the load and the stop";
}

}  // namespace
}  // namespace Harrowdeck::Utils
