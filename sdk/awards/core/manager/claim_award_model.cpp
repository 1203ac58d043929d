/*
 * Builds award claims through delegating constructors that all end in the one taking the received
 * time as a number. The forms that take an Engine::DateTime have it converted on the way, and the
 * shortest form reads the clock itself. No setter exists, so a claim keeps the time and parameters
 * it was given.
 */
#include "sdk/awards/core/manager/claim_award_model.h"

#include "sdk/awards/formats/records/date_time_extensions.h"
#include "sdk/core/q_time.h"

namespace Quillfern::Awards {

using Extensions::DateTimeExtensions;

// The optional is copied as it is, so a claim without parameters stays distinct from one with an
// empty map.
ClaimAwardModel::ClaimAwardModel(std::uint32_t awardId, DataTypes::AwardType awardType, bool isSyncRequired,
                                 std::uint64_t receivedTime, bool isWatched, const std::optional<Params>& params)
    : _awardId(awardId),
      _awardType(awardType),
      _isSyncRequired(isSyncRequired),
      _receivedTime(receivedTime),
      _isWatched(isWatched),
      _additionalParams(params) {}

ClaimAwardModel::ClaimAwardModel(std::uint32_t awardId, DataTypes::AwardType awardType, bool isSyncRequired,
                                 const Engine::DateTime& receivedTime, bool isWatched,
                                 const std::optional<Params>& params)
    : ClaimAwardModel(awardId, awardType, isSyncRequired, DateTimeExtensions::ToUnixTime(receivedTime), isWatched,
                      params) {}

ClaimAwardModel::ClaimAwardModel(std::uint32_t awardId, DataTypes::AwardType awardType, bool isSyncRequired,
                                 const Engine::DateTime& receivedTime, const std::optional<Params>& params)
    : ClaimAwardModel(awardId, awardType, isSyncRequired, receivedTime, false, params) {}

// The clock is read once, here, so a claim handled later still carries the moment it was built.
ClaimAwardModel::ClaimAwardModel(std::uint32_t awardId, DataTypes::AwardType awardType, bool isSyncRequired,
                                 const std::optional<Params>& params)
    : ClaimAwardModel(awardId, awardType, isSyncRequired, Core::QTime::Now(), false, params) {}

}  // namespace Quillfern::Awards
