#pragma once
// TournamentEvent: the client's model of the one current tournament, built
// from an answer and updated by every later answer for it. Its state comes
// from the server clock; its progress lives in the "events_progress" file.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/tournaments/model/leaderboard_records.h"
#include "sdk/tournaments/model/player_entry_data.h"
#include "sdk/tournaments/model/tournament_event_data.h"
#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::LocalData {
class LocalStorage;
}

namespace Quillfern::Tournaments {

class TimeStampController;

enum class TournamentState : std::int32_t { Pending = 0, Active = 1, Finished = 2 };

class TournamentEvent;

// What a tournament needs of the module around it.
struct TournamentEventContext {
    LocalData::LocalStorage* Storage = nullptr;
    const TimeStampController* Clock = nullptr;
    // The folder of the progress file (empty: the module's).
    std::string Directory;
    // Told the first time the banner shows a tournament (the UI controller).
    std::function<void()> BannerFirstShown;
    // After each applied running update, and once when the result is
    // applied (the participation and finish notices).
    std::function<void(TournamentEvent&)> Updated;
    std::function<void(TournamentEvent&)> Finished;
    // The progress an older module version kept, for a new progress file.
    TournamentEventData::LegacyProgress LegacyProgress;
};

class TournamentEvent {
public:
    // From the answer's actual tournament (its result, else the running
    // one): identity and info; the new-tournament report once. Pending, with
    // no boards, until the first update.
    TournamentEvent(const TournamentsResponseData& response, TournamentEventContext context);

    void UpdateWithResponse(const TournamentsResponseTournamentData* tournament, bool isUpdatedFromServer);
    void UpdateWithResponse_Finished(const TournamentsResponseTournamentData* result);
    // Recomputes the state from the clock unless locked (the start second is
    // still Pending, the end second already Finished), then raises
    // OnTournamentUpdated. Once-per-tournament reports (new tournament,
    // calibration, finish) are guarded by flags of the progress record.
    void TryCalculateState();
    void LockState(bool locked) { _isStateLocked = locked; }
    void SetState(TournamentState state) { State = state; }
    // Counts a finished game while Active until the service confirms it.
    void AddPendingScore(int score);
    // Drops the subscribers and deletes the progress file.
    void OnDestroyed();
    void OnLeaderboardVisited(int index);
    void SetVisitedLeaderboards(bool value);
    [[nodiscard]] bool VisitedLeaderboards() { return Data.Progress().VisitedLeaderboards; }

    void OnBannerShown();
    void OnFocusChanged(bool focus);
    void TryToSendBannerShowEvent();
    void ResetSessionFlag();

    [[nodiscard]] bool IsCalibrated() const { return CalibrationGamesLeft == 0; }
    [[nodiscard]] bool HasLeaderboards() const { return !Leaderboards.empty(); }
    [[nodiscard]] bool HasAchievements() const { return !Achievements.empty(); }
    [[nodiscard]] bool HasAchievedAvatars() const { return !AchievedAvatars.empty(); }
    [[nodiscard]] bool HasMaxScoreLeaderboard() const { return _hasMaxScoreLeaderboard; }
    [[nodiscard]] bool HasTotalScoreLeaderboard() const { return _hasTotalScoreLeaderboard; }
    [[nodiscard]] std::int32_t LocalTotalScore() { return Score + Data.Progress().PendingScore; }
    [[nodiscard]] std::int32_t LocalMaxScore() const { return Score; }
    // -1 until the first leaderboards.
    [[nodiscard]] std::int32_t GetPlayerRank(int index) const;
    [[nodiscard]] std::int32_t GetPlayerScore(int index) const;
    [[nodiscard]] std::int32_t GetRankDelta(int index) const;
    // 1-based places on the total-score board and on the other one; -1
    // without such a board.
    [[nodiscard]] std::pair<int, int> GetPlaces() const;
    [[nodiscard]] bool NeedShowBannerBadge() { return LeaderboardProgressDiffers(-1); }
    // Whether the player's place moved since the player last looked at the
    // board (any board for an index outside the seen list).
    [[nodiscard]] bool LeaderboardProgressDiffers(int index);

    std::string Id;
    std::string Name;
    std::int64_t StartDate = 0;
    std::int64_t FinishDate = 0;
    bool Silent = false;
    bool ForceShowFinishPopUp = false;
    bool SkipTournamentUpdate = false;
    std::int32_t Score = 0;
    bool IsFinished = false;
    Core::Event<> OnTournamentUpdated;
    std::int32_t CalibrationGamesLeft = 0;
    bool HasPoints = false;
    TournamentState State = TournamentState::Pending;
    std::vector<LeaderboardData> Leaderboards;
    std::vector<AchievementInfo> Achievements;
    std::vector<TournamentsAchievementAvatarInfo> AchievedAvatars;
    std::map<LeaderboardType, std::vector<TrophyInfo>> AvailableTrophies;
    std::map<LeaderboardType, std::vector<TournamentsAvatarInfo>> AvailableAvatars;
    bool WaitingForUpdate = false;
    TournamentEventData Data;

private:
    void RetrieveInfo(const TournamentsResponseTournamentInfoData* info);
    void RetrieveLeaderBoards(const Serializer::Array<TournamentsResponseTournamentLeaderboardData>& rows);
    void UpdateState();
    void SendCalibrationEvent(const TournamentsResponseTournamentData& record);
    void SendFinishEvent();
    [[nodiscard]] std::int64_t Now() const;

    bool _isSendBannerFocusOnCurrentSession = false;
    bool _isFocus = false;
    bool _isShown = false;
    bool _hasMaxScoreLeaderboard = false;
    bool _hasTotalScoreLeaderboard = false;
    TournamentEventContext _context;
    std::optional<PlayerEntryData> _playerData;
    bool _isStateLocked = false;
};

}  // namespace Quillfern::Tournaments
