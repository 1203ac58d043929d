/*
 * Computes the numbers behind a quest attempt and writes them into the event's record.
 * FillInitialProgress copies the balance into the record and ends with ResetAttempt, which draws
 * the visible rivals and clears the diff. For each result CalculateEnemiesProgress works out how
 * many rivals fall and which visible ones go with them, and stores that in the diff, leaving the
 * player count of the actual progress for the caller to change. Real rivals can be many, while at
 * most ten are visible, so the two counts are kept apart throughout. Nothing is held between
 * calls: the state is in the record and the generator passed in.
 */
#include "sdk/events/types/quest/progress/bramblerun_progress_utils.h"

#include <algorithm>
#include <cmath>

namespace Quillfern::Events::Bramblerun {

namespace {

// Both the number of rivals drawn for an attempt and the cap on the marks; the factor 10.0F in
// CalculateEnemiesMarksCount has to change along with it.
constexpr std::uint32_t VisibleEnemies = 10;
// Has to equal the size of Alphabet(), since this cap keeps DrawLetter from being called on an
// empty list.
constexpr std::uint32_t Letters = 26;

std::vector<std::string> Alphabet() {
    std::vector<std::string> letters;
    for (char c = 'A'; c <= 'Z'; ++c) letters.emplace_back(1, c);
    return letters;
}

// Takes the letter out of the list, so later draws cannot repeat it. The list must not be empty.
std::string DrawLetter(std::vector<std::string>& letters, Engine::Random& random) {
    const auto index = static_cast<std::size_t>(random.NextInt(static_cast<std::int32_t>(letters.size())));
    std::string letter = letters[index];
    letters.erase(letters.begin() + static_cast<std::ptrdiff_t>(index));
    return letter;
}

// Uniform between the two bounds.
float DrawBetween(float from, float to, Engine::Random& random) {
    // Equal bounds return at once and use up no random number.
    return from == to ? from : from + (to - from) * random.NextFloat();
}

}  // namespace

std::map<std::uint32_t, std::string> BramblerunEnemiesUtils::CreateEnemies(std::uint32_t count,
                                                                           Engine::Random& random) {
    std::map<std::uint32_t, std::string> enemies;
    auto letters = Alphabet();
    for (std::uint32_t id = 1; id <= std::min(count, Letters); ++id) enemies[id] = DrawLetter(letters, random);
    return enemies;
}

std::vector<std::string> BramblerunEnemiesUtils::GenerateNames(std::uint32_t count, Engine::Random& random) {
    std::vector<std::string> names;
    // Letters come out in id order; the map is a temporary, so they can be moved from it.
    for (auto& [id, letter] : CreateEnemies(count, random)) names.push_back(std::move(letter));
    return names;
}

std::uint32_t BramblerunEnemiesUtils::CalculateEnemiesMarksCount(std::uint32_t alive, std::uint32_t total) {
    if (alive == 0 || total == 0) return 0;
    // 70 of 100 gives 7, plus 1 is 8; 1 of 100 gives 0, plus 1 is 1, so the last rival keeps a
    // figure; 100 of 100 gives 11 and is capped to 10.
    const float marks = static_cast<float>(alive) / static_cast<float>(total) * 10.0F;
    return std::min(static_cast<std::uint32_t>(marks) + 1U, VisibleEnemies);
}

std::uint32_t BramblerunEnemiesUtils::CalculateEnemiesEliminationCount(std::uint32_t alive, float part) {
    // nearbyint follows the current rounding mode, which by default sends halves to the even
    // number.
    return static_cast<std::uint32_t>(std::nearbyint(static_cast<float>(alive) * part));
}

std::uint32_t BramblerunEnemiesUtils::CalculateEnemiesVisualFailedCount(std::uint32_t alive, std::uint32_t eliminated,
                                                                        std::uint32_t total) {
    // Stops the unsigned subtraction from wrapping when more are eliminated than are alive.
    const std::uint32_t left = eliminated >= alive ? 0U : alive - eliminated;
    // Cannot go below zero, since marks never grow as rivals fall. 100 less 30 gives 10 - 8 = 2,
    // but 100 less 5 gives 10 - 10 = 0: a small elimination may remove no visible rival.
    return CalculateEnemiesMarksCount(alive, total) - CalculateEnemiesMarksCount(left, total);
}

void BramblerunEnemiesUtils::SelectFailedEnemies(const std::map<std::uint32_t, std::string>& alive, std::uint32_t count,
                                                 std::vector<std::uint32_t>& failed, Engine::Random& random) {
    std::vector<std::uint32_t> ids;
    for (const auto& [id, letter] : alive) ids.push_back(id);
    count = std::min<std::uint32_t>(count, static_cast<std::uint32_t>(ids.size()));
    // Each drawn id leaves the list, so none is picked twice. Ids are added to `failed`, which is
    // not cleared here.
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(random.NextInt(static_cast<std::int32_t>(ids.size())));
        failed.push_back(ids[index]);
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// The record must already hold gameplay data, actual progress and a diff; value() throws if one is
// absent.
void BramblerunEnemiesUtils::CalculateEnemiesProgress(BramblerunEventData& data, Engine::Random& random) {
    auto& gameplay = data.GameplayData.value();
    auto& actual = data.ProgressActual.value();
    auto& diff = data.ProgressDiff.value();
    const float part = DrawBetween(static_cast<float>(gameplay.EnemiesEliminationPercentFrom),
                                   static_cast<float>(gameplay.EnemiesEliminationPercentTo), random) *
                       0.01F;
    // PlayersAliveCount includes the player, who is never among the eliminated, so 21 standing
    // means 20 rivals.
    const std::uint32_t alive = actual.PlayersAliveCount == 0 ? 0U : actual.PlayersAliveCount - 1U;
    const std::uint32_t eliminated = CalculateEnemiesEliminationCount(alive, part);
    diff.PlayersFailedCount = eliminated;
    diff.EnemiesFailed = std::vector<std::uint32_t>{};
    const std::uint32_t total = gameplay.PlayersTotal == 0 ? 0U : gameplay.PlayersTotal - 1U;
    // Marks are measured against the attempt's full number of rivals, not those alive now: with 10
    // of 20 left, 6 figures stand, and losing 5 more leaves 3, so 3 fall.
    const std::uint32_t visible = CalculateEnemiesVisualFailedCount(alive, eliminated, total);
    if (!actual.EnemiesAlive) actual.EnemiesAlive.emplace();
    SelectFailedEnemies(*actual.EnemiesAlive, visible, *diff.EnemiesFailed, random);
}

void BramblerunProgressUtils::ClearDiff(BramblerunEventCurrentProgressData& diff) {
    diff.PlayersFailedCount = 0;
    diff.EnemiesFailed = std::vector<std::uint32_t>{};
    diff.LevelsFinished = 0;
    diff.IsPlayerFailed = false;
    diff.HasProgressToShowOnScreen = false;
    diff.IsLockedForUpdate = false;
}

void BramblerunProgressUtils::ResetAttempt(BramblerunEventData& data, Engine::Random& random) {
    const auto& gameplay = data.GameplayData.value();
    data.ProgressActual = BramblerunEventTotalProgressData{
        gameplay.PlayersTotal, BramblerunEnemiesUtils::CreateEnemies(VisibleEnemies, random), 0};
    // A copy, not a second draw, so both states show the same rivals with the same letters.
    data.ProgressPrevious = data.ProgressActual;
    if (!data.ProgressDiff) data.ProgressDiff.emplace();
    ClearDiff(*data.ProgressDiff);
}

void BramblerunProgressUtils::FillInitialProgress(BramblerunEventData& data, const BramblerunEventBalanceData& balance,
                                                  const BramblerunEventSequenceData* sequence, Engine::Random& random) {
    const auto meta = balance.Meta.value_or(BramblerunEventBalanceMeta{});
    if (!data.GameplayData) data.GameplayData.emplace();
    auto& gameplay = *data.GameplayData;
    gameplay.EnemiesEliminationPercentFrom = meta.BotsEliminationPercentFrom;
    gameplay.EnemiesEliminationPercentTo = meta.BotsEliminationPercentTo;
    gameplay.NextTryDelay = meta.NextTryDelay;
    data.Rewards = balance.Rewards
                       ? std::vector<BramblerunEventBalanceReward>(balance.Rewards->begin(), balance.Rewards->end())
                       : std::vector<BramblerunEventBalanceReward>{};
    const bool hasSequence = sequence != nullptr && sequence->Levels.has_value();
    // With a sequence in use its length decides the number of levels and LevelsCount is ignored;
    // if the sequence is absent the attempt has 0 levels.
    gameplay.LevelsTotal =
        meta.UseSequence ? (hasSequence ? static_cast<std::uint32_t>(sequence->Levels->size()) : 0U) : meta.LevelsCount;
    gameplay.AttemptNumber = 1;
    gameplay.UseSequence = meta.UseSequence;
    gameplay.PlayersTotal = meta.BotsCount + 1U;
    // The sequence is stored whenever it was supplied, even if UseSequence is off.
    if (hasSequence) {
        gameplay.Sequence = sequence->Levels;
    } else {
        gameplay.Sequence.reset();
    }
    // Has to come last, as it reads the PlayersTotal set above.
    ResetAttempt(data, random);
}

std::uint32_t BramblerunRewardsUtils::SplitRewardAmount(std::uint32_t amount, std::uint32_t players) {
    if (amount == 0 || players == 0) return 0;
    const float share = std::round(static_cast<float>(amount) / static_cast<float>(players));
    const auto result = static_cast<std::uint32_t>(share);
    // 1 among 50 is 0.02 and rounds to 0, but a reward that exists still pays 1.
    return result == 0 ? 1U : result;
}

}  // namespace Quillfern::Events::Bramblerun
