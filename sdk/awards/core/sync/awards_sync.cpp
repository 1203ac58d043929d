/*
 * Merges the awards the service reports into the stored data, posts stored awards that still need
 * syncing, and packs or unpacks a byte blob of finished awards. SyncAwards starts a run: a
 * received list is merged, saved if it changed anything and followed by a push, while a
 * not-modified answer goes straight to the push. That push and SetSyncData both end in Post, whose
 * acknowledgements reach AcknowledgePostedAwards. Claims can move stored records, so ids or places
 * are kept across them and pointers are looked up again. Legacy event awards go into the legacy
 * data and through the migrator instead.
 */
#include "sdk/awards/core/sync/awards_sync.h"

#include <algorithm>
#include <exception>
#include <set>
#include <utility>

#include "sdk/awards/core/lists/award_registration.h"
#include "sdk/awards/core/settings/awards_analytics.h"
#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/awards/formats/containers/awards_data_models_serializer.h"
#include "sdk/awards/formats/records/date_time_extensions.h"
#include "sdk/core/q_time.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Quillfern::Awards {

using DataModels::AbstractAwardModel;
using DataModels::AwardChallengeModel;
using DataModels::AwardsDataModelsSerializer;
using DataModels::AwardsSyncData;
using DataTypes::AwardState;
using DataTypes::AwardType;

namespace {

std::uint64_t Now() {
    return Extensions::DateTimeExtensions::ToUnixTime(Core::QTime::Now());
}

// Null entries are skipped. The pointers lead into the stored data, so use them before the next
// claim appends to it.
std::vector<const AbstractAwardModel*> SyncRequired(const StoredAwardsMap& stored) {
    std::vector<const AbstractAwardModel*> awards;
    for (const auto& [id, award] : stored) {
        if (award && award->IsSyncRequired()) awards.push_back(award);
    }
    return awards;
}

}  // namespace

// Works on a freshly fetched map, as the records may have moved since they were posted. Only the
// acknowledged ids are passed on, and the data is saved only when clearing them reports a change.
void AcknowledgePostedAwards(AwardsDataManager& dataManager, const std::vector<UserClaimedAwardModel>& acknowledged) {
    if (acknowledged.empty()) return;
    std::vector<std::uint32_t> ids;
    ids.reserve(acknowledged.size());
    for (const auto& award : acknowledged) ids.push_back(award.Id());
    if (AwardRegistration::ClearAcknowledged(dataManager.GetLocalAwardsAsDictionary(), ids)) dataManager.Save();
}

// Only the exact text "dc" gives a cup; "liveops", "tournaments" and unknown texts all become
// event awards.
AwardType GetAwardType(const std::string& remoteType) {
    return remoteType == "dc" ? AwardType::Challenge : AwardType::Event;
}

AwardsSync::AwardsSync(AwardsDataManager& dataManager, AwardsSystem::UserAwardsManager& userAwards,
                       AwardsSystem::AwardsBackendController& backend, Migration::AwardsMigrator& migrator,
                       Native::IQuillAppController* appController, Hooks hooks)
    : _dataManager(dataManager),
      _userAwards(userAwards),
      _backend(backend),
      _migrator(migrator),
      _appController(appController),
      _hooks(std::move(hooks)) {}

// Asks once a second until the controller has a non-empty Quid, and only then sends the request.
// Without a controller the routine ends at once.
Engine::Routine AwardsSync::SyncAwards() {
    const std::weak_ptr<const void> alive = _lifetime.Handle();
    if (!_appController) co_return;
    while (_appController->Quid().empty()) {
        co_await Engine::Wait::RealSeconds(1);
        // The object may have been destroyed during the wait, so this local handle is tested
        // before any member is touched again.
        if (alive.expired()) co_return;
    }
    _backend.GetUserAwards(
        _lifetime.Guard(
            [this](const std::vector<UserAwardsResponseAwardModel>& received) { OnUserAwardsReceived(&received); }),
        _lifetime.Guard([this](const Network::QNetworkRequestFailedResult& result) { OnGetUserAwardsFailed(result); }),
        _lifetime.Guard([this] { OnAwardsNotModified(); }));
}

// A null list ends the run without a push, while an empty one merges nothing but still pushes the
// stored awards. Ids are checked over the whole answer before the merge starts, so ids 7, 9, 7
// leave the data untouched.
void AwardsSync::OnUserAwardsReceived(const std::vector<UserAwardsResponseAwardModel>* received) {
    const StoredAwardsMap stored = _dataManager.GetLocalAwardsAsDictionary();
    if (!received) return;
    std::vector<const UserAwardsResponseAwardModel*> byId;
    std::set<std::uint32_t> seen;
    for (const auto& award : *received) {
        // An answer that names an id twice is refused as a whole.
        if (!seen.insert(award.Id()).second) return;
        byId.push_back(&award);
    }
    std::vector<std::uint32_t> idsBefore;
    idsBefore.reserve(stored.size());
    for (const auto& entry : stored) idsBefore.push_back(entry.first);

    if (SyncRemoteAwardsToLocal(byId, stored)) {
        if (_hooks.AwardsCountChanged) _hooks.AwardsCountChanged();
        _dataManager.Save();
    }
    // The merge may have moved the stored records: push the awards that were
    // stored before it, found again by id. Cups it created wait for a later
    // run.
    PushStoredBefore(idsBefore);
}

// If 3 and 5 were stored before and the merge added 8, only 3 and 5 are passed on. An id that is
// no longer stored is skipped.
void AwardsSync::PushStoredBefore(const std::vector<std::uint32_t>& idsBefore) {
    const StoredAwardsMap now = _dataManager.GetLocalAwardsAsDictionary();
    StoredAwardsMap before;
    for (const std::uint32_t id : idsBefore) {
        if (auto it = now.find(id); it != now.end()) before.emplace(id, it->second);
    }
    SyncLocalAwardsToRemote(before);
}

// Passes the current time, not the one from the answer or the blob.
bool AwardsSync::CompleteCup(AwardChallengeModel* award) {
    return AwardRegistration::SetChallengeAwardValuesInternal(award, 1, 1, true, Now());
}

// Only the ids of stored are used here, because its pointers may go stale after the first claim.
// With cup 4 and event 6 stored, an answer of 4, 6 and a new 9 completes 4, leaves 6 alone and
// claims 9. The result tells the caller whether to save.
bool AwardsSync::SyncRemoteAwardsToLocal(const std::vector<const UserAwardsResponseAwardModel*>& received,
                                         const StoredAwardsMap& stored) {
    DataModels::AwardsDataModel* data = &_dataManager.Data();
    bool changed = false;
    for (const UserAwardsResponseAwardModel* award : received) {
        const AwardType type = GetAwardType(award->Type());
        if (stored.count(award->Id())) {
            // A stored event award wins; a stored cup completes.
            if (type == AwardType::Challenge) {
                changed |= CompleteCup(AwardRegistration::FindChallengeAward(*data, award->Id()));
            }
            continue;
        }
        const auto ref = AwardRegistration::ClaimAwardInternal(*data, award->Id(), type, false, award->ObtainedAt(),
                                                               true, award->AdditionalParams());
        // A claim that yields no place registered nothing, so it does not count as a change.
        if (!ref) continue;
        changed = true;
        if (type == AwardType::Challenge) {
            CompleteCup(AwardRegistration::FindChallengeAward(*data, award->Id()));
        }
    }
    return changed;
}

// Sends no request when none of the given awards needs syncing.
void AwardsSync::SyncLocalAwardsToRemote(const StoredAwardsMap& stored) {
    const auto awards = SyncRequired(stored);
    if (awards.empty()) return;
    Post(awards);
}

// Awards missing from the acknowledgement are not passed on, so nothing is cleared for them here.
void AwardsSync::Post(const std::vector<const AbstractAwardModel*>& awards) {
    _userAwards.OnUserClaimedAwards(awards, _lifetime.Guard([this](const std::vector<UserClaimedAwardModel>& acked) {
        AcknowledgePostedAwards(_dataManager, acked);
    }));
}

// No merge took place, so every stored award that needs syncing can be pushed from a fresh map.
void AwardsSync::OnAwardsNotModified() {
    SyncLocalAwardsToRemote(_dataManager.GetLocalAwardsAsDictionary());
}

// A failed fetch neither changes the stored data nor pushes anything.
void AwardsSync::OnGetUserAwardsFailed(const Network::QNetworkRequestFailedResult& /*result*/) {}

// Both maps are created up front, so the blob holds them even when they stay empty. Cups count
// once completed, event awards once accepted. Just the id and the time received are packed, so an
// event award's rank and crown do not travel with it.
std::optional<std::vector<std::uint8_t>> AwardsSync::GetSyncData() {
    const DataModels::AwardsDataModel* data = &_dataManager.Data();
    try {
        AwardsSyncData blob;
        auto& cups = blob.ChallengeAwardsDict.emplace();
        auto& events = blob.EventAwardsDict.emplace();
        if (data->ChallengeModels) {
            for (const auto& cup : *data->ChallengeModels) {
                if (cup.IsCompleted()) cups[cup.AwardId()] = cup.ReceivedTimestamp();
            }
        }
        if (data->EventModels) {
            for (const auto& award : *data->EventModels) {
                if (award.State() == AwardState::Accepted) events[award.AwardId()] = award.ReceivedTimestamp();
            }
        }
        return AwardsDataModelsSerializer::Serialize(blob);
    } catch (const std::exception&) {
        Analytics::SendGameHandledException("GetSyncData", GameHandledException::serialize_error);
        return std::nullopt;
    }
}

// Returns false before any change when the data is not actualized, the hook is not set, the bytes
// are empty or they cannot be parsed; only the parse failure is reported. True means the blob was
// read, even if it left nothing to post.
bool AwardsSync::SetSyncData(const std::vector<std::uint8_t>& bytes) {
    DataModels::AwardsDataModel* data = &_dataManager.Data();
    if (!_hooks.DataActualized || !_hooks.DataActualized() || bytes.empty()) return false;
    std::optional<AwardsSyncData> blob;
    if (!AwardsDataModelsSerializer::TryDeserialize(Serializer::ReadBuffer(bytes), blob) || !blob) {
        Analytics::SendGameHandledException("SetSyncData", GameHandledException::parse_error);
        return false;
    }
    // Places of the awards to post; resolved once every claim is in, as
    // appending may move the stored records.
    std::vector<StoredAwardRef> toPost;
    // Registers one award from the blob and notes its place if it is new. A cup is then searched
    // by id and completed, whether it was new or already stored.
    const auto claim = [&](std::uint32_t id, AwardType type, std::uint64_t time) {
        const auto ref = AwardRegistration::ClaimAwardInternal(*data, id, type, true, time, true, std::nullopt);
        if (ref) toPost.push_back(*ref);
        if (type != AwardType::Challenge) return;
        const auto& cups = *data->ChallengeModels;
        for (std::size_t i = 0; i < cups.size(); ++i) {
            if (cups[i].AwardId() != id) continue;
            CompleteCup(&(*data->ChallengeModels)[i]);
            // A cup registered just now is already in toPost, and adding it again would post it
            // twice. If the claim put it at index 2, the search also stops at i = 2 and nothing is
            // added. A cup stored earlier is added only if it is accepted and still needs syncing
            // after completion.
            const bool registeredHere = ref && ref->Index == i;
            if (!registeredHere && cups[i].State() == AwardState::Accepted && cups[i].IsSyncRequired()) {
                toPost.push_back({AwardType::Challenge, i});
            }
            break;
        }
    };
    if (blob->ChallengeAwardsDict) {
        for (const auto& [id, time] : *blob->ChallengeAwardsDict) claim(id, AwardType::Challenge, time);
    }
    if (blob->EventAwardsDict) {
        for (const auto& [id, time] : *blob->EventAwardsDict) claim(id, AwardType::Event, time);
    }
    if (toPost.empty()) return true;
    std::vector<const AbstractAwardModel*> awards;
    awards.reserve(toPost.size());
    for (const auto& ref : toPost) awards.push_back(&AwardRegistration::Resolve(*data, ref));
    Post(awards);
    if (_hooks.AwardsCountChanged) _hooks.AwardsCountChanged();
    _dataManager.Save();
    return true;
}

// Blank and known ids are ignored. Each award joins the list that is searched, so of two equal ids
// in one batch the first is kept.
void AwardsSync::AppendLegacyEventAward(DataTypes::AwardEvent award, bool& appended) {
    if (award.id.empty()) return;
    AwardsManagerData& legacy = _dataManager.LegacyData();
    const bool known = std::any_of(legacy.MedalsEvents.begin(), legacy.MedalsEvents.end(),
                                   [&](const DataTypes::AwardEvent& e) { return e.id == award.id; });
    if (known) return;
    // The migrated flags are reset once per batch, at the first award really added. A batch of
    // known ids therefore does not reopen the migration.
    if (!appended) {
        legacy.IsMigratedTo200 = false;
        _dataManager.Data().IsDataMigratedToAwardsApi = false;
        appended = true;
    }
    legacy.MedalsEvents.push_back(std::move(award));
}

// Both stores are saved before the migrator runs. If the migration has not completed yet, the
// rerun waits for its completion event.
void AwardsSync::FinishLegacyAppend(bool appended) {
    if (!appended) return;
    _dataManager.Save();
    _dataManager.SaveLegacy();
    if (_migrator.MigrationCompleted()) {
        _migrator.ActualizeFor200();
        return;
    }
    _rerunMigration = _migrator.OnMigrationCompleted().Subscribe(_lifetime.Guard([this](bool) {
        _rerunMigration = {};
        _migrator.ActualizeFor200();
    }));
}

// The map gives only ids and times, so the other fields get fixed values: an accepted, watched
// event award that is not yet migrated.
void AwardsSync::MigrateSyncEventAwardsData(const std::map<std::string, std::int64_t>& awards) {
    bool appended = false;
    for (const auto& [id, timestamp] : awards) {
        DataTypes::AwardEvent award;
        award.id = id;
        award.award_type = AwardType::Event;
        award.state = AwardState::Accepted;
        award.is_watched = true;
        award.is_migrated = false;
        award.received_timestamp = timestamp;
        AppendLegacyEventAward(std::move(award), appended);
    }
    FinishLegacyAppend(appended);
}

// Here the awards keep their own state, type and time; only the watched and migrated flags are
// overwritten.
void AwardsSync::MigrateSyncEventAwardsData(std::vector<DataTypes::AwardEvent> awards) {
    bool appended = false;
    for (auto& award : awards) {
        award.is_watched = true;
        award.is_migrated = false;
        AppendLegacyEventAward(std::move(award), appended);
    }
    FinishLegacyAppend(appended);
}

// None means there was no store; a store without saved data falls back to a default record and its
// list.
std::optional<std::vector<DataTypes::AwardEvent>> AwardsSync::GetLegacyAwards(DataManagement::IDataProvider* store) {
    if (!store) return std::nullopt;
    return store->GetValue<AwardsManagerData>(Constants::DataKey, AwardsManagerData{}).MedalsEvents;
}

// Reads the whole record first, so that replacing the event list keeps its other fields.
void AwardsSync::SetLegacyAwards(DataManagement::IDataProvider* store,
                                 const std::vector<DataTypes::AwardEvent>* awards) {
    if (!store || !awards) return;
    auto legacy = store->GetValue<AwardsManagerData>(Constants::DataKey, AwardsManagerData{});
    legacy.MedalsEvents = *awards;
    store->SetValue(Constants::DataKey, legacy);
}

// The callback runs within this call, after the data has been cleared.
void AwardsSync::RemoveAwards(const std::function<void()>& onDone) {
    Clear();
    if (onDone) onDone();
}

void AwardsSync::Clear() {
    _dataManager.Clear();
}

}  // namespace Quillfern::Awards
