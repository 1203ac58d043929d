/*
 * Moves a balance from the levels package into the event. A first balance, or one the player has
 * never seen, is applied as it is; otherwise the player's progress is fitted to the new level list
 * first. Flags in the packages data tell which entry point has work to do, and a failed variant
 * change leaves them set so that the next TrySetBalance starts over.
 */
#include "sdk/events/types/preparation/event/balance_controller.h"

#include <fmt/format.h>
#include <algorithm>

#include "sdk/events/types/preparation/analytics/event_preparation_analytics.h"
#include "sdk/events/types/preparation/event/packages_controller.h"
#include "sdk/events/types/preparation/event/preparation_event.h"

namespace Quillfern::Event::Preparation {

namespace {

using State = PreparationEventState;
using Events::Core::EventPackageType;
using Events::Core::ExceptionReason;

}  // namespace

// Does nothing once the balance is marked as set. Before the event has its segment, or while no
// balance can be read, it returns false and changes nothing itself, so it can be called again
// later.
bool BalanceController::TrySetBalance() {
    auto& data = _packages.Data();
    if (data.IsBalanceSet()) return true;
    if (!_event.EventData().IsSegmentSet()) return false;
    BalanceReader::Result found;
    if (!_packages.TryGetBalance(found)) return false;
    // A balance not prepared yet, or one marked for reset by TryChangeBalanceVariant, is replaced
    // without carrying progress over.
    if (!_event.IsBalancePrepared() || data.NeedResetBalance()) {
        data.SetNeedResetBalance(false);
        Apply(found.BalanceIndex, std::move(*found.Balance), std::move(*found.Segment));
    } else if (KeepsLevelsMode(*found.Balance)) {
        UpdateBalance(found.BalanceIndex, std::move(*found.Balance), std::move(*found.Segment));
    }
    Validated();
    // In other states the mark is not set, so the next call goes through all the steps again.
    if (_event.State() == State::Wait || _event.State() == State::Active) {
        data.SetBalanceSet(true);
        EventPreparationAnalytics::EventStateChanged(_event, false);
    }
    return true;
}

// Example: the player is at index 5 with index 4 awarded, and the new segment has 3 levels. Both
// indices become 2, the new balance is applied, and the event is completed because 5 is past the
// end.
void BalanceController::UpdateBalance(std::uint32_t balanceIndex, EventBalance balance, SegmentBalance segmentBalance) {
    const int count = segmentBalance.balance ? static_cast<int>(segmentBalance.balance->size()) : 0;
    const int current = _event.CurrentLevelIdx();
    const int index = current < count ? current : count - 1;
    const auto id = segmentBalance.GetLevelIdByIndex(index);
    // Progress inside the level survives only if the same level id stands at the new index. It
    // must be read before SetCurrentLevel overwrites the old id, and the ids before the segment is
    // moved into Apply.
    const float progress = id == _event.CurrentLevelId() ? _event.EventData().CurrentLevelProgress() : 0.0f;
    _event.SetCurrentLevel(index, id, progress);
    const int awarded = std::min(_event.LastAwardedLevelIndex(), count - 1);
    if (awarded >= 0) _event.SetLastAwardedLevel(awarded, segmentBalance.GetLevelIdByIndex(awarded));
    Apply(balanceIndex, std::move(balance), std::move(segmentBalance));
    // The shortened event ends at once: the player was at or past its new end.
    if (current >= count) BaseLevelsStrategy::LevelCompleted(_event);
}

bool BalanceController::TryUpdateBalanceBeforeEventScreen(const std::vector<ItemSetting>& items,
                                                          const std::vector<ItemSetting>* lighting) {
    auto& data = _packages.Data();
    if (!data.NeedUpdateBalance()) return false;
    // Cleared before the attempt, so one request leads to one attempt, even a failed one.
    data.SetNeedUpdateBalance(false);
    BalanceReader::Result found;
    bool matches = _packages.TryGetBalance(found);
    if (matches) {
        std::string error;
        matches = found.Segment->IsDataValid(items, lighting, error);
        if (!matches) {
            if (const auto* levels = _packages.GetCurrentPackage(EventPackageType::Levels)) {
                EventPreparationAnalytics::GameHandledException(
                    *levels, ExceptionReason::invalid_value, "balance",
                    fmt::format("event_id:{} error:{}", _event.EventId(), error));
            }
        }
    }
    // An unreadable balance and one that does not fit the given items end alike: the levels
    // package is removed and the balance in play stays.
    if (!matches) {
        _packages.RemovePackage(_packages.GetCurrentPackage(EventPackageType::Levels));
        return false;
    }
    if (!WasEverSeen()) {
        Apply(found.BalanceIndex, std::move(*found.Balance), std::move(*found.Segment));
        return true;
    }
    if (!KeepsLevelsMode(*found.Balance)) return false;
    UpdateBalance(found.BalanceIndex, std::move(*found.Balance), std::move(*found.Segment));
    Validated();
    return true;
}

// Works only on a balance already set. Unlike the other two entry points, it does not compare
// levels modes.
bool BalanceController::TryChangeBalanceVariant() {
    auto& data = _packages.Data();
    if (!data.IsBalanceSet()) return false;
    BalanceReader::Result found;
    if (_packages.TryGetBalance(found)) {
        if (WasEverSeen()) {
            UpdateBalance(found.BalanceIndex, std::move(*found.Balance), std::move(*found.Segment));
            Validated();
        } else {
            Apply(found.BalanceIndex, std::move(*found.Balance), std::move(*found.Segment));
        }
        return true;
    }
    // Both flags are needed: clearing the first lets TrySetBalance run again, and the second makes
    // it apply the next balance without the old progress.
    _packages.RemovePackage(_packages.GetCurrentPackage(EventPackageType::Levels));
    data.SetBalanceSet(false);
    data.SetNeedResetBalance(true);
    return false;
}

void BalanceController::Apply(std::uint32_t balanceIndex, EventBalance balance, SegmentBalance segmentBalance) {
    _event.SetBalance(balanceIndex, std::move(balance), std::move(segmentBalance));
    _event.SetLevelsStrategy();
    _event.SetFinishEventStrategy();
}

// Must run before Apply, which replaces the balance compared against here.
bool BalanceController::KeepsLevelsMode(const EventBalance& newBalance) {
    if (_packages.Data().Balance().levelsMode == newBalance.levelsMode) return true;
    if (const auto* levels = _packages.GetCurrentPackage(EventPackageType::Levels)) {
        EventPreparationAnalytics::GameHandledException(
            *levels, ExceptionReason::invalid_value, "balance",
            fmt::format("event_id:{} update_error:wrong_levels_mode", _event.EventId()));
    }
    return false;
}

void BalanceController::Validated() {
    // Set before the event is raised, so a handler that asks IsLevelsValidated already gets true.
    _isLevelsValidated = true;
    _levelsValidated();
}

// Either the event screen or the banner is enough to count as seen.
bool BalanceController::WasEverSeen() const {
    return _event.EventData().IsEventScreenShown() || _event.EventData().IsBannerShown();
}

}  // namespace Quillfern::Event::Preparation
