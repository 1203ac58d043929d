#include "engine/core/frame_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/deadlines.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

class QuitAtFrame : public Behaviour {
public:
    explicit QuitAtFrame(int frame) : _frame(frame) {}

protected:
    void Update() override {
        if (Time::FrameCount() == _frame) Application::Quit();
    }

private:
    int _frame;
};

TEST(FrameLoopTest, PacesToTheTargetRateAndStopsAtTheLimitOrOnQuit) {
    auto clock = std::make_shared<ManualClock>();
    World world(clock);
    int quitting = 0;
    Application::Quitting().Add([&] { ++quitting; });
    Application::SetTargetFrameRate(50);
    EXPECT_EQ(FrameLoop(world).Run(10), 10);
    EXPECT_EQ(clock->NowUs(), 200000) << "ten frames of 20 ms on the manual clock";
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.02f);
    EXPECT_EQ(quitting, 1);
}

TEST(FrameLoopTest, QuitEndsTheLoopAfterTheCurrentFrame) {
    World world(std::make_shared<ManualClock>());
    GameObject::Create("q")->AddComponent<QuitAtFrame>(3);
    EXPECT_EQ(FrameLoop(world).Run(), 3);
    EXPECT_FALSE(Application::IsPlaying());
}

// Each frame's start on the clock, in microseconds.
class FrameTimes : public Behaviour {
public:
    std::vector<std::int64_t> starts;

protected:
    void Update() override { starts.push_back(World::Require().Clock().NowUs()); }
};

// A window stand-in: a screen that changes in the frames listed, and input that
// arrives while the loop waits in the waits listed (counted from 1).
class StillScreen final : public IFrameWaiter {
public:
    StillScreen(ManualClock& clock, std::set<int> changing, std::set<int> inputIn)
        : _clock(clock), _changing(std::move(changing)), _inputIn(std::move(inputIn)) {}
    bool FrameChanged() const override { return _changing.count(Time::FrameCount()) > 0; }
    void WaitUntil(std::int64_t untilUs) override {
        if (_inputIn.count(++_waits)) {
            _clock.AdvanceUs(1000);  // the input came a millisecond in
            return;
        }
        _clock.SleepUntil(untilUs);
    }

private:
    ManualClock& _clock;
    std::set<int> _changing;
    std::set<int> _inputIn;
    int _waits = 0;
};

TEST(FrameLoopTest, AStillScreenRestsBetweenFramesUntilInputOrAChangeWakesIt) {
    constexpr std::int64_t Period = 1000000 / 50, Rest = FrameLoop::RestIntervalUs;
    constexpr int Still = FrameLoop::StillFramesBeforeRest;
    auto clock = std::make_shared<ManualClock>();
    World world(clock);
    Application::SetTargetFrameRate(50);
    auto times = GameObject::Create("t")->AddComponent<FrameTimes>();
    GameObject::Create("q")->AddComponent<QuitAtFrame>(Still + 8);
    // The screen changes in the first frame and in frame Still + 4; input arrives in the second rest.
    StillScreen screen(*clock, {1, Still + 4}, {2});
    FrameLoop loop(world);
    loop.SetWaiter(&screen);
    EXPECT_EQ(loop.Run(), Still + 8);

    std::vector<std::int64_t> gaps;
    for (std::size_t i = 1; i < times->starts.size(); ++i) gaps.push_back(times->starts[i] - times->starts[i - 1]);
    std::vector<std::int64_t> expected(gaps.size(), Period);
    // Frames are counted from 1 and gap i leads to frame i + 2. After Still + 1 still frames
    // (the first changed) the loop rests; input cuts the second rest short, though never below
    // the frame rate; the change in frame Still + 4 brings the full rate back for Still frames.
    expected[Still] = Rest;
    expected[Still + 1] = Period;
    expected[Still + 2] = Rest;
    EXPECT_EQ(gaps, expected);
}

// At frame `startFrame` it starts a routine that waits for `seconds` of scaled or real
// time (at `timeScale`) and then notes the clock; it notes where the next frames begin.
class TimedWait : public Behaviour {
public:
    TimedWait(int startFrame, float seconds, bool real) : _startFrame(startFrame), _seconds(seconds), _real(real) {}
    std::int64_t startedUs = -1, resumedUs = -1;
    std::vector<std::int64_t> framesAfterStart;

protected:
    void Update() override {
        const std::int64_t now = World::Require().Clock().NowUs();
        if (startedUs >= 0) framesAfterStart.push_back(now - startedUs);
        if (Time::FrameCount() != _startFrame) return;
        startedUs = now;
        StartRoutine(Wait());
    }

private:
    Routine Wait() {
        if (_real) {
            co_await Wait::RealSeconds(_seconds);
        } else {
            co_await Wait::Seconds(_seconds);
        }
        resumedUs = World::Require().Clock().NowUs();
    }
    int _startFrame;
    float _seconds;
    bool _real;
};

TEST(FrameLoopTest, ARestingLoopWakesWhenARoutineWaitingOnTimeIsDue) {
    constexpr std::int64_t Period = 1000000 / 50, Rest = FrameLoop::RestIntervalUs;
    constexpr int Still = FrameLoop::StillFramesBeforeRest;
    struct Case {
        std::string name;
        float timeScale;
        bool real;
        float seconds;
        std::int64_t resumedAfterUs;  // -1: not within the frames watched
        std::vector<std::int64_t> frames;
    };
    const std::vector<Case> cases = {
        {"scaled seconds between two rest frames", 1.0f, false, 0.25f, 250000, {Rest, 2 * Rest, 250000, 250000 + Rest}},
        {"scaled seconds at half speed", 0.5f, false, 0.125f, 250000, {Rest, 2 * Rest, 250000, 250000 + Rest}},
        {"real seconds whatever the time scale", 0.25f, true, 0.15f, 150000, {Rest, 150000, 150000 + Rest}},
        {"a wait shorter than a frame waits for the frame rate", 1.0f, false, 0.005f, Period, {Period, Period + Rest}},
        {"scaled seconds while time stands still", 0.0f, false, 0.05f, -1, {Rest, 2 * Rest, 3 * Rest}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clock = std::make_shared<ManualClock>();
        World world(clock);
        Application::SetTargetFrameRate(50);
        Time::SetTimeScale(c.timeScale);
        // Started once the loop rests; the loop stops a few frames later.
        const int start = Still + 3;
        auto wait = GameObject::Create("w")->AddComponent<TimedWait>(start, c.seconds, c.real);
        GameObject::Create("q")->AddComponent<QuitAtFrame>(start + static_cast<int>(c.frames.size()));
        StillScreen screen(*clock, {}, {});
        FrameLoop loop(world);
        loop.SetWaiter(&screen);
        loop.Run();
        EXPECT_EQ(wait->framesAfterStart, c.frames);
        EXPECT_EQ(wait->resumedUs < 0 ? -1 : wait->resumedUs - wait->startedUs, c.resumedAfterUs);
    }
}

// Waits a millisecond of scaled and of real time, again and again.
class Ticker : public Behaviour {
protected:
    void Start() override { StartRoutine(Tick()); }

private:
    static Routine Tick() {
        for (;;) {
            co_await Wait::Seconds(0.001f);
            co_await Wait::RealSeconds(0.001f);
        }
    }
};

TEST(FrameLoopTest, AWorldThatNeverRestsKeepsOnlyTheWaitsStillToCome) {
    auto clock = std::make_shared<ManualClock>();
    World world(clock);
    Application::SetTargetFrameRate(50);
    for (int i = 0; i < 3; ++i) GameObject::Create("t")->AddComponent<Ticker>();
    GameObject::Create("q")->AddComponent<QuitAtFrame>(1000);
    EXPECT_EQ(FrameLoop(world).Run(), 1000) << "no waiter: the loop never rests nor asks for deadlines";
    EXPECT_LE(Deadlines::NotedWaits(world), 6u);
}

// Loads scene `name` in frame `frame`.
class LoadAtFrame : public Behaviour {
public:
    LoadAtFrame(int frame, std::string name) : _frame(frame), _name(std::move(name)) {}

protected:
    void Update() override {
        if (Time::FrameCount() == _frame) World::Require().LoadScene(_name);
    }

private:
    int _frame;
    std::string _name;
};

TEST(FrameLoopTest, TheTraceNamesTheFirstFrameShownOfEachSceneAndTheEnd) {
    const auto path = std::filesystem::temp_directory_path() / ("hd_frame_trace_" + std::to_string(::getpid()));
    std::filesystem::remove(path);
    ::setenv("HD_FRAME_TRACE", path.c_str(), 1);
    {
        auto clock = std::make_shared<ManualClock>();
        World world(clock);
        Application::SetTargetFrameRate(50);
        world.RegisterScene("Menu", [] {});
        world.RegisterScene("Table", [] {});
        auto keeper = GameObject::Create("k");
        DontDestroyOnLoad(*keeper);
        keeper->AddComponent<LoadAtFrame>(2, "Menu");
        keeper->AddComponent<LoadAtFrame>(5, "Table");
        keeper->AddComponent<QuitAtFrame>(8);
        // Frame 4 (the menu's second) and frame 6 (the table's first) show nothing new.
        StillScreen screen(*clock, {1, 3, 5, 7, 8}, {});
        FrameLoop loop(world);
        loop.SetWaiter(&screen);
        loop.Run();
    }
    ::unsetenv("HD_FRAME_TRACE");
    std::ifstream in(path);
    std::vector<std::string> events;
    long long last = 0;
    for (std::string line; std::getline(in, line);) {
        const auto space = line.find(' ');
        ASSERT_NE(space, std::string::npos) << line;
        const long long us = std::stoll(line.substr(0, space));
        EXPECT_GE(us, last) << "times on the monotonic clock, in order";
        last = us;
        events.push_back(line.substr(space + 1));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "shown Menu", "shown Table", "end"}));
    std::filesystem::remove(path);
}

TEST(FrameLoopTest, ARunWithAFrameLimitNeverRests) {
    auto clock = std::make_shared<ManualClock>();
    World world(clock);
    Application::SetTargetFrameRate(50);
    StillScreen screen(*clock, {}, {});
    FrameLoop loop(world);
    loop.SetWaiter(&screen);
    EXPECT_EQ(loop.Run(100), 100);
    EXPECT_EQ(clock->NowUs(), 100 * 20000);
}

}  // namespace
}  // namespace Engine
