#pragma once
// ILiveOpsImplementation: what an event type (map or postcard) adds to a
// live-ops event: its level progress, rewards and win condition.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/liveops/core/host/i_live_ops_progress_collection.h"
#include "sdk/liveops/core/progress/live_ops_event_progress.h"
#include "sdk/liveops/core/progress/live_ops_stage_based_progress.h"

namespace LiveOps {

struct LevelPackCheck {
    bool Ok = false;
    std::optional<LiveOpsSequence> Sequence;
    std::string Error;
    // The segment actually read.
    int Segment = 0;
};

using RewardList = std::optional<std::vector<LiveOpsRewardItem_v3>>;

class ILiveOpsImplementation {
public:
    virtual ~ILiveOpsImplementation() = default;
    [[nodiscard]] virtual std::string_view ProgressType() const = 0;
    [[nodiscard]] virtual int CompletePercent() const = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual LevelPackCheck TryValidateLevelPack(int segment) = 0;
    virtual void Initialize(const LiveOpsSequence& sequence) = 0;
    virtual RewardList GetAvailableRewards() = 0;
    virtual RewardList GetAvailableRewards(int completeLevels) = 0;
    [[nodiscard]] virtual bool IsLastChance() const = 0;
    [[nodiscard]] virtual bool CheckWinCondition() const = 0;
    // True when the event progress changed and was not saved yet.
    virtual bool SetLevelProgress(const std::string& levelId, float progress) = 0;
    virtual bool OnMerge(ILiveOpsProgressCollection& syncCollection, bool syncLevelsInProgress) = 0;
};

}  // namespace LiveOps
