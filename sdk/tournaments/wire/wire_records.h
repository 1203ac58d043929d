/*
 * Declares plain value records and, next to each, the macro line that gives the record its id and
 * numbers its fields for the serializer. Data nests in two trees: a request holds games, and an
 * answer holds up to two tournaments, each with its info, leaderboard rows, achievements and
 * avatars. The ids and field numbers are the contract with the service, so a change to either
 * changes what the other side reads. The structs have no behaviour beyond member-by-member
 * equality, which the tests use to compare whole records.
 */
#pragma once
// The tournament service's request and answer bodies in the binary
// container format. Strings and collections that are empty stand for the
// service's null: both write count 0, and count 0 reads back empty. An
// optional nested record is carried as an array of zero or one element.

#include <cstdint>
#include <string>

#include "sdk/persistence/serializer/generated_container.h"

namespace Quillfern::Tournaments {

// One reported game.
struct TournamentsRequestGameData {
    std::int64_t Time = 0;
    std::int32_t Score = 0;
    friend bool operator==(const TournamentsRequestGameData&, const TournamentsRequestGameData&) = default;
};
QUILL_CLASS(TournamentsRequestGameData, 10, QUILL_FIELD(1, Time), QUILL_FIELD(2, Score));

// The request body: container 22, root class 23.
struct TournamentsRequestData {
    // Signed, since the value can be negative: the recorded request carries -5.
    std::int32_t TimeZone = 0;
    std::int32_t ScoreGroup = 0;
    Serializer::Array<TournamentsRequestGameData> Games;
    friend bool operator==(const TournamentsRequestData&, const TournamentsRequestData&) = default;
};
// The two ids differ here, 22 for the container and 23 for the root class, while the answer's
// containers use one number for both (5 and 5, 9 and 9).
QUILL_CONTAINER(TournamentsRequestData, 22, 23, Generation::LenientV1, QUILL_FIELD(1, TimeZone),
                QUILL_FIELD(2, ScoreGroup), QUILL_FIELD(3, Games));

// Listed in the tournament info. The achievement record further down is a separate type with its
// own claim time, so a field added here does not reach it.
struct TournamentsResponseTournamentTrophyData {
    std::uint32_t AwardResourceId = 0;
    std::string Type;
    std::string Medal;
    std::int32_t MaxPlace = 0;
    friend bool operator==(const TournamentsResponseTournamentTrophyData&,
                           const TournamentsResponseTournamentTrophyData&) = default;
};
QUILL_CLASS(TournamentsResponseTournamentTrophyData, 11, QUILL_FIELD(1, AwardResourceId), QUILL_FIELD(2, Type),
            QUILL_FIELD(3, Medal), QUILL_FIELD(4, MaxPlace));

// Shares Id, BoardType and GiveType with the achievement avatar, but GiveType has number 5 here
// and 4 there, so the two field lists cannot be swapped.
struct TournamentsResponseAvatarData {
    std::uint32_t Id = 0;
    std::string BoardType;
    std::int32_t MaxPlace = 0;
    std::int32_t MinScore = 0;
    std::int32_t GiveType = 0;
    friend bool operator==(const TournamentsResponseAvatarData&, const TournamentsResponseAvatarData&) = default;
};
QUILL_CLASS(TournamentsResponseAvatarData, 24, QUILL_FIELD(1, Id), QUILL_FIELD(2, BoardType), QUILL_FIELD(3, MaxPlace),
            QUILL_FIELD(4, MinScore), QUILL_FIELD(5, GiveType));

struct TournamentsResponseTournamentInfoData {
    std::string Name;
    std::string Vexa;
    bool IsSilent = false;
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    bool HasMaxScore = false;
    Serializer::Array<TournamentsResponseTournamentTrophyData> Trophies;
    Serializer::Array<TournamentsResponseAvatarData> Avatars;
    bool HasTotalScore = false;
    friend bool operator==(const TournamentsResponseTournamentInfoData&,
                           const TournamentsResponseTournamentInfoData&) = default;
};
QUILL_CLASS(TournamentsResponseTournamentInfoData, 14, QUILL_FIELD(1, Name), QUILL_FIELD(2, Vexa),
            QUILL_FIELD(3, IsSilent), QUILL_FIELD(4, StartTime), QUILL_FIELD(5, EndTime), QUILL_FIELD(6, HasMaxScore),
            QUILL_FIELD(7, Trophies), QUILL_FIELD(8, Avatars), QUILL_FIELD(9, HasTotalScore));

// One leaderboard row: user, is-player flag, max score and its time, total
// score and its time, avatar.
struct TournamentsResponseTournamentLeaderboardData {
    std::string U;
    bool P = false;
    std::int32_t Ms = 0;
    std::int64_t Mt = 0;
    std::int32_t Ts = 0;
    std::int64_t Tt = 0;
    std::uint32_t AvatarId = 0;
    friend bool operator==(const TournamentsResponseTournamentLeaderboardData&,
                           const TournamentsResponseTournamentLeaderboardData&) = default;
};
QUILL_CLASS(TournamentsResponseTournamentLeaderboardData, 15, QUILL_FIELD(1, U), QUILL_FIELD(2, P), QUILL_FIELD(3, Ms),
            QUILL_FIELD(4, Mt), QUILL_FIELD(5, Ts), QUILL_FIELD(6, Tt), QUILL_FIELD(7, AvatarId));

// The tests build this by position, as in {"autumn-gold", 3101, "total_score", "gold", true,
// 1797000100}. Type and Medal are both strings, so swapping their declarations would still compile
// and put each value in the other member.
struct TournamentsResponseTournamentAchievementData {
    std::string Trophy;
    std::uint32_t Award = 0;
    std::string Type;
    std::string Medal;
    bool IsSilent = false;
    std::int64_t ClaimedAt = 0;
    friend bool operator==(const TournamentsResponseTournamentAchievementData&,
                           const TournamentsResponseTournamentAchievementData&) = default;
};
QUILL_CLASS(TournamentsResponseTournamentAchievementData, 12, QUILL_FIELD(1, Trophy), QUILL_FIELD(2, Award),
            QUILL_FIELD(3, Type), QUILL_FIELD(4, Medal), QUILL_FIELD(5, IsSilent), QUILL_FIELD(6, ClaimedAt));

// Also built by position: with {72, "max_score", 1797000200, 2}, exchanging ClaimedAt and GiveType
// would still compile, as both constants fit either type.
struct TournamentsResponseAchievementAvatarData {
    std::uint32_t Id = 0;
    std::string BoardType;
    std::int64_t ClaimedAt = 0;
    std::int32_t GiveType = 0;
    friend bool operator==(const TournamentsResponseAchievementAvatarData&,
                           const TournamentsResponseAchievementAvatarData&) = default;
};
QUILL_CLASS(TournamentsResponseAchievementAvatarData, 25, QUILL_FIELD(1, Id), QUILL_FIELD(2, BoardType),
            QUILL_FIELD(3, ClaimedAt), QUILL_FIELD(4, GiveType));

// One tournament of the answer (container 5 exists; no message uses it).
struct TournamentsResponseTournamentData {
    std::string Uuid;
    std::string Status;
    std::int32_t GamesLeft = 0;
    std::int32_t TimeZone = 0;
    std::int32_t ScoreGroup = 0;
    // An empty array means no info came; the size must be checked before element 0 is read.
    Serializer::Array<TournamentsResponseTournamentInfoData> InfoOptionalField;
    Serializer::Array<TournamentsResponseTournamentLeaderboardData> Scores;
    Serializer::Array<TournamentsResponseTournamentAchievementData> Achievements;
    Serializer::Array<TournamentsResponseAchievementAvatarData> AchievedAvatars;
    friend bool operator==(const TournamentsResponseTournamentData&,
                           const TournamentsResponseTournamentData&) = default;
};
// The answer nests this record in both of its arrays although it is declared with the container
// macro, so a change to these fields shows in the body of container 9 too.
QUILL_CONTAINER(TournamentsResponseTournamentData, 5, 5, Generation::LenientV1, QUILL_FIELD(1, Uuid),
                QUILL_FIELD(2, Status), QUILL_FIELD(3, GamesLeft), QUILL_FIELD(4, TimeZone), QUILL_FIELD(5, ScoreGroup),
                QUILL_FIELD(6, InfoOptionalField), QUILL_FIELD(7, Scores), QUILL_FIELD(8, Achievements),
                QUILL_FIELD(9, AchievedAvatars));

// The answer body, and the module's saved merge of accepted answers.
struct TournamentsResponseData {
    // Zero or one element: the current tournament.
    Serializer::Array<TournamentsResponseTournamentData> TournamentOptionalField;
    // Zero or one element: the result of a finished tournament.
    Serializer::Array<TournamentsResponseTournamentData> TournamentResultOptionalField;
    // Not serialized; false after every read.
    bool IsUpdatedFromServer = false;
    // IsUpdatedFromServer counts here although it is not serialized: a record with the flag set,
    // written and read again, compares unequal to the one that was written.
    friend bool operator==(const TournamentsResponseData&, const TournamentsResponseData&) = default;
};
QUILL_CONTAINER(TournamentsResponseData, 9, 9, Generation::LenientV1, QUILL_FIELD(1, TournamentOptionalField),
                QUILL_FIELD(2, TournamentResultOptionalField));

}  // namespace Quillfern::Tournaments
