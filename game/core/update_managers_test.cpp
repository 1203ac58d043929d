#include "game/core/update_managers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace Harrowdeck::Utils
