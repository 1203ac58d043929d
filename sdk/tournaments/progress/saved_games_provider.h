#pragma once
// SavedGamesProvider: the queue of finished games in "saved_game_results".
// Every game is saved with its user token and a server-based time before
// any request is tried, and leaves the queue only once the service has
// received it. Which games are in flight is kept in memory only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/tournaments/data/file_records.h"

namespace Quillfern::LocalData {
class LocalStorage;
}

namespace Quillfern::Tournaments {

class TimeStampController;
class TournamentsSavedGameResultsDataWrapper;

class SavedGamesProvider {
public:
    // Opens "saved_game_results" in `directory` (empty: the module's).
    SavedGamesProvider(LocalData::LocalStorage& storage, const TimeStampController& clock,
                       const std::string& directory = {});

    [[nodiscard]] bool HasSavedGameResults();
    // A negative score saves nothing. The id is the UTC time in ticks.
    void SavePassedLevel(int score, const std::string& token);
    // The game at the clock's server time, marked with whether the clock
    // has a server time.
    [[nodiscard]] SavedGameInfoData CreateGameResult(int score) const;
    // Replaces the saved game of the same id, else appends.
    void SaveGameResult(std::int64_t resultId, const std::string& token, const SavedGameInfoData& result);
    // Games saved without a token get this one.
    void OverrideEmptyTokensForSavedGameResults(const std::string& token);
    // Valid games not in flight and in server time, grouped by token; none
    // when nothing is saved.
    [[nodiscard]] std::optional<std::map<std::string, TournamentsSavedGameResultsData>> GetGameResultsToSendPerUser();
    // Device times turned into server time once the clock has one.
    void TryApplyServerTimestamp();
    [[nodiscard]] bool IsPending(std::int64_t resultId) const;
    void AppToPending(const TournamentsSavedGameResultsData& games);
    // Out of flight; on success also deleted from the file.
    void RemoveFromPending(bool success, const TournamentsSavedGameResultsData& games);
    void RemoveFromPending(const TournamentsSavedGameResultsData& games);
    void RemoveFromCache(const TournamentsSavedGameResultsData& games);

    // A saved game that can be sent.
    [[nodiscard]] static bool IsValid(const TournamentsSavedGameResultData& game);

private:
    [[nodiscard]] std::vector<TournamentsSavedGameResultData>& Games();
    void Save();

    const TimeStampController& _timestampController;
    std::vector<std::int64_t> _pendingForResponse;
    std::shared_ptr<TournamentsSavedGameResultsDataWrapper> _dataWrapper;
};

}  // namespace Quillfern::Tournaments
