#pragma once
// AwardsSync: keeps the stored awards in step with the user-profile
// service, and exchanges them with other installations as a sync blob.
//
// The pull runs once per app start, after the awards data is reconciled: it
// waits for the player's user id, fetches the awards the service recorded
// since the last pull, merges them (the stored record wins for event
// awards; a received cup completes, watched), and pushes the stored awards
// that still need sync. The awards manager owns one and forwards its sync
// operations to it. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "sdk/awards/core/backend/awards_backend_controller.h"
#include "sdk/awards/core/data/awards_data_manager.h"
#include "sdk/awards/formats/containers/user_awards_models.h"
#include "sdk/awards/formats/migrator/awards_migrator.h"
#include "sdk/awards/formats/user_awards/user_awards_manager.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/subscription.h"

namespace Quillfern::Native {
class IQuillAppController;
}
namespace Quillfern::DataManagement {
class IDataProvider;
}

namespace Quillfern::Awards {

using AwardsSystem::UserAwardsResponseAwardModel;
using AwardsSystem::RequestsModels::UserClaimedAwardModel;
// Id to award, cups first and then event awards (an event award wins an id
// that both lists hold).
using StoredAwardsMap = std::map<std::uint32_t, DataModels::AbstractAwardModel*>;
// Receives what the service acknowledged of a post.
using OnAwardsAcknowledged = AwardsSystem::UserAwardsManager::Pushed;

// Clears the sync flag of each stored award that the service acknowledged
// and saves when any was cleared; nothing for an empty answer.
void AcknowledgePostedAwards(AwardsDataManager& dataManager, const std::vector<UserClaimedAwardModel>& acknowledged);

// Challenge for exactly "dc", else Event.
[[nodiscard]] DataTypes::AwardType GetAwardType(const std::string& remoteType);

class AwardsSync {
public:
    struct Hooks {
        // Raises the manager's AwardsCountChanged.
        std::function<void()> AwardsCountChanged;
        // The manager's DataActualized.
        std::function<bool()> DataActualized;
    };

    // Borrows the parts for its whole life; `appController` may be null (no
    // pull is then made).
    AwardsSync(AwardsDataManager& dataManager, AwardsSystem::UserAwardsManager& userAwards,
               AwardsSystem::AwardsBackendController& backend, Migration::AwardsMigrator& migrator,
               Native::IQuillAppController* appController, Hooks hooks);

    // The pull: waits in steps of one real second until the user id is
    // known, then asks the backend once.
    Engine::Routine SyncAwards();
    // The received awards (none: a missing array) merged, saved and pushed.
    void OnUserAwardsReceived(const std::vector<UserAwardsResponseAwardModel>* received);
    // Pushes every sync-required stored award.
    void OnAwardsNotModified();
    // Nothing: the next start pulls again from the same point.
    void OnGetUserAwardsFailed(const Network::QNetworkRequestFailedResult& result);

    // The merge of received awards (in received order) into the stored
    // lists; `stored` is what was stored before it. True when anything was
    // registered or completed.
    bool SyncRemoteAwardsToLocal(const std::vector<const UserAwardsResponseAwardModel*>& received,
                                 const StoredAwardsMap& stored);
    // Posts the sync-required awards of `stored` in one request.
    void SyncLocalAwardsToRemote(const StoredAwardsMap& stored);

    // The blob of collected awards (complete cups, Accepted event awards);
    // none without data, or when it cannot be encoded (reported).
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> GetSyncData();
    // Merges a blob: registers what is missing as watched and sync-required,
    // completes its cups, posts what needs sync. False before the data is
    // reconciled, for empty bytes, and for bytes that do not decode
    // (reported).
    bool SetSyncData(const std::vector<std::uint8_t>& bytes);

    // Adds legacy event awards (legacy id to legacy timestamp) that the
    // legacy record lacks, saves both records and runs the 2.0.0 migration
    // step again (at once when the migrator has completed, else after it
    // completes).
    void MigrateSyncEventAwardsData(const std::map<std::string, std::int64_t>& awards);
    // The same with ready legacy records (marked watched and not migrated).
    void MigrateSyncEventAwardsData(std::vector<DataTypes::AwardEvent> awards);
    // The legacy event awards kept in `store`; none without a store.
    static std::optional<std::vector<DataTypes::AwardEvent>> GetLegacyAwards(DataManagement::IDataProvider* store);
    // Replaces the legacy event awards kept in `store`.
    static void SetLegacyAwards(DataManagement::IDataProvider* store, const std::vector<DataTypes::AwardEvent>* awards);

    // Deletes the module's stored data (the lists in memory stay), then
    // calls `onDone` when given.
    void RemoveAwards(const std::function<void()>& onDone);
    void Clear();

private:
    // Complete a cup with watched forced: 1/1, Accepted at now unless it
    // was already.
    bool CompleteCup(DataModels::AwardChallengeModel* award);
    void Post(const std::vector<const DataModels::AbstractAwardModel*>& awards);
    void AppendLegacyEventAward(DataTypes::AwardEvent award, bool& appended);
    void FinishLegacyAppend(bool appended);
    void PushStoredBefore(const std::vector<std::uint32_t>& idsBefore);

    AwardsDataManager& _dataManager;
    AwardsSystem::UserAwardsManager& _userAwards;
    AwardsSystem::AwardsBackendController& _backend;
    Migration::AwardsMigrator& _migrator;
    Native::IQuillAppController* _appController;
    Hooks _hooks;
    Core::Subscription _rerunMigration;
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::Awards
