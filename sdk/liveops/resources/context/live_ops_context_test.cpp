#include "sdk/liveops/resources/context/live_ops_context.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace LiveOps
