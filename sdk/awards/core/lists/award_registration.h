#pragma once
// The rules that change the stored award lists: registering a claimed
// award, moving a cup's progress, and clearing the sync flag of awards that
// the user-profile service acknowledged. They change memory only; the
// callers save.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "sdk/awards/formats/records/awards_data_model.h"

namespace Quillfern::Awards {

using AwardParams = std::map<std::uint16_t, std::uint32_t>;

// Where a registered award is stored: its list (by type) and its place.
// Places stay valid while awards are only appended.
struct StoredAwardRef {
    DataTypes::AwardType Type = DataTypes::AwardType::None;
    std::size_t Index = 0;
};

struct AwardRegistration {
    // Registers an award. Event: a new one is appended Accepted (with
    // `params`, or an empty map); a known one takes `params` only when they
    // have more entries than its own, and is then returned. Challenge: a new
    // one is appended Locked at 0/0; a known id is not registered. Any other
    // type is not registered.
    static std::optional<StoredAwardRef> ClaimAwardInternal(DataModels::AwardsDataModel& data, std::uint32_t awardId,
                                                            DataTypes::AwardType type, bool isSyncRequired,
                                                            std::uint64_t awardTime, bool isWatched,
                                                            const std::optional<AwardParams>& params);

    // The stored award at `ref`.
    static DataModels::AbstractAwardModel& Resolve(DataModels::AwardsDataModel& data, const StoredAwardRef& ref);

    // The first stored award of that kind with the id, or null.
    static DataModels::AwardChallengeModel* FindChallengeAward(DataModels::AwardsDataModel& data,
                                                               std::uint32_t awardId);
    static DataModels::AwardEventModel* FindEventAward(DataModels::AwardsDataModel& data, std::uint32_t awardId);

    // Applies a progress report to a cup; true when it changed. A cup that
    // is Accepted and complete never changes. Reaching `required` completes a
    // cup that is not yet Accepted: Accepted at `now`, sync-required, and
    // watched when `disableWatchedFlag` is set or the cup stood complete
    // before the report (a cup first reported full from 0/0).
    static bool SetChallengeAwardValuesInternal(DataModels::AwardChallengeModel* award, int current, int required,
                                                bool disableWatchedFlag, std::uint64_t now);

    // Clears the sync flag of every award of `stored` (id to award) whose id
    // the service acknowledged; true when any flag was cleared.
    static bool ClearAcknowledged(const std::map<std::uint32_t, DataModels::AbstractAwardModel*>& stored,
                                  const std::vector<std::uint32_t>& acknowledgedIds);
};

}  // namespace Quillfern::Awards
