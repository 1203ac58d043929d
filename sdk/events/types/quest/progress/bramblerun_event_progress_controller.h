#pragma once
// BramblerunEventProgressController: applies level results to one quest
// event's data record. A win advances the attempt, a loss locks it and
// starts the next-try wait, and every result eliminates a random share of
// the rivals still standing. Winning the last level claims the event's
// award, hands the player's share of the rewards to the game once and
// raises Complete. The end of the wait starts a new attempt.

#include <cstdint>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/events/core/rewards/sub_controller_rewards.h"
#include "sdk/events/types/quest/common_data/bramblerun_data_providers.h"
#include "sdk/events/types/quest/common_data/sub_controller_common_data.h"
#include "sdk/events/types/quest/progress/bramblerun_awards_controller.h"
#include "sdk/events/types/quest/progress/bramblerun_event_next_try_timer.h"

namespace Quillfern::Events::Bramblerun {

enum class BramblerunWinScreenWidgetState : std::int32_t { Active = 0, Pause = 1, Completed = 2 };

class BramblerunEventProgressController {
public:
    // Everything borrowed outlives the controller; `rewards` may be null
    // (then no reward can be shown).
    BramblerunEventProgressController(std::uint32_t eventId, SubControllerCommonData& commonData,
                                      BramblerunEventDataProvider& dataProvider, BramblerunEventNextTryTimer& timer,
                                      BramblerunAwardsController& awards, Core::SubControllerRewards* rewards);
    BramblerunEventProgressController(const BramblerunEventProgressController&) = delete;
    BramblerunEventProgressController& operator=(const BramblerunEventProgressController&) = delete;

    [[nodiscard]] const BramblerunEventTotalProgressData& ProgressActual();
    [[nodiscard]] const BramblerunEventTotalProgressData& ProgressPrevious();
    [[nodiscard]] std::uint32_t LevelsTotal() { return Gameplay().LevelsTotal; }
    [[nodiscard]] std::uint32_t PlayersTotal() { return Gameplay().PlayersTotal; }
    [[nodiscard]] std::uint32_t LevelsFinished() { return ProgressActual().LevelsFinished; }
    [[nodiscard]] std::vector<std::uint32_t> FailedEnemies();
    [[nodiscard]] bool IsUserFailed() { return Diff().IsPlayerFailed; }
    [[nodiscard]] bool HasProgressToShowOnScreen() { return Diff().HasProgressToShowOnScreen; }
    [[nodiscard]] bool HasProgressToShowOnWidget() { return Diff().HasProgressToShowOnWidget; }
    [[nodiscard]] bool IsProgressLockedForUpdate() { return Diff().IsLockedForUpdate; }
    [[nodiscard]] bool IsInNextTryTimeout() { return Gameplay().IsInNextTryTimeout; }
    [[nodiscard]] std::uint32_t AttemptNumber() { return Gameplay().AttemptNumber; }
    [[nodiscard]] bool UseSequence() { return Gameplay().UseSequence; }
    [[nodiscard]] bool IsComplete() const { return _isComplete; }

    // Restarts the attempt when the next-try wait ends.
    void Initialize();
    // The balance of the levels package: the first one fills the attempt
    // and marks BalanceApplied; a pending result is applied.
    void ApplyBalances(const BramblerunEventBalanceData& balance, const BramblerunEventSequenceData* sequence);
    void StartLevel() {}
    void FinishLevel(bool save);
    void LoseLevel();
    void ApplyCurrentProgress(bool save);

    // Rivals still standing.
    [[nodiscard]] std::uint32_t GetEnemiesAliveCount();
    // Rivals the last result eliminated (the player left out).
    [[nodiscard]] std::uint32_t GetRealFailedEnemiesCount();
    void SetProgressShownOnScreen();
    void SetProgressShownOnWidget();
    [[nodiscard]] BramblerunWinScreenWidgetState GetWidgetState();

    [[nodiscard]] std::vector<BramblerunEventBalanceReward> GetRewards();
    [[nodiscard]] bool CanRewardBeShown(std::uint8_t rewardType) const;
    // Hands every reward to the game; false for an empty list.
    bool TryApplyRewards(const std::vector<BramblerunEventBalanceReward>& rewards);
    // TryApplyRewards once per event (RewardsApplied).
    void ApplyRewards(const std::vector<BramblerunEventBalanceReward>& rewards);

    Quillfern::Core::Event<>& Complete() { return _complete; }

private:
    BramblerunEventGameplayData& Gameplay();
    BramblerunEventCurrentProgressData& Diff();
    void Save() { _data.SaveData(); }
    void OnNextTryTimerFinished();

    std::uint32_t _eventId;
    SubControllerCommonData& _commonData;
    BramblerunEventDataProvider& _data;
    BramblerunEventNextTryTimer& _timer;
    BramblerunAwardsController& _awards;
    Core::SubControllerRewards* _rewards;
    bool _isComplete = false;
    Quillfern::Core::Event<> _complete;
    Quillfern::Core::Subscription _timerFinished;
};

}  // namespace Quillfern::Events::Bramblerun
