#include "sdk/liveops/resources/context/live_ops_context.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace LiveOps {
namespace {

struct IStore {
    virtual ~IStore() = default;
};
struct Store final : IStore {};
struct Controller {};

TEST(LiveOpsContextTest, ObjectsAreFoundUnderTheTypeTheyWereBoundAs) {
    EXPECT_EQ(LiveOpsContext::GetInstance<Controller>(), nullptr);
    auto store = std::make_shared<Store>();
    LiveOpsContext::Bind<IStore>(store);
    EXPECT_EQ(LiveOpsContext::GetInstance<IStore>(), store);
    EXPECT_EQ(LiveOpsContext::GetInstance<Store>(), nullptr);

    auto controller = std::make_shared<Controller>();
    LiveOpsContext::Bind(controller);
    EXPECT_EQ(LiveOpsContext::GetInstance<Controller>(), controller);
    try {
        LiveOpsContext::Bind(std::make_shared<Controller>());
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("An item with the same key has already been added."));
    }
    EXPECT_EQ(LiveOpsContext::GetInstance<Controller>(), controller);

    LiveOpsContext::Unbind<Store>();  // never bound: nothing
    LiveOpsContext::Unbind<Controller>();
    EXPECT_EQ(LiveOpsContext::GetInstance<Controller>(), nullptr);
    LiveOpsContext::Bind<Controller>(nullptr);
    EXPECT_EQ(LiveOpsContext::GetInstance<Controller>(), nullptr);
    LiveOpsContext::Unbind<Controller>();
    LiveOpsContext::Unbind<IStore>();
}

// Unbinds its services when it goes, as the live-ops controller does.
struct ServiceOwner {
    ~ServiceOwner() {
        LiveOpsContext::Unbind<IStore>();
        LiveOpsContext::Unbind<Controller>();
        if (LiveOpsContext::GetInstance<IStore>() != nullptr) std::abort();
    }
};

// Destroyed at the end of the process after the context's map, which is made later: the
// order in which the app's container let the live-ops controller go at exit.
std::unique_ptr<ServiceOwner> g_lateOwner;

TEST(LiveOpsContextTest, AnOwnerThatGoesAfterTheContextAtExitUnbindsNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            g_lateOwner = std::make_unique<ServiceOwner>();
            LiveOpsContext::Bind<IStore>(std::make_shared<Store>());
            LiveOpsContext::Bind(std::make_shared<Controller>());
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Unbinds another service when its own entry goes.
struct Chained {
    ~Chained() { LiveOpsContext::Unbind<Controller>(); }
};

TEST(LiveOpsContextTest, AnObjectLeavingTheContextMayUnbindAnother) {
    LiveOpsContext::Bind(std::make_shared<Chained>());
    LiveOpsContext::Bind(std::make_shared<Controller>());
    LiveOpsContext::Unbind<Chained>();
    EXPECT_EQ(LiveOpsContext::GetInstance<Chained>(), nullptr);
    EXPECT_EQ(LiveOpsContext::GetInstance<Controller>(), nullptr);
}

}  // namespace
}  // namespace LiveOps
