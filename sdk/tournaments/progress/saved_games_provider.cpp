/*
 * Holds finished games in a saved record until they are delivered, and keeps those in flight from
 * being sent twice. SavePassedLevel adds a game; if there is no server time yet,
 * TryApplyServerTimestamp converts its device time later. To send, a caller takes the groups from
 * GetGameResultsToSendPerUser, gives a group to AppToPending before its request, and reports the
 * outcome to RemoveFromPending, which deletes the games on success. The result id links these
 * steps. A new provider starts with nothing in flight, so undelivered games are offered again.
 */
#include "sdk/tournaments/progress/saved_games_provider.h"

#include <algorithm>

#include "sdk/core/q_time.h"
#include "sdk/tournaments/files/tournaments_file_wrappers.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"

namespace Quillfern::Tournaments {

SavedGamesProvider::SavedGamesProvider(LocalData::LocalStorage& storage, const TimeStampController& clock,
                                       const std::string& directory)
    : _timestampController(clock), _dataWrapper(TournamentsSavedGameResultsDataWrapper::Create(storage, directory)) {}

// A reference into the wrapper's record: edits made through it are what the next Save writes.
std::vector<TournamentsSavedGameResultData>& SavedGamesProvider::Games() {
    return _dataWrapper->Data().GameResults;
}

void SavedGamesProvider::Save() {
    // Off the caller's thread: a finished game's save falls in the frames of a click. The
    // record stays in memory, so this provider answers it at once; several saves in a row reach
    // the disk once; a failed write is reported by the storage and kept for the next save.
    (void)_dataWrapper->WriteLatestAsync();
}

bool SavedGamesProvider::HasSavedGameResults() {
    return !Games().empty();
}

void SavedGamesProvider::SavePassedLevel(int score, const std::string& token) {
    if (score < 0) return;
    const std::int64_t id = Core::QTime::UtcNow().Ticks();
    SaveGameResult(id, token, CreateGameResult(score));
}

SavedGameInfoData SavedGamesProvider::CreateGameResult(int score) const {
    SavedGameInfoData result;
    result.HasServerTimeStamp = _timestampController.HasServerTimeStamp();
    // Without a current server time the game keeps the device's time: after a
    // reset the clock's offset still applies, and the conversion that follows
    // the next server time would shift the game a second time.
    result.GameInfo.Time = result.HasServerTimeStamp ? _timestampController.ServerTimeStamp()
                                                     : Core::QTime::UtcNow().ToUnixMilliseconds() / 1000;
    result.GameInfo.Score = score;
    return result;
}

void SavedGamesProvider::SaveGameResult(std::int64_t resultId, const std::string& token,
                                        const SavedGameInfoData& result) {
    auto& games = Games();
    TournamentsSavedGameResultData game{resultId, token, result};
    // The id is the time of saving, so a second save in the same tick finds the first and takes
    // over its place in the queue.
    const auto same = std::find_if(games.begin(), games.end(), [&](const auto& g) { return g.ResultId == resultId; });
    if (same != games.end()) {
        *same = std::move(game);
    } else {
        games.push_back(std::move(game));
    }
    Save();
}

// Games without a token fail IsValid and wait in the queue; this makes them eligible. A game that
// already has a token keeps it, even when it differs from the one given.
void SavedGamesProvider::OverrideEmptyTokensForSavedGameResults(const std::string& token) {
    if (token.empty() || !HasSavedGameResults()) return;
    bool changed = false;
    for (auto& game : Games()) {
        if (!game.Token.empty()) continue;
        game.Token = token;
        changed = true;
    }
    if (changed) Save();
}

void SavedGamesProvider::TryApplyServerTimestamp() {
    if (!HasSavedGameResults() || !_timestampController.HasServerTimeStamp()) return;
    const std::int64_t deviceNow = Core::QTime::UtcNow().ToUnixMilliseconds() / 1000;
    bool changed = false;
    for (auto& game : Games()) {
        // The flag guards against a second conversion: with a server 100 s behind, the game would
        // end up 200 s early.
        if (game.Result.HasServerTimeStamp) continue;
        std::int64_t time = _timestampController.ApplyServerTimeStamp(game.Result.GameInfo.Time);
        // Compared with the device's present second, not the server's. With a server 300 s ahead,
        // this applies to games less than 300 s old.
        if (time > deviceNow) time = _timestampController.ServerTimeStamp();
        game.Result.GameInfo.Time = time;
        game.Result.HasServerTimeStamp = true;
        changed = true;
    }
    if (changed) Save();
}

std::optional<std::map<std::string, TournamentsSavedGameResultsData>>
SavedGamesProvider::GetGameResultsToSendPerUser() {
    // An empty queue gives nullopt, while a queue whose games are all held back gives an empty
    // map.
    if (!HasSavedGameResults()) return std::nullopt;
    // Has to precede the loop, which skips games still in device time.
    TryApplyServerTimestamp();
    std::map<std::string, TournamentsSavedGameResultsData> groups;
    for (const auto& game : Games()) {
        if (!IsValid(game) || IsPending(game.ResultId) || !game.Result.HasServerTimeStamp) continue;
        // The entry for a token is created by its first eligible game, so no group is empty. Games
        // keep their saved order within it.
        groups[game.Token].GameResults.push_back(game);
    }
    return groups;
}

bool SavedGamesProvider::IsPending(std::int64_t resultId) const {
    return std::find(_pendingForResponse.begin(), _pendingForResponse.end(), resultId) != _pendingForResponse.end();
}

// Duplicates are not filtered, and RemoveFromPending erases one entry per game, so a group marked
// here needs exactly one matching release.
void SavedGamesProvider::AppToPending(const TournamentsSavedGameResultsData& games) {
    for (const auto& game : games.GameResults) _pendingForResponse.push_back(game.ResultId);
}

void SavedGamesProvider::RemoveFromPending(const TournamentsSavedGameResultsData& games) {
    for (const auto& game : games.GameResults) {
        const auto it = std::find(_pendingForResponse.begin(), _pendingForResponse.end(), game.ResultId);
        if (it != _pendingForResponse.end()) _pendingForResponse.erase(it);
    }
}

void SavedGamesProvider::RemoveFromPending(bool success, const TournamentsSavedGameResultsData& games) {
    // Runs on failure too; otherwise the games would stay held back for as long as this provider
    // lives.
    RemoveFromPending(games);
    if (success) RemoveFromCache(games);
}

void SavedGamesProvider::RemoveFromCache(const TournamentsSavedGameResultsData& games) {
    auto& saved = Games();
    bool removed = false;
    for (const auto& game : games.GameResults) {
        // Searched afresh for each game, because erasing from the vector invalidates iterators
        // from that point on. An id no longer saved is skipped.
        const auto it =
            std::find_if(saved.begin(), saved.end(), [&](const auto& g) { return g.ResultId == game.ResultId; });
        if (it == saved.end()) continue;
        saved.erase(it);
        removed = true;
    }
    if (removed) Save();
}

bool SavedGamesProvider::IsValid(const TournamentsSavedGameResultData& game) {
    // The server-time flag is not part of this test; GetGameResultsToSendPerUser checks it
    // separately.
    return !game.Token.empty() && game.ResultId >= 1 && game.Result.GameInfo.Time > 0 &&
           game.Result.GameInfo.Score >= 0;
}

}  // namespace Quillfern::Tournaments
