/*
 * Drives coroutines frame by frame with a FramePump and checks when they resume, what stops them
 * and where their errors go. A table of waits is run first, each from two starting points. The
 * later tests share a fixture with one host, a log that the routines append to, and a list of
 * messages from the world's error handler. Starting a routine runs its first step at once; the
 * pump's steps then resume it, so the log's content after a known number of frames is the
 * evidence.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// Lets a test run code in the Update phase without a class of its own; an empty onUpdate does
// nothing.
class Host : public Behaviour {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// The default frame of -1 matches no expected value, so a wait that never resumes fails the
// comparison instead of passing by accident.
struct Resumed {
    int frame = -1;
    FramePhase phase = FramePhase::Idle;
    friend bool operator==(const Resumed&, const Resumed&) = default;
};

// The wait is taken by value and so lives in the coroutine's frame, but `out` stays a reference:
// the caller's Resumed must outlive the routine.
template <typename W>
Routine WaitThenMark(W wait, Resumed& out) {
    co_await wait;
    out = {Time::FrameCount(), World::Current()->Phase()};
}

// Where each wait resumes: started after frame 1 (between frames) or during
// frame 2's Update; frames are 0.1 s long.
TEST(RoutineWaitTest, EachWaitResumesInItsFrameAndPhase) {
    using Make = std::function<Routine(Resumed&)>;
    struct Case {
        std::string name;
        Make make;
        Resumed betweenFrames;
        Resumed fromUpdate;
    };
    const auto R = FramePhase::Routines;
    const auto E = FramePhase::EndOfFrame;
    // Worked case: 0.25 s started after frame 1 has 0.2 s behind it in frame 3 and 0.3 s in frame
    // 4, so it resumes in 4. Started in frame 2's Update it resumes in 5. Waits already satisfied
    // do not suspend, so they report the starting frame and phase.
    const std::vector<Case> cases = {
        {"next frame", [](Resumed& r) { return WaitThenMark(Wait::NextFrame{}, r); }, {2, R}, {3, R}},
        {"end of frame", [](Resumed& r) { return WaitThenMark(Wait::EndOfFrame{}, r); }, {2, E}, {2, E}},
        {"0.25 scaled s", [](Resumed& r) { return WaitThenMark(Wait::Seconds(0.25f), r); }, {4, R}, {5, R}},
        {"0.3 scaled s lands exactly", [](Resumed& r) { return WaitThenMark(Wait::Seconds(0.3f), r); }, {4, R}, {5, R}},
        {"0 s waits a frame", [](Resumed& r) { return WaitThenMark(Wait::Seconds(0), r); }, {2, R}, {3, R}},
        {"negative s waits a frame", [](Resumed& r) { return WaitThenMark(Wait::Seconds(-1), r); }, {2, R}, {3, R}},
        {"0.2 real s", [](Resumed& r) { return WaitThenMark(Wait::RealSeconds(0.2f), r); }, {3, R}, {4, R}},
        {"3 frames", [](Resumed& r) { return WaitThenMark(Wait::Frames(3), r); }, {4, R}, {5, R}},
        {"0 frames runs at once",
         [](Resumed& r) { return WaitThenMark(Wait::Frames(0), r); },
         {1, FramePhase::Idle},
         {2, FramePhase::Update}},
        {"until frame 4",
         [](Resumed& r) { return WaitThenMark(Wait::Until([] { return Time::FrameCount() >= 4; }), r); },
         {4, R},
         {4, R}},
        {"until already true",
         [](Resumed& r) { return WaitThenMark(Wait::Until([] { return true; }), r); },
         {1, FramePhase::Idle},
         {2, FramePhase::Update}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool fromUpdate : {false, true}) {
            SCOPED_TRACE(fromUpdate ? "started in Update" : "started between frames");
            // A fresh pump for each run makes the frame count, and so the expected frame numbers,
            // independent of the case before.
            FramePump pump;
            auto host = GameObject::Create("host")->AddComponent<Host>();
            Resumed resumed;
            pump.Step(0.1);
            if (fromUpdate) {
                host->onUpdate = [&] {
                    // Update runs in each later frame too; without the frame check every one of
                    // them would start another routine and overwrite the result.
                    if (Time::FrameCount() == 2) host->StartRoutine(c.make(resumed));
                };
            } else {
                host->StartRoutine(c.make(resumed));
            }
            // Six more frames end at frame 7, past the latest expected resume in frame 5, so a
            // late resume is still recorded and shown.
            pump.StepFrames(6, 0.1);
            EXPECT_EQ(resumed, fromUpdate ? c.fromUpdate : c.betweenFrames)
                << "resumed at frame " << resumed.frame << " phase " << static_cast<int>(resumed.phase);
        }
    }
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An exception_ptr can't be read directly; it is thrown again here to get at its message.
        pump.GetWorld().SetErrorHandler([this](std::exception_ptr e, std::string_view) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                errors.push_back(ex.what());
            }
        });
    }
    // Members are built in declaration order, so the pump and its world are there before the host
    // object is created.
    FramePump pump;
    std::shared_ptr<Host> host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
    std::vector<std::string> errors;
};

// Leaves a mark on each side of two waits. With 0 seconds the marks come at the start, in the next
// frame and in the one after, so two frames finish it. The log is held by reference and must
// outlive the routine.
Routine Steps(std::vector<std::string>& log, float seconds) {
    log.push_back("first");
    co_await Wait::Seconds(seconds);
    log.push_back("second");
    co_await Wait::NextFrame{};
    log.push_back("third");
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndAStoppedRoutineNeverResumes) {
    RoutineHandle handle = host->StartRoutine(Steps(log, 0.5f));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(handle.IsRunning());
    // Only 0.3 of the 0.5 seconds pass, so the routine is stopped in the middle of its wait; the 2
    // seconds stepped afterwards would have been ample to finish it.
    pump.StepFor(0.3, 0.1);
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    pump.StepFor(2.0, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    handle.Stop();  // stopping twice is harmless
}

TEST_F(RoutineTest, StopAllAndDeactivationStopOnlyThatHostsRoutines) {
    auto other = GameObject::Create("other")->AddComponent<Host>();
    std::vector<std::string> otherLog;
    auto a = host->StartRoutine(Steps(log, 0));
    auto b = host->StartRoutine(Steps(log, 0));
    auto c = other->StartRoutine(Steps(otherLog, 0));
    host->StopAllRoutines();
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(c.IsRunning());
    auto d = host->StartRoutine(Steps(log, 0));
    host->GetGameObject().SetActive(false);
    EXPECT_FALSE(d.IsRunning()) << "deactivation stops the host's routines";
    pump.StepFrames(3);
    // The three entries are the first steps of a, b and d, one each; none of them got further. The
    // other host's routine ran all three steps.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "first"}));
    EXPECT_EQ(otherLog, (std::vector<std::string>{"first", "second", "third"}));

    // Starting on an inactive host does not throw to the caller: it gives back a handle that is
    // not running, and one error is in the handler's list.
    auto e = host->StartRoutine(Steps(log, 0));
    EXPECT_FALSE(e.IsRunning()) << "an inactive host runs no routine";
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(RoutineTest, DestroyingSomeOfManyHostsStopsOnlyTheirRoutinesAndKeepsTheRootOrder) {
    std::vector<std::shared_ptr<GameObject>> objects;
    // Sized up front and never resized, because the suspended routines hold references to its
    // elements.
    std::vector<std::vector<std::string>> logs(6);
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < 6; ++i) {
        objects.push_back(GameObject::Create("o" + std::to_string(i)));
        auto behaviour = objects.back()->AddComponent<Host>();
        handles.push_back(behaviour->StartRoutine(Steps(logs[static_cast<std::size_t>(i)], 0)));
        handles.push_back(behaviour->StartRoutine(Steps(logs[static_cast<std::size_t>(i)], 0)));
    }
    // The last root, one in the middle and the first, in one frame.
    for (int i : {5, 2, 0}) Destroy(*objects[static_cast<std::size_t>(i)]);
    pump.StepFrames(3);
    std::vector<std::string> roots;
    for (const auto& root : pump.GetWorld().RootObjects()) roots.push_back(root->Name());
    EXPECT_EQ(roots, (std::vector<std::string>{"host", "o1", "o3", "o4"}));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const bool destroyed = i == 0 || i == 2 || i == 5;
        // Both groups have ended by now: the destroyed hosts' routines were stopped, the others
        // finished within two frames. The log sizes tell them apart: two routines with one mark
        // each make 2, with three marks each 6.
        EXPECT_FALSE(handles[static_cast<std::size_t>(2 * i)].IsRunning());
        EXPECT_EQ(logs[static_cast<std::size_t>(i)].size(), destroyed ? 2u : 6u);
    }
    // A new root goes after the ones left; one destroyed at once leaves the list at once.
    auto later = GameObject::Create("later");
    DestroyImmediate(*objects[3]);
    roots.clear();
    for (const auto& root : pump.GetWorld().RootObjects()) roots.push_back(root->Name());
    EXPECT_EQ(roots, (std::vector<std::string>{"host", "o1", "o4", "later"}));
}

TEST_F(RoutineTest, ARoutineCanStopItselfOrItsWholeHostFromInsideAStep) {
    RoutineHandle self;
    // The coroutine lambdas take what they need as parameters, which are kept in the coroutine's
    // frame. Captures would stay in the lambda object and be reached through it after each resume.
    auto stopsItself = [](RoutineHandle& me, std::vector<std::string>& log) -> Routine {
        co_await Wait::NextFrame{};
        // Stopping from inside does not cut the step short; the routine just isn't resumed after
        // its next co_await.
        me.Stop();
        log.push_back("rest of the step runs");
        co_await Wait::NextFrame{};
        log.push_back("never");
    };
    auto stopsAll = [](Host& h, std::vector<std::string>& log) -> Routine {
        co_await Wait::NextFrame{};
        h.StopAllRoutines();
        co_await Wait::NextFrame{};
        log.push_back("never either");
    };
    // `self` is passed by reference before it is assigned. That works because the routine first
    // suspends and touches it only in a later frame, when StartRoutine has returned the handle.
    self = host->StartRoutine(stopsItself(self, log));
    // Its 10 second wait can't end within three frames, so only the sibling's StopAllRoutines can
    // have stopped it.
    auto sibling = host->StartRoutine(Steps(log, 10));
    auto all = host->StartRoutine(stopsAll(*host, log));
    pump.StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "rest of the step runs"}));
    EXPECT_FALSE(self.IsRunning());
    EXPECT_FALSE(sibling.IsRunning());
    EXPECT_FALSE(all.IsRunning());
    EXPECT_EQ(pump.GetWorld().Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DestroyedHostEndsItsRoutinesAndGuardedCallbacks) {
    int calls = 0;
    // The guarded callback runs its body only while the host is alive: the first call counts, the
    // one after destruction does nothing.
    auto callback = Guarded(Handle<Host>(host), [&calls] { ++calls; });
    auto handle = host->StartRoutine(Steps(log, 1));
    callback();
    EXPECT_EQ(calls, 1);

    Destroy(host->GetGameObject());
    EXPECT_FALSE(handle.IsRunning()) << "routines end when destruction is asked";
    pump.StepFor(3.0, 0.1);
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    // The fixture still owns a shared_ptr to the host here, so IsAlive follows destruction in the
    // engine and not the lifetime of the memory.
    EXPECT_FALSE(Handle<Host>(host).IsAlive());
}

TEST_F(RoutineTest, HostDestroyedByItsOwnRoutineStopsAfterThatStep) {
    auto selfDestroy = [](std::vector<std::string>& log, Host& h) -> Routine {
        co_await Wait::NextFrame{};
        DestroyImmediate(h.GetGameObject());
        log.push_back("after destroy");  // the step in progress finishes
        co_await Wait::NextFrame{};
        log.push_back("never");
    };
    host->StartRoutine(selfDestroy(log, *host));
    pump.StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after destroy"}));
}

TEST_F(RoutineTest, ScaledWaitsStallAtTimeScaleZeroWhileRealWaitsPass) {
    auto scaled = [](std::vector<std::string>& log) -> Routine {
        co_await Wait::Seconds(1);
        log.push_back("scaled");
    };
    auto real = [](std::vector<std::string>& log) -> Routine {
        co_await Wait::RealSeconds(1);
        log.push_back("real");
    };
    Time::SetTimeScale(0);
    host->StartRoutine(scaled(log));
    host->StartRoutine(real(log));
    pump.StepFor(5.0, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::ScaledTime(), 0.0);

    Time::SetTimeScale(0.5f);
    // At half speed 1.9 real seconds add 0.95 scaled ones to the 0 gathered so far; the next 0.1 s
    // frame adds 0.05 and reaches the full second.
    pump.StepFor(1.9, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"real"})) << "0.95 scaled seconds so far";
    pump.StepFrames(1, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
    EXPECT_THROW(Time::SetTimeScale(-1), std::invalid_argument);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndAndPassErrorsUp) {
    auto inner = [](std::vector<std::string>& log, bool fail) -> Routine {
        log.push_back("inner start");
        co_await Wait::NextFrame{};
        if (fail) throw std::runtime_error("inner failed");
        log.push_back("inner end");
    };
    // Capturing `inner` by reference is fine across suspensions, since both lambdas live until the
    // end of the test.
    auto outer = [&inner](std::vector<std::string>& log, bool fail) -> Routine {
        try {
            co_await inner(log, fail);
            log.push_back("outer after inner");
        } catch (const std::runtime_error& e) {
            log.push_back(std::string("outer caught ") + e.what());
        }
        co_await inner(log, true);  // not caught: ends the routine
        log.push_back("never");
    };
    host->StartRoutine(outer(log, false));
    EXPECT_EQ(log, (std::vector<std::string>{"inner start"}));
    pump.StepFrames(3);
    // The second "inner start" comes from the call outside the try block. Its failure passes
    // through the outer routine, ends it and arrives at the world's error handler.
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "outer after inner", "inner start"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"inner failed"}));

    log.clear();
    errors.clear();
    host->StartRoutine(outer(log, true));
    pump.StepFrames(3);
    // The first failure is caught inside the routine and never reaches the handler; only the
    // second does, hence one error.
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "outer caught inner failed", "inner start"}));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutine) {
    auto slow = host->StartRoutine(Steps(log, 0.5f));
    auto waiter = [](RoutineHandle other, std::vector<std::string>& log) -> Routine {
        co_await other;
        log.push_back("waited");
    };
    auto other = GameObject::Create("o")->AddComponent<Host>();
    other->StartRoutine(waiter(slow, log));
    // Five frames complete the 0.5 s wait and log "second", but the slow routine still has a frame
    // to wait, so the waiter on the other host must not have moved.
    pump.StepFor(0.5, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    pump.StepFrames(2, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third", "waited"}));
}

TEST_F(RoutineTest, ErrorInTheFirstStepReachesTheCaller) {
    auto failing = []() -> Routine {
        throw std::runtime_error("at once");
        // Never reached, but its presence makes the lambda a coroutine, so the throw happens in
        // the routine's first step and not in the plain call to failing().
        co_return;
    };
    EXPECT_THROW(host->StartRoutine(failing()), std::runtime_error);
    EXPECT_EQ(pump.GetWorld().Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StoppingReleasesTheRoutinesLocals) {
    auto token = std::make_shared<int>(1);
    std::weak_ptr<int> watch = token;
    auto holder = [](std::shared_ptr<int> held) -> Routine {
        co_await Wait::Seconds(100);
        (void)held;
    };
    // The only strong reference moves into the coroutine's frame, so the weak_ptr expires just
    // when that frame is released. The handle is still in scope at that point and must not keep
    // the frame alive.
    auto handle = host->StartRoutine(holder(std::move(token)));
    EXPECT_FALSE(watch.expired());
    handle.Stop();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace Engine
