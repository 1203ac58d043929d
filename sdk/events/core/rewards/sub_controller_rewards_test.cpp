/*
 * Checks the hand-over of rewards with a recording adapter, first with no adapter linked and then
 * with one. The single test runs as a sequence: the refusals come before SetAdapterRewards, and
 * the claims after it are read back from the adapter's list.
 */
#include "sdk/events/core/rewards/sub_controller_rewards.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Quillfern::Events::Core {
namespace {

// The game's rewards adapter: shows only coins and keeps every claim.
struct Rewards final : IEventsAdapterRewards {
    bool CanShowReward(EventsRewardType type) const override { return type == EventsRewardType::Coins; }
    // Stores a copy of the whole list as one entry, so the size of Claims counts calls and not
    // rewards.
    void ClaimRewards(const std::vector<EventsReward>& rewards) override { Claims.push_back(rewards); }
    std::vector<std::vector<EventsReward>> Claims;
};

std::vector<std::uint32_t> Amounts(const std::vector<EventsReward>& rewards) {
    std::vector<std::uint32_t> amounts;
    for (const auto& r : rewards) amounts.push_back(r.Amount);
    return amounts;
}

TEST(SubControllerRewardsTest, RewardsReachTheAdapterAsOneListPerClaim) {
    Rewards adapter;
    SubControllerRewards rewards;
    EXPECT_FALSE(rewards.CanShowReward(EventsRewardType::Coins)) << "no adapter yet";
    EXPECT_THROW(rewards.ClaimReward(EventsReward{EventsRewardType::Coins, 5, ""}), std::logic_error);

    rewards.SetAdapterRewards(&adapter);
    EXPECT_TRUE(rewards.CanShowReward(EventsRewardType::Coins));
    EXPECT_FALSE(rewards.CanShowReward(EventsRewardType::Hints));

    // This claim shows that CanShowReward does not gate claiming: the second claim below holds a
    // Hints reward, which the adapter has just declined to show, and it still arrives.
    rewards.ClaimReward(EventsReward{EventsRewardType::Coins, 5, ""});
    rewards.ClaimReward(
        std::vector<EventsReward>{{EventsRewardType::Hints, 2, ""}, {EventsRewardType::Custom, 1, "x"}});
    ASSERT_EQ(adapter.Claims.size(), 2u);
    EXPECT_EQ(Amounts(adapter.Claims[0]), std::vector<std::uint32_t>{5});
    EXPECT_EQ(Amounts(adapter.Claims[1]), (std::vector<std::uint32_t>{2, 1}));
    EXPECT_EQ(adapter.Claims[1][1].SpecificData, "x");
}

}  // namespace
}  // namespace Quillfern::Events::Core
