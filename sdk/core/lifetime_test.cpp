#include "sdk/core/lifetime.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace Quillfern::Core {
namespace {

TEST(LifetimeTest, AGuardedCallRunsOnlyWhileItsOwnerLives) {
    int calls = 0;
    std::function<bool(float)> step;
    std::function<void()> job;
    std::function<std::string()> text;
    {
        Lifetime owner;
        step = owner.Guard([&calls](float) { return ++calls < 10; });
        job = owner.Guard([&calls] { ++calls; });
        text = owner.Guard([] { return std::string("x"); });
        EXPECT_TRUE(step(0.f));
        job();
        EXPECT_EQ(text(), "x");
        EXPECT_EQ(calls, 2);
    }
    // A routine step ends (false), a job does nothing, a value comes back empty.
    EXPECT_FALSE(step(0.f));
    job();
    EXPECT_EQ(text(), "");
    EXPECT_EQ(calls, 2);
}

TEST(LifetimeTest, ACopyOrMoveHasItsOwnLifetime) {
    int calls = 0;
    std::optional<Lifetime> original{std::in_place};
    auto fromOriginal = original->Guard([&calls] { ++calls; });
    Lifetime copy = *original;
    Lifetime moved = std::move(*original);
    auto fromCopy = copy.Guard([&calls] { calls += 10; });

    original.reset();
    fromOriginal();  // neither the copy nor the move keeps the original's work alive
    fromCopy();
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(moved.Handle().expired());
}

// An owner disposed before it is destroyed, or set up again, cuts off what
// it handed out so far; what it hands out afterwards runs.
TEST(LifetimeTest, RenewCutsOffTheWorkGuardedBeforeIt) {
    int calls = 0;
    Lifetime owner;
    auto before = owner.Guard([&calls] { ++calls; });
    const auto handle = owner.Handle();
    owner.Renew();
    before();
    EXPECT_TRUE(handle.expired());
    auto after = owner.Guard([&calls] { calls += 10; });
    after();
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace Quillfern::Core
