#pragma once
// The reward-for-video request as the coin services see it: ask for a reward
// key and hear the flow's states. The game's reward manager answers it.

#include <cstdint>
#include <functional>
#include <string>

namespace Harrowdeck::Coins {

enum class RewardedState : std::int32_t {
    SceneLoaded = 0,
    PopupShown = 1,
    ShownAd = 2,
    CompletedAd = 3,
    ClosedAd = 4,
    ClosedPopup = 5,
    SceneUnloaded = 6,
    FinallyDone = 7,
    Error = 8
};

class IRewardVideo {
public:
    virtual ~IRewardVideo() = default;
    // Runs the reward flow for `rewardKey`; `callback` hears every state,
    // ending with FinallyDone or Error.
    virtual void GetReward(const std::string& rewardKey, std::function<void(RewardedState)> callback) = 0;
};

}  // namespace Harrowdeck::Coins
