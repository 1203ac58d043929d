#pragma once
// The progress record of one quest event (container 4, the file named by
// the event id in the "progresses" folder). A record read from disk has its
// nested records and collections re-created by its data provider; a fresh
// one has the inner collections absent, so readers treat absent as empty.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/types/quest/data/bramblerun_balance_data.h"

namespace Quillfern::Events::Bramblerun {

// Totals of the race.
struct BramblerunEventTotalProgressData {
    std::uint32_t PlayersAliveCount = 0;  // the player included
    // Shown rivals still in: rival number (from 1) to a one-letter label.
    std::optional<std::map<std::uint32_t, std::string>> EnemiesAlive;
    std::uint32_t LevelsFinished = 0;

    friend bool operator==(const BramblerunEventTotalProgressData&, const BramblerunEventTotalProgressData&) = default;
};
QUILL_CLASS(BramblerunEventTotalProgressData, Constants::DataModel::BramblerunEventTotalProgressDataClassId,
            QUILL_FIELD(1, PlayersAliveCount), QUILL_FIELD(2, EnemiesAlive), QUILL_FIELD(3, LevelsFinished));

// What the last level result changed.
struct BramblerunEventCurrentProgressData {
    std::uint32_t PlayersFailedCount = 0;
    std::optional<std::vector<std::uint32_t>> EnemiesFailed;  // numbers of the shown rivals removed
    std::uint32_t LevelsFinished = 0;                         // 1 after a win, else 0
    bool IsPlayerFailed = false;
    bool HasProgressToShowOnScreen = false;
    bool IsLockedForUpdate = false;  // set by a loss: later results leave the record alone
    bool HasProgressToApply = false;
    bool HasProgressToShowOnWidget = false;

    friend bool operator==(const BramblerunEventCurrentProgressData&,
                           const BramblerunEventCurrentProgressData&) = default;
};
QUILL_CLASS(BramblerunEventCurrentProgressData, Constants::DataModel::BramblerunEventCurrentProgressDataClassId,
            QUILL_FIELD(1, PlayersFailedCount), QUILL_FIELD(2, EnemiesFailed), QUILL_FIELD(3, LevelsFinished),
            QUILL_FIELD(4, IsPlayerFailed), QUILL_FIELD(5, HasProgressToShowOnScreen),
            QUILL_FIELD(6, IsLockedForUpdate), QUILL_FIELD(7, HasProgressToApply),
            QUILL_FIELD(8, HasProgressToShowOnWidget));

// The balance as fixed at the event's launch, and the retry state.
struct BramblerunEventGameplayData {
    std::uint32_t EnemiesEliminationPercentFrom = 0;
    std::uint32_t EnemiesEliminationPercentTo = 0;
    std::uint32_t NextTryDelay = 0;
    std::uint32_t PlayersTotal = 0;  // BotsCount + 1
    std::uint32_t LevelsTotal = 0;
    bool IsInNextTryTimeout = false;
    std::uint32_t NextTryTimeoutFinishDate = 0;  // unix seconds
    std::uint32_t AttemptNumber = 0;             // 1 for the first
    bool UseSequence = false;
    std::optional<Serializer::Array<BramblerunEventSequenceLevel>> Sequence;

    friend bool operator==(const BramblerunEventGameplayData&, const BramblerunEventGameplayData&) = default;
};
QUILL_CLASS(BramblerunEventGameplayData, Constants::DataModel::BramblerunEventGameplayDataClassId,
            QUILL_FIELD(1, EnemiesEliminationPercentFrom), QUILL_FIELD(2, EnemiesEliminationPercentTo),
            QUILL_FIELD(3, NextTryDelay), QUILL_FIELD(4, PlayersTotal), QUILL_FIELD(5, LevelsTotal),
            QUILL_FIELD(6, IsInNextTryTimeout), QUILL_FIELD(7, NextTryTimeoutFinishDate), QUILL_FIELD(8, AttemptNumber),
            QUILL_FIELD(9, UseSequence), QUILL_FIELD(10, Sequence));

struct BramblerunEventData {
    std::uint32_t Onboarding = 0;  // low 16 bits: general step, high 16 bits: tutorial step
    std::optional<BramblerunEventTotalProgressData> ProgressPrevious;  // before the last result
    std::optional<BramblerunEventCurrentProgressData> ProgressDiff;
    std::optional<std::vector<BramblerunEventBalanceReward>> Rewards;  // the player's share
    std::optional<BramblerunEventGameplayData> GameplayData;
    std::optional<BramblerunEventTotalProgressData> ProgressActual;

    friend bool operator==(const BramblerunEventData&, const BramblerunEventData&) = default;
};
QUILL_CONTAINER(BramblerunEventData, Constants::DataModel::BramblerunEventDataContainerId,
                Constants::DataModel::BramblerunEventDataClassId, Generation::V2, QUILL_FIELD(1, Onboarding),
                QUILL_FIELD(2, ProgressPrevious), QUILL_FIELD(3, ProgressDiff), QUILL_FIELD(4, Rewards),
                QUILL_FIELD(5, GameplayData), QUILL_FIELD(6, ProgressActual));

using BramblerunEventDataGeneratedContainer = Serializer::GeneratedContainer<BramblerunEventData>;

}  // namespace Quillfern::Events::Bramblerun
