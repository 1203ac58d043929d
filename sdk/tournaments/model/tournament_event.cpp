/*
 * Turns the service's answers into the client's picture of one tournament. Both update paths read
 * the info first, because its dates and board flags decide which boards are built and which state
 * the clock gives; the calibration count, the boards and the state follow, and subscribers are
 * told last. The new-tournament, calibration and finish reports are each guarded by a flag in the
 * progress record, which is changed in place and then written through Data. The banner report
 * instead depends on flags held in memory for the session.
 */
#include "sdk/tournaments/model/tournament_event.h"

#include <algorithm>

#include "sdk/tournaments/analytics/tournaments_analytics.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/integration/tournaments_helper.h"
#include "sdk/tournaments/progress/event_progress.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"

namespace Quillfern::Tournaments {

namespace {

// A result wins over a running tournament when the answer holds both. The pointer leads into the
// response, so it must not outlive it.
const TournamentsResponseTournamentData* ActualTournament(const TournamentsResponseData& response) {
    if (!response.TournamentResultOptionalField.empty()) return &response.TournamentResultOptionalField.front();
    if (!response.TournamentOptionalField.empty()) return &response.TournamentOptionalField.front();
    return nullptr;
}

const TournamentsResponseTournamentInfoData* InfoOf(const TournamentsResponseTournamentData& record) {
    return record.InfoOptionalField.empty() ? nullptr : &record.InfoOptionalField.front();
}

// Runs inside the constructor's initializer list, so a context without storage throws before the
// progress file is opened.
LocalData::LocalStorage& StorageOf(const TournamentEventContext& context) {
    if (!context.Storage) throw std::invalid_argument("TournamentEvent needs a local storage");
    return *context.Storage;
}

std::string MedalName(TrophyType medal) {
    switch (medal) {
        case TrophyType::Gold:
            return "gold";
        case TrophyType::Silver:
            return "silver";
        case TrophyType::Bronze:
            return "bronze";
        case TrophyType::Copper:
            return "copper";
        case TrophyType::None:
            break;
    }
    return "none";
}

std::string PlaceText(int place) {
    return place < 0 ? std::string() : std::to_string(place);
}

}  // namespace

// The initializers run in the order the members are declared: Id comes before Data, which needs
// it, and _context comes after Data, so the context is still whole when Data reads its storage,
// directory and legacy source. Moving those members around in the class would break this.
TournamentEvent::TournamentEvent(const TournamentsResponseData& response, TournamentEventContext context)
    : Id(ActualTournament(response) ? ActualTournament(response)->Uuid : std::string()),
      Data(Id, StorageOf(context), context.Directory, context.LegacyProgress),
      _context(std::move(context)) {
    if (const auto* record = ActualTournament(response)) RetrieveInfo(InfoOf(*record));
    auto& progress = Data.Progress();
    const std::int64_t now = Now();
    // A tournament first met after its end is not announced. The flag is saved at once, so
    // building the same tournament again after a restart stays quiet.
    if (now < FinishDate && !progress.NewTournamentEventSend) {
        TournamentsAnalytics::NewTournament(Name, now < StartDate ? "wait" : "active");
        progress.NewTournamentEventSend = true;
        Data.OnProgressChanged();
    }
}

// Without a clock the time stands at 0, so a tournament with positive dates stays Pending.
std::int64_t TournamentEvent::Now() const {
    return _context.Clock ? _context.Clock->ServerTimeStamp() : 0;
}

// An answer without info leaves everything as it was, and an empty trophy or avatar list keeps the
// earlier one. A list that is not empty replaces the old map whole, so repeated answers do not
// pile up duplicates.
void TournamentEvent::RetrieveInfo(const TournamentsResponseTournamentInfoData* info) {
    if (!info) return;
    StartDate = info->StartTime;
    FinishDate = info->EndTime;
    Silent = info->IsSilent;
    Name = info->Name;
    _hasMaxScoreLeaderboard = info->HasMaxScore;
    _hasTotalScoreLeaderboard = info->HasTotalScore;
    if (!info->Trophies.empty()) {
        AvailableTrophies.clear();
        for (const auto& trophy : info->Trophies) {
            AvailableTrophies[TournamentsHelper::ParseLeaderboardType(trophy.Type)].emplace_back(trophy);
        }
        // The best places come first: trophies with MaxPlace 10 and 1 end up as 1, 10. Equal
        // places keep the order of the answer.
        for (auto& [type, list] : AvailableTrophies) {
            std::stable_sort(list.begin(), list.end(),
                             [](const TrophyInfo& a, const TrophyInfo& b) { return a.MaxPlace < b.MaxPlace; });
        }
    }
    if (!info->Avatars.empty()) {
        AvailableAvatars.clear();
        for (const auto& avatar : info->Avatars) {
            AvailableAvatars[TournamentsHelper::ParseLeaderboardType(avatar.BoardType)].emplace_back(avatar);
        }
    }
}

void TournamentEvent::UpdateWithResponse(const TournamentsResponseTournamentData* tournament,
                                         bool isUpdatedFromServer) {
    if (!tournament) return;
    // Data that did not come fresh from the server is applied, but the event goes on waiting for a
    // real answer.
    WaitingForUpdate = !isUpdatedFromServer;
    RetrieveInfo(InfoOf(*tournament));
    CalibrationGamesLeft = tournament->GamesLeft;
    if (CalibrationGamesLeft > 0) {
        auto& progress = Data.Progress();
        // Only the first count is kept as the starting number: answers with 3 and then 2 games
        // left leave it at 3, and the calibration report later sends that 3.
        if (progress.InitialGamesToCalibrate == 0) {
            progress.InitialGamesToCalibrate = CalibrationGamesLeft;
            Data.OnProgressChanged();
        }
        // Judged on the state before this update: a new tournament is
        // Pending, so its first update withdraws the request.
        Data.SetNeedShowCalibration(State == TournamentState::Active, Id);
    }
    SendCalibrationEvent(*tournament);
    RetrieveLeaderBoards(tournament->Scores);
    // The state is brought up to date before the callback and the subscribers run, so they see the
    // state that belongs to the new boards.
    UpdateState();
    if (_context.Updated) _context.Updated(*this);
    OnTournamentUpdated.Raise();
}

// Applies the final answer. Unlike a running update it sets Finished outright, whatever the clock
// says, and it leaves the calibration request as it was.
void TournamentEvent::UpdateWithResponse_Finished(const TournamentsResponseTournamentData* result) {
    if (!result) return;
    WaitingForUpdate = false;
    IsFinished = true;
    RetrieveInfo(InfoOf(*result));
    CalibrationGamesLeft = result->GamesLeft;
    SendCalibrationEvent(*result);
    RetrieveLeaderBoards(result->Scores);
    // A result without achievements keeps those of an earlier one; the same holds for the avatars
    // below.
    if (!result->Achievements.empty()) {
        Achievements = {result->Achievements.begin(), result->Achievements.end()};
        std::stable_sort(Achievements.begin(), Achievements.end(),
                         [](const AchievementInfo& a, const AchievementInfo& b) { return a.Type < b.Type; });
    }
    if (!result->AchievedAvatars.empty()) {
        AchievedAvatars = {result->AchievedAvatars.begin(), result->AchievedAvatars.end()};
        std::stable_sort(AchievedAvatars.begin(), AchievedAvatars.end(),
                         [](const auto& a, const auto& b) { return a.BoardType < b.BoardType; });
    }
    State = TournamentState::Finished;
    // One flag guards both the callback and the report. SendFinishEvent sets it after the callback
    // has run, so applying the same result again, even after a restart, repeats neither.
    if (!Data.Progress().FinishEventSend) {
        if (_context.Finished) _context.Finished(*this);
        SendFinishEvent();
    }
    OnTournamentUpdated.Raise();
}

// Works on CalibrationGamesLeft, so the caller must have copied the record's count there first. A
// tournament whose first answer already has 0 games left is reported too.
void TournamentEvent::SendCalibrationEvent(const TournamentsResponseTournamentData& record) {
    auto& progress = Data.Progress();
    if (CalibrationGamesLeft != 0 || progress.CalibrationEventSend) return;
    TournamentsAnalytics::TournamentCalibrationFinish(Name, progress.InitialGamesToCalibrate, record.ScoreGroup,
                                                      record.TimeZone);
    progress.CalibrationEventSend = true;
    Data.OnProgressChanged();
}

void TournamentEvent::SendFinishEvent() {
    if (CalibrationGamesLeft == 0 && HasLeaderboards()) {
        // Any type other than total_score counts as the other board. With several achievements for
        // one board the last in the list gives the medal.
        std::string medalTotal;
        std::string medalOther;
        for (const auto& a : Achievements) {
            (a.Type == LeaderboardType::total_score ? medalTotal : medalOther) = MedalName(a.Medal);
        }
        const auto [placeTotal, placeOther] = GetPlaces();
        TournamentsAnalytics::TournamentFinish(Name, medalTotal, PlaceText(placeTotal), medalOther,
                                               PlaceText(placeOther));
    } else {
        TournamentsAnalytics::TournamentFinish(Name, "", "", "", "");
    }
    // Set for the empty report as well, so a tournament that ended during calibration is also
    // reported once.
    Data.Progress().FinishEventSend = true;
    Data.OnProgressChanged();
}

void TournamentEvent::RetrieveLeaderBoards(
    const Serializer::Array<TournamentsResponseTournamentLeaderboardData>& rows) {
    // Nothing to build from: the old boards, the player's data and the pending score all stay.
    if (rows.empty() || (!_hasTotalScoreLeaderboard && !_hasMaxScoreLeaderboard)) return;
    // The new rows replace the local estimate. With a score of 300 and 120 pending the player sees
    // 420; the next answer with rows starts again from its own score.
    Data.Progress().PendingScore = 0;
    Data.OnProgressChanged();
    std::vector<LeaderboardData> boards;
    // Each board takes all the rows and reads from them the score of its own type, so the same
    // player may stand at different places on the two. If no row is the player's, Score and
    // HasPoints keep their earlier values.
    auto build = [&](LeaderboardType type, bool setsScore) {
        LeaderboardData board{type, {}};
        for (std::size_t i = 0; i < rows.size(); ++i) board.data.emplace_back(rows[i], type, static_cast<int>(i));
        board.Sort();
        if (setsScore) {
            const auto row =
                std::find_if(board.data.begin(), board.data.end(), [](const auto& r) { return r.IsPlayer(); });
            if (row != board.data.end()) {
                Score = row->Score();
                HasPoints = Score > 0;
            }
        }
        boards.push_back(std::move(board));
    };
    // The total board is built first, so it has index 0 when both exist; a lone max board takes
    // index 0 itself. Score comes from the total board and falls back to the max board when there
    // is no total.
    if (_hasTotalScoreLeaderboard) build(LeaderboardType::total_score, true);
    if (_hasMaxScoreLeaderboard) build(LeaderboardType::max_score, !_hasTotalScoreLeaderboard);
    Leaderboards = std::move(boards);
    // The new snapshot is finished before the old one is overwritten, because its constructor
    // still reads the old ranks to work out the deltas.
    PlayerEntryData next(Leaderboards, _playerData ? &*_playerData : nullptr);
    _playerData = std::move(next);
}

void TournamentEvent::UpdateState() {
    const std::int64_t now = Now();
    // The end is tested first: once both dates have passed, the start test alone would still say
    // Active. The lock is not looked at here, as it holds back only TryCalculateState.
    if (now >= FinishDate) {
        State = TournamentState::Finished;
    } else if (now > StartDate) {
        State = TournamentState::Active;
    } else {
        State = TournamentState::Pending;
    }
}

void TournamentEvent::TryCalculateState() {
    if (_isStateLocked) return;
    UpdateState();
    OnTournamentUpdated.Raise();
}

void TournamentEvent::AddPendingScore(int score) {
    if (State != TournamentState::Active) return;
    // A game played during calibration also makes the event wait for an answer, though its score
    // is not added.
    WaitingForUpdate = true;
    if (CalibrationGamesLeft != 0) return;
    Data.Progress().PendingScore += score;
    Data.OnProgressChanged();
}

void TournamentEvent::OnDestroyed() {
    OnTournamentUpdated.Clear();
    Data.DeleteProgress();
}

void TournamentEvent::SetVisitedLeaderboards(bool value) {
    auto& progress = Data.Progress();
    // A repeated call with the same value leaves the seen lists alone, so places already recorded
    // are not touched.
    if (progress.VisitedLeaderboards == value) return;
    progress.VisitedLeaderboards = value;
    EventProgress::CreateSeenData(progress, static_cast<int>(Leaderboards.size()));
    Data.OnProgressChanged();
}

void TournamentEvent::OnLeaderboardVisited(int index) {
    if (!_playerData) return;
    // The seen lists do not grow for a board beyond them.
    EventProgress::ModifySeenData(Data.Progress(), index, _playerData->GetPlayerRank(index),
                                  _playerData->GetPlayerScore(index));
    Data.OnProgressChanged();
}

// Compares the places stored at the last visit with the current ones. A different number of boards
// counts as a change, while a seen rank of -1 does not. Having seen rank 1, the player now at 3,
// or gone from the board (-1), gives true.
bool TournamentEvent::LeaderboardProgressDiffers(int index) {
    auto& progress = Data.Progress();
    const auto& seen = progress.SeenPlayerRanks;
    if (!progress.VisitedLeaderboards || seen.empty() || !_playerData) return false;
    if (seen.size() != Leaderboards.size()) return true;
    auto differs = [&](std::size_t i) {
        return seen[i] >= 0 && seen[i] != _playerData->GetPlayerRank(static_cast<int>(i));
    };
    if (index >= 0 && static_cast<std::size_t>(index) < seen.size()) return differs(static_cast<std::size_t>(index));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (differs(i)) return true;
    }
    return false;
}

std::int32_t TournamentEvent::GetPlayerRank(int index) const {
    return _playerData ? _playerData->GetPlayerRank(index) : -1;
}
std::int32_t TournamentEvent::GetPlayerScore(int index) const {
    return _playerData ? _playerData->GetPlayerScore(index) : -1;
}
std::int32_t TournamentEvent::GetRankDelta(int index) const {
    return _playerData ? _playerData->GetRankDelta(index) : -1;
}

// Ranks 2 and 0 give places 3 and 1. A board without the player gives 0 (-1 + 1), which differs
// from the -1 of a missing board.
std::pair<int, int> TournamentEvent::GetPlaces() const {
    std::pair<int, int> places{-1, -1};
    for (std::size_t i = 0; i < Leaderboards.size(); ++i) {
        const int place = GetPlayerRank(static_cast<int>(i)) + 1;
        (Leaderboards[i].type == LeaderboardType::total_score ? places.first : places.second) = place;
    }
    return places;
}

void TournamentEvent::OnBannerShown() {
    if (!Data.IsBannerShown()) {
        // Stored before the callback runs, so a call that comes back here from inside it does not
        // fire it again.
        Data.SetFlag(Constants::BannerShowed);
        if (_context.BannerFirstShown) _context.BannerFirstShown();
    }
    _isShown = true;
    TryToSendBannerShowEvent();
}

void TournamentEvent::OnFocusChanged(bool focus) {
    if (_isFocus == focus) return;
    _isFocus = focus;
    TryToSendBannerShowEvent();
}

// The banner may be shown before or after focus arrives; whichever comes second sends the report.
// Later calls stay silent until ResetSessionFlag clears the flag.
void TournamentEvent::TryToSendBannerShowEvent() {
    if (_isSendBannerFocusOnCurrentSession || !_isFocus || !_isShown) return;
    _isSendBannerFocusOnCurrentSession = true;
    TournamentsAnalytics::ShowBannerFirst(Name);
}

// Out of focus, clearing the flag lets the next focus on a shown banner report again. In focus
// with the banner shown, the report for the new session goes out at once and the flag stays set,
// so a later call does not send it twice.
void TournamentEvent::ResetSessionFlag() {
    if (!_isFocus) {
        _isSendBannerFocusOnCurrentSession = false;
    } else if (_isShown) {
        TournamentsAnalytics::ShowBannerFirst(Name);
    }
}

}  // namespace Quillfern::Tournaments
