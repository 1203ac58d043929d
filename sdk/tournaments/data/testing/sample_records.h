/*
 * Builds fixed records from constants, so that one call always equals the next and a test can
 * compare a record read back with a fresh sample. The answer is put together from two tournaments
 * that differ only in their id. Tests count bytes from the text and list lengths here and look for
 * single values such as 77 and 321, so a change here means working out those numbers again.
 */
#pragma once
// Sample records with every field set, shared by the tests, the fuzz seeds
// and the benchmarks.

#include <string>

#include "sdk/tournaments/data/file_records.h"
#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::Tournaments::Testing {

inline TournamentsRequestData SampleRequest() {
    TournamentsRequestData r;
    r.TimeZone = -7200;
    r.ScoreGroup = 3;
    r.Games = {{1700000000, 250}, {1700000600, -4}};
    return r;
}

// A tournament with `rows` leaderboard rows (the player's is the second).
inline TournamentsResponseTournamentData SampleTournament(const std::string& uuid, int rows = 2) {
    TournamentsResponseTournamentData t;
    t.Uuid = uuid;
    t.Status = "active";
    t.GamesLeft = 2;
    t.TimeZone = 3600;
    t.ScoreGroup = 5;
    TournamentsResponseTournamentInfoData info;
    info.Name = "Spring cup";
    info.Vexa = "bundle_spring";
    info.IsSilent = true;
    info.StartTime = 1700000000;
    info.EndTime = 1700600000;
    info.HasMaxScore = true;
    info.HasTotalScore = true;
    info.Trophies = {{11, "total_score", "gold", 1}, {12, "max_score", "silver", 3}};
    info.Avatars = {{7, "total_score", 1, 50, 1}};
    t.InfoOptionalField = {info};
    for (int i = 0; i < rows; ++i) {
        // Row 0 is "Player 0" with 900 and 1500, and scores fall by one per row, so the rows are
        // already in order. The last number runs from 1 to 5 and starts again at row 5. With fewer
        // than two rows no row is marked as the player's.
        t.Scores.push_back({"Player " + std::to_string(i), i == 1, 900 - i, 1700000100 + i, 1500 - i, 1700000200 + i,
                            static_cast<std::uint32_t>(i % 5 + 1)});
    }
    t.Achievements = {{"gold", 11, "total_score", "gold", true, 1700700000}};
    t.AchievedAvatars = {{7, "total_score", 1700700001, 1}};
    return t;
}

// An answer with a current tournament ("t-1") and a result ("t-0").
inline TournamentsResponseData SampleResponse(int rows = 2) {
    TournamentsResponseData r;
    r.TournamentOptionalField = {SampleTournament("t-1", rows)};
    r.TournamentResultOptionalField = {SampleTournament("t-0", rows)};
    return r;
}

inline Data::Models::TournamentsEventProgressData SampleProgress() {
    Data::Models::TournamentsEventProgressData progress;
    // Lists of two with different values, one of them negative, show a lost sign or a changed
    // order. Of the five flags two are set, so a mix-up with an unset one shows.
    progress.SeenPlayerRanks = {3, 1};
    progress.SeenPlayerScores = {100, -5};
    progress.VisitedLeaderboards = true;
    progress.InitialGamesToCalibrate = 3;
    progress.PendingScore = 77;
    progress.FinishEventSend = true;
    progress.CustomValues = {{"BannerShowed", "1"}, {"IsParticipant", "0"}};
    progress.TournamentId = "t-1";
    return progress;
}

inline TournamentsSavedGameResultsData SampleSavedResults() {
    TournamentsSavedGameResultsData saved;
    // Three results are made but only the first is filled; the other two keep their defaults, so
    // empty tokens and zero scores are written as well.
    saved.GameResults.resize(3);
    saved.GameResults[0].ResultId = 77;
    saved.GameResults[0].Token = "tok-ä";
    saved.GameResults[0].Result.GameInfo = {1700000000, 321};
    saved.GameResults[0].Result.HasServerTimeStamp = true;
    return saved;
}

}  // namespace Quillfern::Tournaments::Testing
