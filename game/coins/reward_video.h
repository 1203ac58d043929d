#pragma once
// The reward-for-video request as the coin services see it: ask for a reward
// key and hear the flow's states. The game's reward manager answers it.

#include <cstdint>
#include <functional>
#include <string>

#include "sdk/ads/rewarded/rewarded_types.h"

namespace Harrowdeck::Coins {

// The states of the reward-for-video flow.
using RewardedState = Quillfern::Ads::RewardedState;

class IRewardVideo {
public:
    virtual ~IRewardVideo() = default;
    // Runs the reward flow for `rewardKey`; `callback` hears every state,
    // ending with FinallyDone or Error.
    virtual void GetReward(const std::string& rewardKey, std::function<void(RewardedState)> callback) = 0;
};

}  // namespace Harrowdeck::Coins
