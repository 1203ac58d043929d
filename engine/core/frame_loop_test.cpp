#include "engine/core/frame_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/deadlines.h"
#include "engine/core/frame_wake.h"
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

// The frame after which a screen still since frame `stillFrom` first rests, at 50 frames a second.
constexpr int FirstRestingFrame(int stillFrom) {
    return stillFrom + static_cast<int>(FrameLoop::StillUsBeforeRest / (1000000 / 50));
}

TEST(FrameLoopTest, AStillScreenRestsUntilInputOrADeadlineAndComesBackToTheFullRateWhenItMoves) {
    constexpr std::int64_t Period = 1000000 / 50, Rest = FrameLoop::RestIntervalUs;
    constexpr int FirstRest = FirstRestingFrame(2);  // frame 1 changes the screen
    // Then: input cuts the second rest short; a single change in a resting frame keeps the loop
    // resting; two changed frames in a row bring the full rate back until the screen has
    // stood still long enough again.
    constexpr int LoneChange = FirstRest + 2, Moving = FirstRest + 4;
    constexpr int SecondRest = FirstRestingFrame(Moving + 2);
    auto clock = std::make_shared<ManualClock>();
    World world(clock);
    Application::SetTargetFrameRate(50);
    auto times = GameObject::Create("t")->AddComponent<FrameTimes>();
    GameObject::Create("q")->AddComponent<QuitAtFrame>(SecondRest + 1);
    StillScreen screen(*clock, {1, LoneChange, Moving, Moving + 1}, {2});
    FrameLoop loop(world);
    loop.SetWaiter(&screen);
    EXPECT_EQ(loop.Run(), SecondRest + 1);

    std::vector<std::int64_t> gaps;
    for (std::size_t i = 1; i < times->starts.size(); ++i) gaps.push_back(times->starts[i] - times->starts[i - 1]);
    // gaps[f - 1] is the time from frame f to the next (frames count from 1).
    std::vector<std::int64_t> expected(gaps.size(), Period);
    expected[FirstRest - 1] = Rest;  // nothing due: the longest rest
    expected[FirstRest] = Period;    // input came a millisecond in: the next frame at the frame rate
    expected[LoneChange] = Rest;     // the frame after the lone change was still: resting on
    expected[SecondRest - 1] = Rest;
    EXPECT_EQ(gaps, expected);
    EXPECT_EQ(clock->NowUs(), times->starts.back()) << "no wait after the frame that quit";
}

// A window closed a millisecond into the first rest; the frame that sees it quits.
class ClosedWhileResting final : public IFrameWaiter {
public:
    explicit ClosedWhileResting(ManualClock& clock) : _clock(clock) {}
    bool FrameChanged() const override { return false; }
    void WaitUntil(std::int64_t /*untilUs*/) override {
        _clock.AdvanceUs(1000);
        closed = true;
    }
    bool QuitArrived() override { return closed; }
    bool closed = false;

private:
    ManualClock& _clock;
};

class QuitWhenClosed : public Behaviour {
public:
    explicit QuitWhenClosed(const ClosedWhileResting& screen) : _screen(screen) {}

protected:
    void Update() override {
        if (_screen.closed) Application::Quit();
    }

private:
    const ClosedWhileResting& _screen;
};

TEST(FrameLoopTest, AQuitArrivingInARestIsHandledAtOnceWithoutWaitingForTheNextFramesSlot) {
    auto clock = std::make_shared<ManualClock>();
    World world(clock);
    Application::SetTargetFrameRate(50);
    ClosedWhileResting screen(*clock);
    auto times = GameObject::Create("t")->AddComponent<FrameTimes>();
    GameObject::Create("q")->AddComponent<QuitWhenClosed>(screen);
    FrameLoop loop(world);
    loop.SetWaiter(&screen);
    constexpr int Resting = FirstRestingFrame(1);
    EXPECT_EQ(loop.Run(), Resting + 1);
    ASSERT_EQ(times->starts.size(), static_cast<std::size_t>(Resting + 1));
    EXPECT_EQ(times->starts[Resting] - times->starts[Resting - 1], 1000) << "the frame after the close came at once";
    EXPECT_EQ(clock->NowUs(), times->starts.back());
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
    struct Case {
        std::string name;
        float timeScale;
        bool real;
        float seconds;
        std::int64_t resumedAfterUs;  // -1: not within the frames watched
        std::vector<std::int64_t> frames;
    };
    const std::vector<Case> cases = {
        {"scaled seconds", 1.0f, false, 0.25f, 250000, {250000, 250000 + Rest}},
        {"scaled seconds at half speed", 0.5f, false, 0.125f, 250000, {250000, 250000 + Rest}},
        {"real seconds whatever the time scale", 0.25f, true, 0.15f, 150000, {150000, 150000 + Rest}},
        {"a wait longer than the rest interval", 1.0f, false, 1.5f, 1500000, {Rest, 1500000, 1500000 + Rest}},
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
        const int start = FirstRestingFrame(1) + 3;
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

// Every second of scaled time it changes what the screen shows, as a game clock's label does.
class SecondsLabel : public Behaviour {
public:
    std::vector<std::int64_t> tickStarts;  // the clock at the frames that changed the label
    [[nodiscard]] bool ChangedThisFrame() const { return _tickFrame == Time::FrameCount(); }

protected:
    void Start() override { StartRoutine(Tick()); }

private:
    Routine Tick() {
        for (;;) {
            co_await Wait::Seconds(1.0f);
            _tickFrame = Time::FrameCount();
            tickStarts.push_back(World::Require().Clock().NowUs());
        }
    }
    int _tickFrame = 0;
};

class QuitAtTime : public Behaviour {
public:
    explicit QuitAtTime(std::int64_t us) : _us(us) {}

protected:
    void Update() override {
        if (World::Require().Clock().NowUs() >= _us) Application::Quit();
    }

private:
    std::int64_t _us;
};

// A window whose screen changes in the first frame (a move) and when the label changes.
class LabelScreen final : public IFrameWaiter {
public:
    LabelScreen(ManualClock& clock, const SecondsLabel& label) : _clock(clock), _label(label) {}
    bool FrameChanged() const override { return Time::FrameCount() == 1 || _label.ChangedThisFrame(); }
    void WaitUntil(std::int64_t untilUs) override { _clock.SleepUntil(untilUs); }

private:
    ManualClock& _clock;
    const SecondsLabel& _label;
};

TEST(FrameLoopTest, AClockTickingOnAStillScreenCostsTwoFramesASecondAndShowsEachSecondOnTime) {
    constexpr std::int64_t Second = 1000000, End = 20 * Second;
    auto clock = std::make_shared<ManualClock>();
    World world(clock);
    Application::SetTargetFrameRate(60);
    auto times = GameObject::Create("t")->AddComponent<FrameTimes>();
    auto label = GameObject::Create("l")->AddComponent<SecondsLabel>();
    GameObject::Create("q")->AddComponent<QuitAtTime>(End);
    LabelScreen screen(*clock, *label);
    FrameLoop loop(world);
    loop.SetWaiter(&screen);
    loop.Run();

    std::vector<std::int64_t> expectedTicks;
    for (std::int64_t t = Second; t <= End; t += Second) expectedTicks.push_back(t);
    EXPECT_EQ(label->tickStarts, expectedTicks) << "each second's frame begins at its second";
    // Once resting (within a second of the move), each second brings the frame that shows the
    // new label and the one after it, which finds the screen still.
    const auto framesFrom = [&](std::int64_t fromUs) {
        return std::count_if(times->starts.begin(), times->starts.end(), [&](std::int64_t t) { return t >= fromUs; });
    };
    EXPECT_EQ(framesFrom(2 * Second), 2 * 18 + 1) << "18 seconds of two frames, and the frame that quit";
}

// A window whose wait blocks in real time until Interrupt() or a while has passed.
class BlockingScreen final : public IFrameWaiter {
public:
    explicit BlockingScreen(ManualClock& clock) : _clock(clock) {}
    bool FrameChanged() const override { return false; }
    void WaitUntil(std::int64_t untilUs) override {
        std::unique_lock lock(_mutex);
        if (_woken.wait_for(lock, std::chrono::seconds(5), [this] { return _interrupted; })) {
            _interrupted = false;
            _clock.AdvanceUs(1000);  // a millisecond in
            return;
        }
        _clock.SleepUntil(untilUs);
    }
    void Interrupt() override {
        std::lock_guard lock(_mutex);
        _interrupted = true;
        _woken.notify_all();
    }

private:
    ManualClock& _clock;
    std::mutex _mutex;
    std::condition_variable _woken;
    bool _interrupted = false;
};

// In frame `fromThread` it has another thread wake the loop a little later; in frame
// `fromFrame` it wakes it itself (work queued on the main thread during a frame).
class Waker : public Behaviour {
public:
    Waker(int fromThread, int fromFrame) : _fromThread(fromThread), _fromFrame(fromFrame) {}
    ~Waker() override {
        if (_thread.joinable()) _thread.join();
    }

protected:
    void Update() override {
        if (Time::FrameCount() == _fromThread)
            _thread = std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                FrameWake::Wake();
            });
        if (Time::FrameCount() == _fromFrame) FrameWake::Wake();
    }

private:
    int _fromThread, _fromFrame;
    std::thread _thread;
};

TEST(FrameLoopTest, WorkHandedToTheMainThreadCutsARestShort) {
    constexpr std::int64_t Period = 1000000 / 50;
    const int resting = FirstRestingFrame(1);  // the first rest follows this frame
    auto clock = std::make_shared<ManualClock>();
    World world(clock);
    Application::SetTargetFrameRate(50);
    auto times = GameObject::Create("t")->AddComponent<FrameTimes>();
    GameObject::Create("w")->AddComponent<Waker>(resting, resting + 1);
    GameObject::Create("q")->AddComponent<QuitAtFrame>(resting + 2);
    BlockingScreen screen(*clock);
    FrameLoop loop(world);
    loop.SetWaiter(&screen);
    const auto began = std::chrono::steady_clock::now();
    loop.Run();
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(4)) << "no wait ran to its end";
    ASSERT_EQ(times->starts.size(), static_cast<std::size_t>(resting + 2));
    EXPECT_EQ(times->starts[resting] - times->starts[resting - 1], Period) << "woken from another thread";
    EXPECT_EQ(times->starts[resting + 1] - times->starts[resting], Period) << "woken in a frame: no wait";
    FrameWake::Wake();  // no loop runs: nothing happens
}

TEST(FrameLoopTest, ASecondsSourceWakesARestingLoopAtItsTime) {
    // A source asks for a frame 1.25 s of its time after the start (scaled: at half speed).
    constexpr std::int64_t Target = 1250000;
    for (const bool scaled : {false, true}) {
        SCOPED_TRACE(scaled ? "scaled seconds at half speed" : "real seconds at half speed");
        auto clock = std::make_shared<ManualClock>();
        World world(clock);
        Application::SetTargetFrameRate(50);
        Time::SetTimeScale(0.5f);
        auto times = GameObject::Create("t")->AddComponent<FrameTimes>();
        const std::int64_t due = scaled ? 2 * Target : Target;
        GameObject::Create("q")->AddComponent<QuitAtTime>(due);
        const auto token = Deadlines::AddSecondsSource(world, scaled, [&] {
            const std::int64_t ownTime = scaled ? world.ScaledTimeUs() : times->starts.back();
            return ownTime >= Target ? std::numeric_limits<double>::infinity()
                                     : static_cast<double>(Target - ownTime) / 1e6;
        });
        StillScreen screen(*clock, {}, {});
        FrameLoop loop(world);
        loop.SetWaiter(&screen);
        loop.Run();
        EXPECT_EQ(times->starts.back(), due) << "the loop rested from half a second on and woke on time";
        Deadlines::RemoveSource(world, token);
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
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "shown Menu", "shown Table", "end", "quit-delivered"}));
    std::filesystem::remove(path);
}

// The frame lines in the trace file at `path` so far.
int FrameLinesIn(const std::filesystem::path& path) {
    std::ifstream in(path);
    int frames = 0;
    for (std::string line; std::getline(in, line);) frames += line.find(" frame") != std::string::npos;
    return frames;
}

// Counts the trace's frame lines in a frame's update and when the loop first rests.
class TraceReader final : public IFrameWaiter {
public:
    TraceReader(ManualClock& clock, std::filesystem::path path) : _clock(clock), _path(std::move(path)) {}
    bool FrameChanged() const override { return Time::FrameCount() == 1; }
    void WaitUntil(std::int64_t untilUs) override {
        if (atFirstRest < 0) {
            atFirstRest = FrameLinesIn(_path);
            framesAtFirstRest = Time::FrameCount();
        }
        _clock.SleepUntil(untilUs);
    }
    int atFirstRest = -1;
    int framesAtFirstRest = 0;

private:
    ManualClock& _clock;
    std::filesystem::path _path;
};

class ReadTraceAtFrame : public Behaviour {
public:
    ReadTraceAtFrame(int frame, std::filesystem::path path) : _frame(frame), _path(std::move(path)) {}
    int lines = -1;

protected:
    void Update() override {
        if (Time::FrameCount() == _frame) lines = FrameLinesIn(_path);
    }

private:
    int _frame;
    std::filesystem::path _path;
};

// A frame line a frame would cost a write each: frames at the full rate are written in
// batches, and all of them before the loop rests (a tool counts them then).
TEST(FrameLoopTest, TheTraceWritesFrameLinesInBatchesAndAllOfThemBeforeARest) {
    const auto path = std::filesystem::temp_directory_path() / ("hd_frame_lines_" + std::to_string(::getpid()));
    std::filesystem::remove(path);
    ::setenv("HD_FRAME_TRACE", path.c_str(), 1);
    ::setenv("HD_FRAME_TRACE_FRAMES", "1", 1);
    constexpr int Quit = FirstRestingFrame(2) + 3;
    auto clock = std::make_shared<ManualClock>();
    World world(clock);
    Application::SetTargetFrameRate(50);
    auto read = GameObject::Create("r")->AddComponent<ReadTraceAtFrame>(10, path);
    GameObject::Create("q")->AddComponent<QuitAtFrame>(Quit);
    TraceReader reader(*clock, path);
    FrameLoop loop(world);
    loop.SetWaiter(&reader);
    EXPECT_EQ(loop.Run(), Quit);
    ::unsetenv("HD_FRAME_TRACE");
    ::unsetenv("HD_FRAME_TRACE_FRAMES");
    EXPECT_LT(read->lines, 9) << "nine frames ran before the tenth: not a write each";
    EXPECT_EQ(reader.framesAtFirstRest, FirstRestingFrame(2));
    EXPECT_EQ(reader.atFirstRest, reader.framesAtFirstRest) << "every frame run was written before the rest";
    EXPECT_EQ(FrameLinesIn(path), Quit);
    std::filesystem::remove(path);
}

// Each frame's unscaled and scaled delta, kept across scene loads.
class Deltas : public Behaviour {
public:
    std::vector<std::int64_t> unscaled, scaled;

protected:
    void Update() override {
        unscaled.push_back(World::Require().UnscaledDeltaUs());
        scaled.push_back(World::Require().ScaledDeltaUs());
    }
};

TEST(FrameLoopTest, AFrameAfterASlowSceneLoadCountsAtMostTheMaximumOnTheScaledClock) {
    constexpr std::int64_t Period = 1000000 / 50, Load = 2000000;
    auto clock = std::make_shared<ManualClock>();
    World world(clock);
    Application::SetTargetFrameRate(50);
    world.RegisterScene("Slow", [&] { clock->AdvanceUs(Load); });
    auto object = GameObject::Create("d");
    DontDestroyOnLoad(*object);
    auto deltas = object->AddComponent<Deltas>();
    world.LoadScene("Slow");  // built at the start of frame 1
    FrameLoop(world).Run(4);
    // Frame 1 loads; frame 2 follows the load.
    ASSERT_EQ(deltas->unscaled.size(), 4u);
    EXPECT_EQ(deltas->unscaled[1], Load) << "the real time of the slow frame";
    EXPECT_EQ(deltas->scaled[1], FrameLoop::MaxFrameDeltaUs) << "a game clock gets no more than this";
    EXPECT_EQ(deltas->scaled[2], Period);
    EXPECT_EQ(deltas->scaled[3], Period);
}

// A still screen whose waits end `oversleepUs` after the time they were asked to end.
class OversleepingScreen final : public IFrameWaiter {
public:
    OversleepingScreen(ManualClock& clock, std::int64_t oversleepUs) : _clock(clock), _oversleepUs(oversleepUs) {}
    bool FrameChanged() const override { return false; }
    void WaitUntil(std::int64_t untilUs) override { _clock.SleepUntil(untilUs + _oversleepUs); }

private:
    ManualClock& _clock;
    std::int64_t _oversleepUs;
};

TEST(FrameLoopTest, APlannedRestCountsInFullAndAnOversleptOneOnlyAsPlanned) {
    constexpr std::int64_t Rest = FrameLoop::RestIntervalUs;
    struct Case {
        const char* name;
        std::int64_t oversleepUs, countedUs;
    };
    const Case cases[] = {
        {"woken on time", 0, Rest},
        {"woken a little late", 10000, Rest + 10000},
        {"stopped for a minute", 60000000, Rest + FrameLoop::LateWakeUs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clock = std::make_shared<ManualClock>();
        World world(clock);
        Application::SetTargetFrameRate(50);
        auto deltas = GameObject::Create("d")->AddComponent<Deltas>();
        const int rested = FirstRestingFrame(1);  // the first rest follows this frame
        GameObject::Create("q")->AddComponent<QuitAtFrame>(rested + 1);
        OversleepingScreen screen(*clock, c.oversleepUs);
        FrameLoop loop(world);
        loop.SetWaiter(&screen);
        loop.Run();
        ASSERT_EQ(deltas->scaled.size(), static_cast<std::size_t>(rested + 1));
        EXPECT_EQ(deltas->unscaled.back(), Rest + c.oversleepUs);
        EXPECT_EQ(deltas->scaled.back(), c.countedUs);
    }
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
