#pragma once
// BalanceController: sets one preparation event's balance from its levels
// package once the event has its segment, carries the player's progress
// over when a newer balance replaces it, and takes a newer levels package
// over before the event screen opens. A balance whose levels mode differs
// from the one in play is refused. Main thread only.

#include <cstdint>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/events/types/preparation/balance/event_balance.h"

namespace Quillfern::Event::Preparation {

class PreparationEvent;
class PackagesController;

class BalanceController {
public:
    BalanceController(PreparationEvent& event, PackagesController& packages) : _event(event), _packages(packages) {}

    bool TrySetBalance();
    void UpdateBalance(std::uint32_t balanceIndex, EventBalance balance, SegmentBalance segmentBalance);
    bool TryUpdateBalanceBeforeEventScreen(const std::vector<ItemSetting>& items,
                                           const std::vector<ItemSetting>* lighting);
    bool TryChangeBalanceVariant();

    [[nodiscard]] bool IsLevelsValidated() const { return _isLevelsValidated; }
    Quillfern::Core::Event<>& LevelsValidated() { return _levelsValidated; }

private:
    // SetBalance, then the strategies of the new balance.
    void Apply(std::uint32_t balanceIndex, EventBalance balance, SegmentBalance segmentBalance);
    // False (reported) when the new balance changes the levels mode.
    bool KeepsLevelsMode(const EventBalance& newBalance);
    void Validated();
    [[nodiscard]] bool WasEverSeen() const;

    PreparationEvent& _event;
    PackagesController& _packages;
    bool _isLevelsValidated = false;
    Quillfern::Core::Event<> _levelsValidated;
};

}  // namespace Quillfern::Event::Preparation
