/*
 * Drives StateMachine<int> with steps that finish at once or when a test calls their saved
 * callback, and compares the ids announced through StateChanged with the expected path. The
 * fixture subscribes before a test adds its steps, so `changes` records a run from its first step,
 * repeated visits included. A step added with one id finishes with done(); one added with two ids
 * finishes with done(bool), and false sends the run to the second id.
 */
#include "sdk/core/state_machine/state_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Quillfern::StateMachine {
namespace {

// A step object that keeps the callback it is given.
struct Step final : IState<int> {
    // Never finishes by itself: a finish comes only from whoever calls the stored callback.
    void Start() override {}
    int StateId() const override { return 5; }
    const StateFinishCallback& FinishCallback() const override { return callback; }
    void SetFinishCallback(StateFinishCallback c) override { callback = std::move(c); }
    StateFinishCallback callback;
};

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() {
        // The subscription must be kept: as a discarded temporary it would end with this statement
        // and `changes` would stay empty.
        subscriptions.push_back(
            machine.StateChanged().Subscribe([this](StateMachine<int>&, int id) { changes.push_back(id); }));
    }
    StateMachine<int> machine;
    std::vector<int> changes;
    // Declared last and so destroyed first: the handler, which writes to `changes`, is gone before
    // `changes` and `machine` are.
    std::vector<Quillfern::Core::Subscription> subscriptions;
};

TEST_F(StateMachineTest, ImmediateStepsRunThroughInsideStart) {
    for (int id : {1, 2, 3}) machine.AddState(id, [](std::function<void()> done) { done(); });
    EXPECT_EQ(machine.CurrentStateId(), 0);
    machine.StartMachine();
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(machine.IsRunning());
}

TEST_F(StateMachineTest, FailedConditionJumpsBackAndRunsOnInOrder) {
    int attempts = 0;
    machine.AddState(1, [](std::function<void()> done) { done(); });
    machine.AddState(2, [](std::function<void()> done) { done(); });
    // The first visit gives 1 >= 2, false, and jumps back to step 1; the second gives 2 >= 2,
    // true, and goes on to step 4.
    machine.AddState(3, 1, [&](std::function<void(bool)> done) { done(++attempts >= 2); });
    machine.AddState(4, [](std::function<void()> done) { done(); });
    machine.StartMachine();
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3, 1, 2, 3, 4}));
    EXPECT_FALSE(machine.IsRunning());
}

TEST_F(StateMachineTest, JumpToAMissingIdEndsTheRun) {
    machine.AddState(1, 99, [](std::function<void(bool)> done) { done(false); });
    // Would show up in `changes` if a failed jump fell through to the next step.
    machine.AddState(2, [](std::function<void()> done) { done(); });
    machine.StartMachine();
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_FALSE(machine.IsRunning());
}

TEST_F(StateMachineTest, LateAndForeignFinishesAreIgnored) {
    std::function<void()> finishFirst;
    std::function<void()> finishSecond;
    machine.AddState(1, [&](std::function<void()> done) { finishFirst = done; });
    machine.AddState(2, [&](std::function<void()> done) { finishSecond = done; });
    machine.StartMachine();
    machine.StartMachine();  // running: nothing
    EXPECT_EQ(changes, std::vector<int>{1});
    finishFirst();
    finishFirst();  // no longer current
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
    EXPECT_EQ(machine.CurrentStateId(), 2);
    finishSecond();
    EXPECT_FALSE(machine.IsRunning());
    finishSecond();  // idle
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
}

TEST_F(StateMachineTest, HoldBeforeStartStopsAfterTheFirstStepUntilContinue) {
    std::vector<std::string> flags;
    // Held in named locals declared after `flags`, so both handlers stay subscribed for the whole
    // test and end before the vector they write to.
    const auto onIsRunningChanged = machine.IsRunningChanged().Subscribe(
        [&](StateMachine<int>&, bool v) { flags.push_back(v ? "running" : "idle"); });
    const auto onIsStoppedChanged =
        machine.IsStoppedChanged().Subscribe([&](StateMachine<int>&, bool v) { flags.push_back(v ? "held" : "free"); });
    for (int id : {1, 2}) machine.AddState(id, [](std::function<void()> done) { done(); });
    // The hold does not prevent the start: step 1 still runs and finishes, but step 2 waits for
    // Continue.
    machine.StopMachine();
    machine.StartMachine();
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_TRUE(machine.IsRunning());
    machine.Continue();
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
    // StopMachine gives "held", StartMachine "running", Continue "free", and the end of step 2
    // "idle".
    EXPECT_EQ(flags, (std::vector<std::string>{"held", "running", "free", "idle"}));
}

TEST_F(StateMachineTest, EmptyMachineAndUncountedStepObjectsDoNotStart) {
    machine.StartMachine();
    EXPECT_FALSE(machine.IsRunning());
    machine.AddState(std::make_shared<Step>());
    machine.StartMachine();
    EXPECT_FALSE(machine.IsRunning());
    EXPECT_TRUE(changes.empty());
}

// A step that answers after its machine is gone (a late network answer,
// a closed screen) must not reach into the freed machine.
TEST(StateMachineLifetimeTest, FinishesAfterTheMachineIsGoneDoNothing) {
    // Declared outside the block below so that the saved callbacks outlive the machine.
    std::function<void()> finishState;
    std::function<void(bool)> finishCondition;
    auto step = std::make_shared<Step>();
    {
        StateMachine<int> machine;
        machine.AddState(1, [&](std::function<void()> done) { finishState = done; });
        machine.AddState(2, 1, [&](std::function<void(bool)> done) { finishCondition = done; });
        machine.AddState(step);
        machine.StartMachine();
        // Moves the run to step 2, which fills finishCondition; calling it while empty would
        // throw.
        finishState();
        ASSERT_TRUE(finishCondition);
    }
    // There is nothing to compare from here on: the check is that the calls return without
    // touching the destroyed machine.
    finishState();
    finishCondition(false);
    finishCondition(true);
    // The run never reached this step, so its callback must have been set before its turn came.
    step->callback(*step);
}

}  // namespace
}  // namespace Quillfern::StateMachine
