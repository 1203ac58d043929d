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
    void Tick(float deltaTime) override { _log.push_back(_name + " tick " + std::to_string(deltaTime).substr(0, 3)); }
    void SetPauseState(bool state) override { _log.push_back(_name + (state ? " paused" : " resumed")); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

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
    manager.RemoveClient(nullptr);
    EXPECT_EQ(manager.Clients().size(), 2u);
    manager.SetPauseState(false);  // already running: still told
    manager.Tick(1.0f);
    manager.SetPauseState(true);
    manager.Tick(1.0f);
    manager.RemoveClient(&a);
    manager.SetPauseState(false);
    EXPECT_EQ(log, (std::vector<std::string>{"a resumed", "b resumed", "a tick 1.0", "b tick 1.0", "a paused",
                                             "b paused", "b resumed"}));
}

TEST(UpdateServiceTest, EachClientIsTickedOncePerStepWithTheFrameTime) {
    std::vector<std::string> log;
    Recorder a(log, "a");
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
        _tickFrame = Engine::Time::FrameCount();
    }
    void SetPauseState(bool) override {}
    bool FrameChanged() const override { return _tickFrame == Engine::Time::FrameCount(); }
    void WaitUntil(std::int64_t untilUs) override {
        ++frames;
        _clock.SleepUntil(untilUs);
    }

private:
    Engine::ManualClock& _clock;
    int _tickFrame = -1;
};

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
            EXPECT_GE(label.ticksUs[i], c.ticksUs[i]) << i;
            EXPECT_LE(label.ticksUs[i], c.ticksUs[i] + 20) << i;
        }
        EXPECT_LE(label.frames, 16) << "the loop rests between the seconds";
    }
}

}  // namespace
}  // namespace Harrowdeck::Utils
