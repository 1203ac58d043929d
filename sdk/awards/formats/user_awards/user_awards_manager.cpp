/*
 * Picks out the local award records flagged for syncing, converts them to the service's form and
 * hands them to the backend controller as one post. The single-award call goes through the list
 * call, and a call that leaves nothing to post returns without using its callback.
 */
#include "sdk/awards/formats/user_awards/user_awards_manager.h"

#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/awards/formats/records/award_event_model.h"

namespace Quillfern::Awards::AwardsSystem {

void UserAwardsManager::OnUserClaimedAward(const DataModels::AbstractAwardModel& award, Pushed onSuccess) {
    if (!award.IsSyncRequired()) return;
    OnUserClaimedAwards({&award}, std::move(onSuccess));
}

void UserAwardsManager::OnUserClaimedAwards(const std::vector<const DataModels::AbstractAwardModel*>& awards,
                                            Pushed onSuccess) {
    std::vector<RequestsModels::UserClaimedAwardModel> claimed;
    claimed.reserve(awards.size());
    for (const auto* award : awards) {
        // Null entries are skipped like synced ones, and the rest keep their order.
        if (award && award->IsSyncRequired()) claimed.push_back(ToClaimed(*award));
    }
    if (claimed.empty()) return;
    _awardsBackendController.PostUserClaimedAwards(std::move(claimed), std::move(onSuccess));
}

RequestsModels::UserClaimedAwardModel UserAwardsManager::ToClaimed(const DataModels::AbstractAwardModel& award) {
    RequestsModels::UserClaimedAwardModel claimed;
    claimed.id = award.AwardId();
    claimed.obtained_at = award.ReceivedTimestamp();
    // For a record that is no event award the cast gives null, and additional_params stays at its
    // default.
    if (const auto* medal = dynamic_cast<const DataModels::AwardEventModel*>(&award)) {
        claimed.additional_params = medal->AdditionalParams;
    }
    return claimed;
}

DataTypes::AwardType UserAwardsManager::KindOf(const UserAwardsResponseAwardModel& award) {
    return award.type == EnumName(AwardBackendType::dc) ? DataTypes::AwardType::Challenge : DataTypes::AwardType::Event;
}

}  // namespace Quillfern::Awards::AwardsSystem
