#pragma once
// The awards module's parts as the sync and the awards manager use them: the
// user-awards manager, the backend's pull and the migrator (the data manager
// is used as it is).
//
// JOIN: each interface is the least the manager needs of a class that the
// backend, user-awards and migrator modules build
// (AwardsBackendController::GetUserAwards, UserAwardsManager,
// AwardsMigrator). The join step makes those classes implement them, or
// puts the classes in their place.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "sdk/awards/core/data/awards_data_manager.h"
#include "sdk/awards/core/settings/awards_manager_settings.h"
#include "sdk/awards/formats/containers/user_awards_models.h"
#include "sdk/awards/formats/records/awards_data_model.h"
#include "sdk/awards/formats/records/awards_manager_data.h"
#include "sdk/core/event.h"
#include "sdk/net/queue/qnetwork_request_model.h"

namespace Quillfern::Awards {

using AwardsSystem::UserAwardsResponseAwardModel;
using AwardsSystem::RequestsModels::UserClaimedAwardModel;
// Id to award, cups first and then event awards (an event award wins an id
// that both lists hold).
using StoredAwardsMap = std::map<std::uint32_t, DataModels::AbstractAwardModel*>;
// What the service acknowledged of a post.
using OnAwardsAcknowledged = std::function<void(const std::vector<UserClaimedAwardModel>& acknowledged)>;

class IUserAwardsManager {
public:
    virtual ~IUserAwardsManager() = default;
    // Posts the award when it is sync-required.
    virtual void OnUserClaimedAward(const DataModels::AbstractAwardModel& award, OnAwardsAcknowledged onSuccess) = 0;
    // Posts the sync-required awards of the list in one request; nothing
    // without any.
    virtual void OnUserClaimedAwards(const std::vector<const DataModels::AbstractAwardModel*>& awards,
                                     OnAwardsAcknowledged onSuccess) = 0;
};

class IUserAwardsBackend {
public:
    using OnReceived = std::function<void(const std::vector<UserAwardsResponseAwardModel>* received)>;
    using OnFailed = std::function<void(const Network::QNetworkRequestFailedResult&)>;
    virtual ~IUserAwardsBackend() = default;
    // The pull of the player's awards from the user-profile service.
    virtual void GetUserAwards(OnReceived onReceived, OnFailed onFailed, std::function<void()> onNotModified) = 0;
};

class IAwardsMigrator {
public:
    virtual ~IAwardsMigrator() = default;
    // The 1.6.0 step; true when the data changed.
    virtual bool ActualizeFor160(const AwardsManagerSettings& settings) = 0;
    // The 2.0.0 step; may wait for the awards service.
    virtual void ActualizeFor200() = 0;
    [[nodiscard]] virtual bool MigrationCompleted() const = 0;
    // Raised when a migrate answer was handled; true when awards were copied.
    virtual Core::Event<bool>& OnMigrationCompleted() = 0;
};

}  // namespace Quillfern::Awards
