#pragma once
// A reward video for tests that plays a scripted run of reward-flow states
// back to the caller, at once or when the test says so.

#include <functional>
#include <string>
#include <vector>

#include "game/coins/reward_video.h"

namespace Harrowdeck::Coins::Testing {

class ScriptedRewardVideo final : public IRewardVideo {
public:
    void GetReward(const std::string& rewardKey, std::function<void(RewardedState)> callback) override {
        keys.push_back(rewardKey);
        if (held) {
            pending = std::move(callback);
            return;
        }
        for (const auto state : script) callback(state);
    }
    // Plays the script to the callback held back by `held`.
    void Answer() {
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback)
            for (const auto state : script) callback(state);
    }
    std::vector<RewardedState> script;
    std::vector<std::string> keys;
    bool held = false;
    std::function<void(RewardedState)> pending;
};

}  // namespace Harrowdeck::Coins::Testing
