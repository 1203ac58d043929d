/*
 * Checks the dispose list with steps that log, throw, hold an object or add a further step. The
 * first test puts two failing steps between two good ones, so the order, the survival of the pass
 * and the choice of exception show in one run. The second follows a shared object's lifetime
 * through a weak pointer, next to a step that adds to the list while it is being disposed.
 */
#include "game/app/utils/composite_disposable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Harrowdeck::App {
namespace {

TEST(CompositeDisposableTest, EveryStepRunsInOrderAndTheFirstFailureIsThrownAfterwards) {
    std::vector<std::string> ran;
    CompositeDisposable disposables;
    disposables.Add([&] { ran.push_back("a"); });
    disposables.Add([&] {
        ran.push_back("b");
        throw std::runtime_error("b failed");
    });
    disposables.Add([&] {
        ran.push_back("c");
        throw std::logic_error("c failed");
    });
    disposables.Add([&] { ran.push_back("d"); });
    try {
        disposables.Dispose();
        ADD_FAILURE() << "the first failure is thrown again";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "b failed");
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "d"}));
    // Each step runs once: the list is empty afterwards.
    EXPECT_EQ(disposables.Count(), 0u);
    EXPECT_NO_THROW(disposables.Dispose());
    EXPECT_EQ(ran.size(), 4u);
}

TEST(CompositeDisposableTest, ObjectsAreKeptUntilDisposedAndAStepMayAddForTheNextPass) {
    struct Disposable {
        int disposed = 0;
        void Dispose() { ++disposed; }
    };
    auto object = std::make_shared<Disposable>();
    std::weak_ptr<Disposable> watched = object;
    CompositeDisposable disposables;
    // The move leaves the list as the only owner, so the weak pointer shows when the list lets go.
    disposables.Add(std::move(object));
    // Add drops an empty pointer, so the count stays at 1.
    disposables.Add(std::shared_ptr<Disposable>());
    EXPECT_EQ(disposables.Count(), 1u);
    int later = 0;
    disposables.Add([&] { disposables.Add([&] { ++later; }); });
    ASSERT_FALSE(watched.expired());
    disposables.Dispose();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(later, 0);
    disposables.Dispose();
    EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace Harrowdeck::App
