#pragma once
// ClaimAwardModel: a request to register one award. It keeps its own copy
// of the caller's parameter map, so later changes by the caller do not
// reach the claim.

#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/date_time.h"
#include "sdk/awards/formats/records/award_data_types.h"

namespace Quillfern::Awards {

class ClaimAwardModel {
public:
    using Params = std::map<std::uint16_t, std::uint32_t>;

    // The date-time is turned into award time (seconds from 1970-01-01 on
    // its own clock reading).
    ClaimAwardModel(std::uint32_t awardId, DataTypes::AwardType awardType, bool isSyncRequired,
                    const Engine::DateTime& receivedTime, bool isWatched, const std::optional<Params>& params);
    ClaimAwardModel(std::uint32_t awardId, DataTypes::AwardType awardType, bool isSyncRequired,
                    std::uint64_t receivedTime, bool isWatched, const std::optional<Params>& params);
    // Not watched.
    ClaimAwardModel(std::uint32_t awardId, DataTypes::AwardType awardType, bool isSyncRequired,
                    const Engine::DateTime& receivedTime, const std::optional<Params>& params);
    // Received now, not watched: the form every caller outside the module uses.
    ClaimAwardModel(std::uint32_t awardId, DataTypes::AwardType awardType, bool isSyncRequired,
                    const std::optional<Params>& params);

    [[nodiscard]] std::uint32_t AwardId() const { return _awardId; }
    // Challenge or Event; a claim of any other type registers nothing.
    [[nodiscard]] DataTypes::AwardType AwardType() const { return _awardType; }
    [[nodiscard]] bool IsSyncRequired() const { return _isSyncRequired; }
    [[nodiscard]] std::uint64_t ReceivedTime() const { return _receivedTime; }
    [[nodiscard]] bool IsWatched() const { return _isWatched; }
    [[nodiscard]] const std::optional<Params>& AdditionalParams() const { return _additionalParams; }

private:
    std::uint32_t _awardId;
    DataTypes::AwardType _awardType;
    bool _isSyncRequired;
    std::uint64_t _receivedTime;
    bool _isWatched;
    std::optional<Params> _additionalParams;
};

// A progress report for one cup.
struct ChallengeAwardValueModel {
    ChallengeAwardValueModel(std::uint32_t awardId, int currentValue, int requiredValue)
        : AwardId(awardId), CurrentValue(currentValue), RequiredValue(requiredValue) {}
    std::uint32_t AwardId;
    int CurrentValue;
    int RequiredValue;
};

}  // namespace Quillfern::Awards
