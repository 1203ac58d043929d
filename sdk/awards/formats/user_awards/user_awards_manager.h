#pragma once
// UserAwardsManager: turns local award records into the list posted to the
// user-profile service. Only awards that still need syncing are posted, in
// one request per call; the acknowledged awards come back through onSuccess
// (never called when nothing was posted, or the post failed or its answer
// did not read). Keeps no state: waiting posts live in the backend
// controller. Main thread only.
//
//   UserAwardsManager users(backend);
//   users.OnUserClaimedAwards({&cup, &medal}, [](const auto& acknowledged) { ... });

#include <vector>

#include "sdk/awards/core/backend/awards_backend_controller.h"
#include "sdk/awards/formats/containers/user_awards_models.h"
#include "sdk/awards/formats/records/abstract_award_model.h"
#include "sdk/awards/formats/records/award_data_types.h"

namespace Quillfern::Awards::AwardsSystem {

class UserAwardsManager {
public:
    using Pushed = AwardsBackendController::Pushed;

    explicit UserAwardsManager(AwardsBackendController& backend) : _awardsBackendController(backend) {}

    // Posts the award when it needs syncing.
    void OnUserClaimedAward(const DataModels::AbstractAwardModel& award, Pushed onSuccess);
    // Posts, in one request and in order, every award of the list that needs syncing.
    void OnUserClaimedAwards(const std::vector<const DataModels::AbstractAwardModel*>& awards, Pushed onSuccess);

    // The record posted for an award: its id, its time, and an event award's parameters.
    static RequestsModels::UserClaimedAwardModel ToClaimed(const DataModels::AbstractAwardModel& award);
    // The kind of an award the service holds: "dc" is a challenge award,
    // any other type (none included) an event award.
    static DataTypes::AwardType KindOf(const UserAwardsResponseAwardModel& award);

private:
    AwardsBackendController& _awardsBackendController;
};

}  // namespace Quillfern::Awards::AwardsSystem
