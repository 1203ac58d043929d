/*
 * Keeps the configured awards and passes them to the awards service, both when asked and whenever
 * the list is replaced.
 */
#include "sdk/events/types/quest/progress/bramblerun_awards_controller.h"

namespace Quillfern::Events::Bramblerun {

void BramblerunAwardsController::Cache() {
    if (_awardsService != nullptr) _awardsService->CacheAwards(_awards);
}

void BramblerunAwardsController::UseNewAwards(std::optional<std::vector<Core::MasterConfigEventAward>> awards) {
    _awards = std::move(awards);
    Cache();
}

std::uint32_t BramblerunAwardsController::GetAwardId() const {
    return _awards && !_awards->empty() ? _awards->front().AwardId : 0U;
}

// Id 0 means no award, so an absent or empty list claims nothing.
void BramblerunAwardsController::TryClaimAward() {
    const std::uint32_t id = GetAwardId();
    if (id != 0 && _awardsService != nullptr) _awardsService->ClaimAward(id, true);
}

}  // namespace Quillfern::Events::Bramblerun
