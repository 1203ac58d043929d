#pragma once
// The records the tournaments module keeps in its files, one container per
// file, in the binary container format. Empty strings and collections are
// the stored null (count 0 both ways).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::Tournaments {

// "persistent_data": the module version that last started.
struct CommonPersistentData {
    std::string ModuleVersion;
    bool ShouldUpgradeEvent = false;
    friend bool operator==(const CommonPersistentData&, const CommonPersistentData&) = default;
};
QUILL_CONTAINER(CommonPersistentData, 1, 1, Generation::LenientV1, QUILL_FIELD(1, ModuleVersion),
                QUILL_FIELD(2, ShouldUpgradeEvent));

// "cached_resources": the tournament bundles cached for an app version.
struct CachedResourcesData {
    std::string CachedAppVersion;
    std::vector<std::string> CachedResources;
    friend bool operator==(const CachedResourcesData&, const CachedResourcesData&) = default;
};
QUILL_CONTAINER(CachedResourcesData, 2, 2, Generation::LenientV1, QUILL_FIELD(1, CachedAppVersion),
                QUILL_FIELD(2, CachedResources));

// A saved game with whether its time came from the server clock.
struct SavedGameInfoData {
    TournamentsRequestGameData GameInfo;
    bool HasServerTimeStamp = false;
    friend bool operator==(const SavedGameInfoData&, const SavedGameInfoData&) = default;
};
QUILL_CONTAINER(SavedGameInfoData, 6, 6, Generation::LenientV1, QUILL_FIELD(1, GameInfo),
                QUILL_FIELD(2, HasServerTimeStamp));

// One game kept for sending later, under the token of its player.
struct TournamentsSavedGameResultData {
    std::int64_t ResultId = 0;
    std::string Token;
    SavedGameInfoData Result;
    friend bool operator==(const TournamentsSavedGameResultData&, const TournamentsSavedGameResultData&) = default;
};
QUILL_CLASS(TournamentsSavedGameResultData, 13, QUILL_FIELD(1, ResultId), QUILL_FIELD(2, Token),
            QUILL_FIELD(3, Result));

// "saved_game_results".
struct TournamentsSavedGameResultsData {
    std::vector<TournamentsSavedGameResultData> GameResults;
    friend bool operator==(const TournamentsSavedGameResultsData&, const TournamentsSavedGameResultsData&) = default;
};
QUILL_CONTAINER(TournamentsSavedGameResultsData, 7, 7, Generation::LenientV1, QUILL_FIELD(1, GameResults));

// "ui_data": always 28 bytes.
struct TournamentsUiData {
    bool IsBannerShown = false;
    bool IsTutorialShown = false;
    friend bool operator==(const TournamentsUiData&, const TournamentsUiData&) = default;
};
QUILL_CONTAINER(TournamentsUiData, 8, 8, Generation::LenientV1, QUILL_FIELD(1, IsBannerShown),
                QUILL_FIELD(2, IsTutorialShown));

// Overrides of leaderboard and widget settings; no file or message of the
// module carries it.
struct TournamentsEdmData {
    bool OverrideLeaderboardsSettings = false;
    bool HasTotalLeaderboard = false;
    bool HasMaxLeaderboard = false;
    bool OverrideEdmSettingsValues = false;
    bool UseStarIconForPlayerOnLeaderboard = false;
    bool UseStarIconOnWidget = false;
    std::string WidgetSecondRowTotalCustomKey;
    std::string WidgetSecondRowMaxCustomKey;
    std::string DefaultResourcesBundleName;
    friend bool operator==(const TournamentsEdmData&, const TournamentsEdmData&) = default;
};
QUILL_CONTAINER(TournamentsEdmData, 26, 26, Generation::LenientV1, QUILL_FIELD(1, OverrideLeaderboardsSettings),
                QUILL_FIELD(2, HasTotalLeaderboard), QUILL_FIELD(3, HasMaxLeaderboard),
                QUILL_FIELD(4, OverrideEdmSettingsValues), QUILL_FIELD(5, UseStarIconForPlayerOnLeaderboard),
                QUILL_FIELD(6, UseStarIconOnWidget), QUILL_FIELD(7, WidgetSecondRowTotalCustomKey),
                QUILL_FIELD(8, WidgetSecondRowMaxCustomKey), QUILL_FIELD(9, DefaultResourcesBundleName));

namespace Data::Models {

// "last_request": what the last request carried. ScoreGroup starts at -1,
// also when a stored record lacks it.
struct LastRequestData {
    std::int32_t TimeZone = 0;
    std::int32_t ScoreGroup = -1;
    std::string ServerState;
    friend bool operator==(const LastRequestData&, const LastRequestData&) = default;
};
QUILL_CONTAINER(LastRequestData, 3, 3, Generation::LenientV1, QUILL_FIELD(1, TimeZone), QUILL_FIELD(2, ScoreGroup),
                QUILL_FIELD(3, ServerState));

// "user_token".
struct UserTokenData {
    std::string Value;
    friend bool operator==(const UserTokenData&, const UserTokenData&) = default;
};
QUILL_CONTAINER(UserTokenData, 4, 4, Generation::LenientV1, QUILL_FIELD(1, Value));

// "events_progress": the player's progress in one tournament.
struct TournamentsEventProgressData {
    std::vector<std::int32_t> SeenPlayerRanks;
    std::vector<std::int32_t> SeenPlayerScores;
    bool VisitedTournamentScreen = false;
    bool VisitedLeaderboards = false;
    std::int32_t InitialGamesToCalibrate = 0;
    std::int32_t PendingScore = 0;
    bool CalibrationEventSend = false;
    bool NewTournamentEventSend = false;
    bool FinishEventSend = false;
    // Written in key order; a repeated stored key fails the read.
    std::map<std::string, std::string> CustomValues;
    std::string TournamentId;
    friend bool operator==(const TournamentsEventProgressData&, const TournamentsEventProgressData&) = default;
};
QUILL_CONTAINER(TournamentsEventProgressData, 18, 18, Generation::LenientV1, QUILL_FIELD(1, SeenPlayerRanks),
                QUILL_FIELD(2, SeenPlayerScores), QUILL_FIELD(3, VisitedTournamentScreen),
                QUILL_FIELD(4, VisitedLeaderboards), QUILL_FIELD(5, InitialGamesToCalibrate),
                QUILL_FIELD(6, PendingScore), QUILL_FIELD(7, CalibrationEventSend),
                QUILL_FIELD(8, NewTournamentEventSend), QUILL_FIELD(9, FinishEventSend), QUILL_FIELD(10, CustomValues),
                QUILL_FIELD(11, TournamentId));

}  // namespace Data::Models

namespace ApiMigration {

// "tournament_info": the tournament an older save belonged to.
struct TournamentInfoData {
    std::string Id;
    friend bool operator==(const TournamentInfoData&, const TournamentInfoData&) = default;
};
QUILL_CONTAINER(TournamentInfoData, 16, 16, Generation::LenientV1, QUILL_FIELD(1, Id));

// "migration_data": which older saves were carried over; always 28 bytes.
struct TournamentsMigrationData {
    bool AreGamesMigrated = false;
    bool IsDataMigratedToLocalStorage = false;
    friend bool operator==(const TournamentsMigrationData&, const TournamentsMigrationData&) = default;
};
QUILL_CONTAINER(TournamentsMigrationData, 17, 17, Generation::LenientV1, QUILL_FIELD(1, AreGamesMigrated),
                QUILL_FIELD(2, IsDataMigratedToLocalStorage));

}  // namespace ApiMigration

}  // namespace Quillfern::Tournaments
