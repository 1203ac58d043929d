#pragma once
// The records of a quest level package's read-only resources: the balance
// (container 3, "bramblerun_balance[_{segment}]") and the optional level
// sequence (container 5, "bramblerun_sequence[_{segment}]"). Both are read
// with the strict second-generation rules: an absent nested record cannot be
// written, and a record whose class the stored description lacks cannot be
// read. Absent collections and empty ones are stored alike and read back
// absent.

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/events/types/quest/data/bramblerun_constants.h"
#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Events::Bramblerun {

// The balance settings of an event.
struct BramblerunEventBalanceMeta {
    std::uint32_t LevelsCount = 0;  // levels to win when no sequence is used
    std::uint32_t BotsCount = 0;    // rivals besides the player
    std::uint32_t BotsEliminationPercentFrom = 0;
    std::uint32_t BotsEliminationPercentTo = 0;
    std::uint32_t NextTryDelay = 0;  // seconds to wait after a loss
    bool UseSequence = false;        // levels come from the sequence resource

    friend bool operator==(const BramblerunEventBalanceMeta&, const BramblerunEventBalanceMeta&) = default;
};
QUILL_CLASS(BramblerunEventBalanceMeta, Constants::DataModel::BramblerunEventBalanceMetaClassId,
            QUILL_FIELD(1, LevelsCount), QUILL_FIELD(2, BotsCount), QUILL_FIELD(3, BotsEliminationPercentFrom),
            QUILL_FIELD(4, BotsEliminationPercentTo), QUILL_FIELD(5, NextTryDelay), QUILL_FIELD(6, UseSequence));

// One reward: in a balance the total the survivors share, in an event's saved
// rewards the player's share.
struct BramblerunEventBalanceReward {
    std::uint8_t RewardType = 0;  // EventsRewardType: Hints 1, Coins 2, Custom 3
    std::uint32_t Amount = 0;

    friend bool operator==(const BramblerunEventBalanceReward&, const BramblerunEventBalanceReward&) = default;
};
QUILL_CLASS(BramblerunEventBalanceReward, Constants::DataModel::BramblerunEventBalanceRewardClassId,
            QUILL_FIELD(1, RewardType), QUILL_FIELD(2, Amount));

struct BramblerunEventBalanceData {
    std::optional<BramblerunEventBalanceMeta> Meta;
    std::optional<Serializer::Array<BramblerunEventBalanceReward>> Rewards;

    friend bool operator==(const BramblerunEventBalanceData&, const BramblerunEventBalanceData&) = default;
};
QUILL_CONTAINER(BramblerunEventBalanceData, Constants::DataModel::BramblerunEventBalanceDataContainerId,
                Constants::DataModel::BramblerunEventBalanceDataClassId, Generation::V2, QUILL_FIELD(1, Meta),
                QUILL_FIELD(2, Rewards));

struct BramblerunEventSequenceLevel {
    std::string LevelId;  // empty: absent
    std::uint32_t Difficulty = 0;

    friend bool operator==(const BramblerunEventSequenceLevel&, const BramblerunEventSequenceLevel&) = default;
};
QUILL_CLASS(BramblerunEventSequenceLevel, Constants::DataModel::BramblerunEventSequenceLevelClassId,
            QUILL_FIELD(1, LevelId), QUILL_FIELD(2, Difficulty));

// The levels of an event in play order.
struct BramblerunEventSequenceData {
    std::optional<Serializer::Array<BramblerunEventSequenceLevel>> Levels;

    friend bool operator==(const BramblerunEventSequenceData&, const BramblerunEventSequenceData&) = default;
};
QUILL_CONTAINER(BramblerunEventSequenceData, Constants::DataModel::BramblerunEventSequenceDataContainerId,
                Constants::DataModel::BramblerunEventSequenceDataClassId, Generation::V2, QUILL_FIELD(1, Levels));

using BramblerunEventBalanceDataGeneratedContainer = Serializer::GeneratedContainer<BramblerunEventBalanceData>;
using BramblerunEventSequenceDataGeneratedContainer = Serializer::GeneratedContainer<BramblerunEventSequenceData>;

}  // namespace Quillfern::Events::Bramblerun
