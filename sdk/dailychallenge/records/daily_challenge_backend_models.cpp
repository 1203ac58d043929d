/*
 * Gives month entries their newest-first order and copies the two received lists into keyed
 * lookups, which go stale when the lists change until PrepareDictionary runs again.
 */
#include "sdk/dailychallenge/records/daily_challenge_backend_models.h"

#include "sdk/dailychallenge/core/date_time_extensions.h"

namespace Quillfern::DailyChallenge {

int DailyChallengeBackendContentModel::CompareTo(const DailyChallengeBackendContentModel* other) const {
    if (other == nullptr) return 0;
    const auto mine = DateTimeExtensions::FromUnixTimestamp(Date);
    const auto theirs = DateTimeExtensions::FromUnixTimestamp(other->Date);
    // Only year and month count, so 1 March and 9 March 2024 tie.
    if (mine.Year() != theirs.Year()) return mine.Year() > theirs.Year() ? -1 : 1;
    if (mine.Month() != theirs.Month()) return mine.Month() > theirs.Month() ? -1 : 1;
    return 0;
}

void DailyChallengeBackendResponseModel::PrepareDictionary() {
    // Cleared before the early return, so an answer with an empty list drops the earlier entries.
    FilesDictionary.clear();
    ContentDictionary.clear();
    if (Files.empty() || Content.empty()) return;
    FilesDictionary.reserve(Files.size());
    ContentDictionary.reserve(Content.size());
    for (const auto& file : Files) FilesDictionary.try_emplace(file.FileId, file);
    for (const auto& entry : Content) ContentDictionary.try_emplace(entry.Date, entry);
}

}  // namespace Quillfern::DailyChallenge
