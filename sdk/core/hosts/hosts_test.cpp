/*
 * Drives the frame hosts through a real frame pump and checks what has happened after each Step.
 * The tests cover routines, the order and timing of updater changes, and the dispatcher host's
 * handling of errors and of duplicates. The dispatcher queue is shared by the whole process, so
 * the fixture empties it around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "sdk/core/hosts/main_thread_dispatcher_host.h"
#include "sdk/core/hosts/q_updater.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/core/main_thread_dispatcher.h"

namespace Quillfern::Core {
namespace {

// Writes both kinds of call into one shared log, so the order between the update and late update
// phases can be compared.
struct Recorder : IQUpdate, IQLateUpdate {
    Recorder(std::vector<std::string>* log, std::string name) : Log(log), Name(std::move(name)) {}
    void QUpdate() override { Log->push_back(Name); }
    void QLateUpdate() override { Log->push_back("late " + Name); }
    std::vector<std::string>* Log;
    std::string Name;
};

class HostsTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadDispatcher::Clear(); }
    void TearDown() override { MainThreadDispatcher::Clear(); }
    Engine::FramePump pump;
};

TEST_F(HostsTest, RoutineManagerRunsRoutinesAndIsRemadeAfterDestruction) {
    auto host = RoutineManager::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(RoutineManager::Instance(), host);
    int steps = 0;
    auto routine = [](int* counter) -> Engine::Routine {
        ++*counter;
        co_await Engine::Wait::NextFrame();
        ++*counter;
        co_await Engine::Wait::NextFrame();
        ++*counter;
    };
    // The routine runs to its first co_await inside StartCor, so steps is 1 before any frame; each
    // Step then resumes it once.
    auto handle = host->StartCor(routine(&steps));
    EXPECT_EQ(steps, 1);
    pump.Step();
    EXPECT_EQ(steps, 2);
    // Stopped while waiting at the second co_await, so the third increment never happens.
    host->StopCor(handle);
    pump.Step();
    EXPECT_EQ(steps, 2);

    Engine::Destroy(host->GetGameObject());
    pump.Step();
    // The test still holds the old host, so its address cannot be reused and the inequality below
    // proves that a new object was made.
    auto again = RoutineManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, host);
}

TEST_F(HostsTest, UpdaterRemovalTakesEffectNextFrameAndLateUpdatesComeAfter) {
    std::vector<std::string> log;
    Recorder a(&log, "a");
    Recorder b(&log, "b");
    auto updater = QUpdater::Instance();
    auto late = QLateUpdater::Instance();
    updater->Add(&a);
    updater->Add(&b);
    late->Add(&a);
    pump.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "late a"}));

    // Remove then add again in one frame: one occurrence remains.
    log.clear();
    // The list goes from [a, b] to [a, b, a] at once; the next pass then erases the first a,
    // leaving [b, a]. The late removal is immediate, so no "late a" is logged.
    updater->Remove(&a);
    updater->Add(&a);
    late->Remove(&a);
    pump.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(updater->Members().size(), 2U);
}

TEST_F(HostsTest, DispatcherHostDrainsEachFrameAndReportsAThrowingAction) {
    std::vector<std::string> errors;
    pump.GetWorld().SetErrorHandler([&](std::exception_ptr, std::string_view where) { errors.emplace_back(where); });
    auto host = MainThreadDispatcherHost::Create();
    ASSERT_NE(host, nullptr);
    std::vector<int> ran;
    std::thread producer([&] {
        MainThreadDispatcher::EnqueueStatic([&] { ran.push_back(1); });
        MainThreadDispatcher::EnqueueStatic([] { throw std::runtime_error("bad"); });
        MainThreadDispatcher::EnqueueStatic([&] { ran.push_back(2); });
    });
    // After the join all three actions are queued, yet none has run, because enqueuing alone runs
    // nothing.
    producer.join();
    EXPECT_TRUE(ran.empty());
    pump.Step();
    // The first frame runs 1 and then the throwing action, which is already off the queue; 2 stays
    // queued for the second frame.
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_EQ(errors, std::vector<std::string>{"MainThreadDispatcher"});
    pump.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    // A second dispatcher object removes itself.
    auto extra = Engine::GameObject::Create("extra");
    // The first host is still recorded as live, so this one finds another object in its place and
    // destroys its own game object.
    extra->AddComponent<MainThreadDispatcherHost>();
    pump.Step();
    EXPECT_TRUE(extra->IsDestroyed());
    EXPECT_EQ(MainThreadDispatcherHost::Create(), host);
}

}  // namespace
}  // namespace Quillfern::Core
