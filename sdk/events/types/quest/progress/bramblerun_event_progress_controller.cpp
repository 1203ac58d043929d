/*
 * Turns wins and losses into changes of the event's stored progress. FinishLevel and LoseLevel
 * first write the result into a diff, and ApplyCurrentProgress then moves it into the actual
 * totals, keeping the former totals as the previous ones for display. A loss sets a lock in the
 * diff that makes further results be ignored. Once the wait is over, OnNextTryTimerFinished resets
 * the attempt. Flags in the shared meta record, apart from the event's own data, mark what has
 * been done once per event.
 */
#include "sdk/events/types/quest/progress/bramblerun_event_progress_controller.h"

#include <algorithm>

#include "engine/core/random.h"
#include "sdk/core/q_time.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/events/types/quest/progress/bramblerun_progress_utils.h"

namespace Quillfern::Events::Bramblerun {

BramblerunEventProgressController::BramblerunEventProgressController(
    std::uint32_t eventId, SubControllerCommonData& commonData, BramblerunEventDataProvider& dataProvider,
    BramblerunEventNextTryTimer& timer, BramblerunAwardsController& awards, Core::SubControllerRewards* rewards)
    : _eventId(eventId),
      _commonData(commonData),
      _data(dataProvider),
      _timer(timer),
      _awards(awards),
      _rewards(rewards) {}

// A missing part of the record is created with defaults on first access, which is why even plain
// getters are not const. Creating it does not save the record.
BramblerunEventGameplayData& BramblerunEventProgressController::Gameplay() {
    auto& data = _data.Data();
    if (!data.GameplayData) data.GameplayData.emplace();
    return *data.GameplayData;
}

BramblerunEventCurrentProgressData& BramblerunEventProgressController::Diff() {
    auto& data = _data.Data();
    if (!data.ProgressDiff) data.ProgressDiff.emplace();
    return *data.ProgressDiff;
}

const BramblerunEventTotalProgressData& BramblerunEventProgressController::ProgressActual() {
    auto& data = _data.Data();
    if (!data.ProgressActual) data.ProgressActual.emplace();
    return *data.ProgressActual;
}

const BramblerunEventTotalProgressData& BramblerunEventProgressController::ProgressPrevious() {
    auto& data = _data.Data();
    if (!data.ProgressPrevious) data.ProgressPrevious.emplace();
    return *data.ProgressPrevious;
}

std::vector<std::uint32_t> BramblerunEventProgressController::FailedEnemies() {
    return Diff().EnemiesFailed.value_or(std::vector<std::uint32_t>{});
}

// Call this before the timer's Initialize: a stored wait that has already run out raises Finished
// right there, and the restart hangs on this subscription.
void BramblerunEventProgressController::Initialize() {
    _timerFinished = _timer.Finished().Subscribe([this] { OnNextTryTimerFinished(); });
}

void BramblerunEventProgressController::ApplyBalances(const BramblerunEventBalanceData& balance,
                                                      const BramblerunEventSequenceData* sequence) {
    auto* meta = _commonData.FindMetaData(_eventId);
    // The filled record is saved before the flag. An interruption between the two saves just fills
    // it again, whereas the reverse order could leave the flag set over an empty record.
    if (meta != nullptr && !meta->HasFlag(BramblerunEventFlags::BalanceApplied)) {
        BramblerunProgressUtils::FillInitialProgress(_data.Data(), balance, sequence, Engine::Random::Shared());
        Save();
        meta->SetFlag(BramblerunEventFlags::BalanceApplied, true);
        _commonData.SaveCommon();
    }
    // Covers a record without levels although the flag is set, and an event that has no meta
    // record.
    if (Gameplay().LevelsTotal == 0) {
        BramblerunProgressUtils::FillInitialProgress(_data.Data(), balance, sequence, Engine::Random::Shared());
        Save();
    }
    // Applies a result that was stored but not yet applied; without one the call returns at once.
    ApplyCurrentProgress(true);
}

void BramblerunEventProgressController::FinishLevel(bool save) {
    auto& diff = Diff();
    if (diff.IsLockedForUpdate) return;
    // Also turns away wins before a balance has been applied, since 0 finished >= 0 total.
    if (ProgressActual().LevelsFinished >= LevelsTotal()) return;
    diff.HasProgressToApply = true;
    diff.HasProgressToShowOnWidget = true;
    diff.IsPlayerFailed = false;
    diff.HasProgressToShowOnScreen = true;
    BramblerunEnemiesUtils::CalculateEnemiesProgress(_data.Data(), Engine::Random::Shared());
    diff.LevelsFinished = 1;
    // Passing false leaves the write to the line below; with save = false the caller has to save
    // the record.
    ApplyCurrentProgress(false);
    if (save) Save();
}

void BramblerunEventProgressController::LoseLevel() {
    auto& diff = Diff();
    if (diff.IsLockedForUpdate) return;
    diff.HasProgressToShowOnScreen = true;
    diff.HasProgressToApply = true;
    diff.HasProgressToShowOnWidget = false;
    BramblerunEnemiesUtils::CalculateEnemiesProgress(_data.Data(), Engine::Random::Shared());
    diff.LevelsFinished = 0;
    diff.IsPlayerFailed = true;
    diff.IsLockedForUpdate = true;
    // Counts the player among the eliminated; GetRealFailedEnemiesCount takes this one off again.
    diff.PlayersFailedCount += 1;
    ApplyCurrentProgress(false);
    Save();
    // The loss must be applied and saved before this call: with a delay of 0, Start raises
    // Finished at once and the attempt is reset inside it.
    if (!_timer.IsInNextTryTimeout()) _timer.Start();
}

// Does nothing unless a result is pending, so calling it again cannot count the same diff twice.
void BramblerunEventProgressController::ApplyCurrentProgress(bool save) {
    auto& diff = Diff();
    if (!diff.HasProgressToApply) return;
    auto& data = _data.Data();
    if (!data.ProgressActual) data.ProgressActual.emplace();
    auto& actual = *data.ProgressActual;
    // Copied before the totals change, so that previous and actual differ by exactly this result.
    data.ProgressPrevious = actual;
    // The subtraction is capped at what is left: 10 alive with 12 failed gives 0, not a wrapped
    // count.
    actual.PlayersAliveCount -= std::min(actual.PlayersAliveCount, diff.PlayersFailedCount);
    if (actual.EnemiesAlive) {
        for (const auto id : diff.EnemiesFailed.value_or(std::vector<std::uint32_t>{})) actual.EnemiesAlive->erase(id);
    }
    // With 5 levels, 4 + 1 gives 5 and any further win stays at 5; a loss adds 0.
    actual.LevelsFinished = std::min(actual.LevelsFinished + diff.LevelsFinished, LevelsTotal());
    diff.HasProgressToApply = false;
    if (save) Save();

    const auto* meta = _commonData.FindMetaData(_eventId);
    if (meta != nullptr) {
        BramblerunAnalytics::EventProgress(*meta, GetEnemiesAliveCount(),
                                           diff.IsPlayerFailed ? LevelResult::lose : LevelResult::win);
    }
    // The diff's IsPlayerFailed outlives the applied result, so a loss never completes the event,
    // whatever the level count.
    _isComplete = !diff.IsPlayerFailed && actual.LevelsFinished >= LevelsTotal();
    if (!_isComplete) return;
    _awards.TryClaimAward();
    const auto rewards = GetRewards();
    ApplyRewards(rewards);
    if (meta != nullptr) {
        BramblerunAnalytics::RewardsClaim(*meta, _awards.GetAwardId(), rewards,
                                          Core::DateTimeExt::ToUnixTimestamp(Quillfern::Core::QTime::Now()));
    }
    _complete.Raise();
}

// PlayersAliveCount includes the player until a loss takes him out. A count of 8 therefore means 7
// rivals after a win, but 8 after a loss.
std::uint32_t BramblerunEventProgressController::GetEnemiesAliveCount() {
    const std::uint32_t alive = ProgressActual().PlayersAliveCount;
    if (alive == 0) return 0;
    return alive - 1U + (Diff().IsPlayerFailed ? 1U : 0U);
}

// A stored count of 5 gives 4 rivals after a loss and 5 after a win; the zero check keeps the
// subtraction from wrapping.
std::uint32_t BramblerunEventProgressController::GetRealFailedEnemiesCount() {
    const auto& diff = Diff();
    if (diff.PlayersFailedCount == 0) return 0;
    return diff.IsPlayerFailed ? diff.PlayersFailedCount - 1U : diff.PlayersFailedCount;
}

// A result seen on the screen needs no replay on the widget, so both marks are cleared;
// SetProgressShownOnWidget leaves the screen's mark standing.
void BramblerunEventProgressController::SetProgressShownOnScreen() {
    auto& diff = Diff();
    diff.HasProgressToShowOnScreen = false;
    diff.HasProgressToShowOnWidget = false;
    Save();
}

void BramblerunEventProgressController::SetProgressShownOnWidget() {
    Diff().HasProgressToShowOnWidget = false;
    Save();
}

BramblerunWinScreenWidgetState BramblerunEventProgressController::GetWidgetState() {
    // Completed is held back until the winning step has been shown on the widget.
    if (_isComplete && !HasProgressToShowOnWidget()) return BramblerunWinScreenWidgetState::Completed;
    return IsInNextTryTimeout() ? BramblerunWinScreenWidgetState::Pause : BramblerunWinScreenWidgetState::Active;
}

std::vector<BramblerunEventBalanceReward> BramblerunEventProgressController::GetRewards() {
    // Reward types the game cannot show are filtered through the callback; without a rewards
    // sub-controller it refuses every type.
    return BramblerunRewardsUtils::CalculateRewardsForPlayer(
        _data.Data(), [this](std::uint8_t type) { return CanRewardBeShown(type); });
}

bool BramblerunEventProgressController::CanRewardBeShown(std::uint8_t rewardType) const {
    return _rewards != nullptr && _rewards->CanShowReward(static_cast<Core::EventsRewardType>(rewardType));
}

bool BramblerunEventProgressController::TryApplyRewards(const std::vector<BramblerunEventBalanceReward>& rewards) {
    if (rewards.empty() || _rewards == nullptr) return false;
    for (const auto& reward : rewards) {
        _rewards->ClaimReward(
            Core::EventsReward{static_cast<Core::EventsRewardType>(reward.RewardType), reward.Amount, {}});
    }
    return true;
}

void BramblerunEventProgressController::ApplyRewards(const std::vector<BramblerunEventBalanceReward>& rewards) {
    auto* meta = _commonData.FindMetaData(_eventId);
    // TryApplyRewards must stay last in this condition, because it pays out as it is evaluated.
    // When it hands out nothing, the flag stays unset and a later call can still pay.
    if (meta == nullptr || meta->HasFlag(BramblerunEventFlags::RewardsApplied) || !TryApplyRewards(rewards)) return;
    meta->SetFlag(BramblerunEventFlags::RewardsApplied, true);
    _commonData.SaveCommon();
}

// Saves the reset attempt and its raised number before reporting that number; a record without
// gameplay data has no attempt to restart.
void BramblerunEventProgressController::OnNextTryTimerFinished() {
    auto& data = _data.Data();
    if (!data.GameplayData) return;
    BramblerunProgressUtils::ResetAttempt(data, Engine::Random::Shared());
    data.GameplayData->AttemptNumber += 1;
    Save();
    if (const auto* meta = _commonData.FindMetaData(_eventId)) {
        BramblerunAnalytics::EventRestart(*meta, data.GameplayData->AttemptNumber);
    }
}

}  // namespace Quillfern::Events::Bramblerun
