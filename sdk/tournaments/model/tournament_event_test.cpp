/*
 * Checks the tournament model against a controlled server clock and a real progress store. Record
 * and Board build service answers with predictable places, Make opens an event on the fixture's
 * storage, and SetNow moves the time. Since events made in one test share that storage, building a
 * second one plays the part of a restart: the progress record survives, the in-memory ranks do
 * not. Reports are read back through TakeEvents, which is often called once beforehand to drop the
 * new-tournament report.
 */
#include "sdk/tournaments/model/tournament_event.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "sdk/core/q_time.h"
#include "sdk/tournaments/data/testing/sample_records.h"
#include "sdk/tournaments/files/tournaments_file_wrappers.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"

namespace Quillfern::Tournaments {
namespace {

using Row = TournamentsResponseTournamentLeaderboardData;
constexpr std::int64_t Start = 1800000000;
constexpr std::int64_t Finish = Start + 86400;

TournamentsResponseTournamentData Record(const std::string& uuid, std::vector<Row> rows, int gamesLeft = 0,
                                         bool total = true, bool max = false) {
    TournamentsResponseTournamentData t;
    t.Uuid = uuid;
    t.GamesLeft = gamesLeft;
    t.TimeZone = 2;
    t.ScoreGroup = 4;
    TournamentsResponseTournamentInfoData info;
    info.Name = "Cup " + uuid;
    info.StartTime = Start;
    info.EndTime = Finish;
    info.HasTotalScore = total;
    info.HasMaxScore = max;
    // The total-score trophies are given with place 10 before place 1, so a test can see that the
    // event sorts them.
    info.Trophies = {{13, "total_score", "bronze", 10}, {11, "total_score", "gold", 1}, {21, "max_score", "gold", 1}};
    info.Avatars = {{7, "max_score", 1, 0, 1}, {8, "total_score", 3, 0, 2}};
    t.InfoOptionalField = {info};
    t.Scores = {rows.begin(), rows.end()};
    return t;
}

// `count` rivals with falling totals and the player at `rank` (0-based).
std::vector<Row> Board(int count, int rank, int playerTotal = -1, int playerMax = 0) {
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) rows.push_back({"P" + std::to_string(i), false, 10, 1, 1000 - i * 10, 1, 0});
    // The default total puts the player exactly at `rank`: for rank 2 it is 985, between P1 with
    // 990 and P2 with 980. An explicit playerTotal decides the sorted place by itself, whatever
    // the rank. The rank must lie between 0 and `count`, as it is also the insert position.
    const int total = playerTotal >= 0 ? playerTotal : 1000 - rank * 10 + 5;
    rows.insert(rows.begin() + rank, Row{"You", true, playerMax, 1, total, 1, 0});
    return rows;
}

TournamentsResponseData Holder(const TournamentsResponseTournamentData& t) {
    TournamentsResponseData r;
    r.TournamentOptionalField = {t};
    return r;
}

class TournamentEventTest : public Testing::TournamentsHostFixture {
protected:
    void SetUp() override {
        TournamentsHostFixture::SetUp();
        StartServices(nlohmann::json::object());
        // Shortly after the start, so an update makes the tournament Active unless a test moves
        // the clock.
        SetNow(Start + 100);
    }
    void TearDown() override {
        // The clock is set through a static call and would otherwise carry over into later tests.
        Core::QTime::SetClock({});
        TournamentsHostFixture::TearDown();
    }
    // The device time is frozen at DeviceNow and the server time is given against it, so the
    // server clock stands still until the next call, however long a test takes.
    void SetNow(std::int64_t serverNow) {
        Core::QTime::SetClock([] { return Engine::DateTime::FromUnixMilliseconds(DeviceNow * 1000).ToLocalTime(); });
        Clock.UpdateTimeStamp(serverNow);
    }
    // The context has storage and a clock but no callbacks and no legacy progress. The event keeps
    // pointers to the fixture's Storage and Clock, so it must not outlive the fixture.
    std::unique_ptr<TournamentEvent> Make(const TournamentsResponseTournamentData& t) {
        return std::make_unique<TournamentEvent>(Holder(t),
                                                 TournamentEventContext{Storage.get(), &Clock, {}, {}, {}, {}, {}});
    }
    static constexpr std::int64_t DeviceNow = 1700000000;
    TimeStampController Clock;
};

TEST(LeaderboardRecordsTest, BoardsSortByScoreThenEarlierTimeThenTheServiceOrder) {
    // (score, time, server index)
    const std::vector<std::tuple<int, std::int64_t, int>> rows{{10, 5, 2}, {10, 3, 1}, {0, 9, 0}, {0, 1, 3}};
    LeaderboardData board{LeaderboardType::total_score, {}};
    for (const auto& [score, time, pos] : rows) {
        board.data.emplace_back(Row{"p" + std::to_string(pos), false, 99, 99, score, time, 0},
                                LeaderboardType::total_score, pos);
    }
    board.Sort();
    std::vector<std::string> names;
    std::vector<int> positions;
    for (const auto& r : board.data) {
        names.push_back(r.Name());
        positions.push_back(r.Pos);
    }
    // p1 beats p2 at 10 points with the earlier time, 3 against 5. Among rows with 0 points time
    // does not count: p0 stays ahead of p3 by server index, though its time is 9 against 1.
    EXPECT_EQ(names, (std::vector<std::string>{"p1", "p2", "p0", "p3"}));
    // Sort also renumbers Pos, which held the server index until then.
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 3}));
}

TEST(LeaderboardRecordsTest, RowsReadTheirBoardsScoreAndAwardsParseTheirWordsExactly) {
    const Row row{"Ann", true, 700, 11, 2500, 22, 9};
    const LeaderboardUserData total(row, LeaderboardType::total_score, 0);
    EXPECT_EQ(total.Score(), 2500);
    EXPECT_EQ(total.Time(), 22);
    EXPECT_FALSE(total.IsMaxLeaderboard());
    const LeaderboardUserData best(row, LeaderboardType::max_score, 0);
    EXPECT_EQ(best.Score(), 700);
    EXPECT_EQ(best.Time(), 11);

    // The words are case-sensitive: "Gold" is not "gold" and gives no medal, while the board type
    // in the same record is still read.
    const AchievementInfo capital({"t", 0, "total_score", "Gold", false, 100});
    EXPECT_EQ(capital.Medal, TrophyType::None);
    EXPECT_EQ(capital.Type, LeaderboardType::total_score);
    EXPECT_EQ(capital.AwardResourceId, 0u);
    const AchievementInfo silver({"t2", 5, "max_score", "silver", false, 100});
    EXPECT_EQ(silver.Medal, TrophyType::Silver);
    EXPECT_EQ(silver.Id, "t2");
    // A claim time far outside the calendar gives the epoch, not a crash.
    const AchievementInfo far({"t3", 5, "max_score", "silver", false, INT64_MAX});
    // The 14 hours leave room for the local time offset of the machine running the test.
    EXPECT_LE(far.ClaimedDate.Ticks(), Engine::DateTime::UnixEpochTicks + 14 * 3600 * Engine::DateTime::TicksPerSecond);
}

TEST_F(TournamentEventTest, StateFollowsTheServerClockWithTheStartSecondStillPending) {
    auto event = Make(Record("a", Board(3, 1)));
    EXPECT_EQ(event->State, TournamentState::Pending);  // before the first update
    // Covers both sides of each boundary. The last case leaves the event Finished, which the lock
    // check below relies on.
    const std::pair<std::int64_t, TournamentState> cases[] = {
        {Start, TournamentState::Pending},
        {Start + 1, TournamentState::Active},
        {Finish - 1, TournamentState::Active},
        {Finish, TournamentState::Finished},
    };
    for (const auto& [now, state] : cases) {
        SCOPED_TRACE(now);
        SetNow(now);
        event->TryCalculateState();
        EXPECT_EQ(event->State, state);
    }
    event->LockState(true);
    // This time would give Active, so a state that stays Finished shows that the lock held.
    SetNow(Start + 5);
    event->TryCalculateState();
    EXPECT_EQ(event->State, TournamentState::Finished);
}

TEST_F(TournamentEventTest, RankDeltasCountFromThePreviousAnswerOfThisRunOnly) {
    auto event = Make(Record("a", {}));
    // The temporary holder lives until the end of the full expression, so the pointer into it is
    // valid for this call; the event must not keep it.
    event->UpdateWithResponse(&Holder(Record("a", Board(6, 5))).TournamentOptionalField[0], true);
    EXPECT_EQ(event->GetPlayerRank(0), 5);
    EXPECT_EQ(event->GetRankDelta(0), 0);
    const auto moved = Record("a", Board(6, 2));
    event->UpdateWithResponse(&moved, true);
    EXPECT_EQ(event->GetPlayerRank(0), 2);
    // The old rank 5 minus the new rank 2.
    EXPECT_EQ(event->GetRankDelta(0), 3);
    // A restart builds the tournament afresh.
    event = Make(moved);
    // The same ranks again, but the new event has no earlier snapshot to compare with, so the
    // delta is 0. Passing false also leaves it waiting for the server.
    event->UpdateWithResponse(&moved, false);
    EXPECT_EQ(event->GetRankDelta(0), 0);
    EXPECT_TRUE(event->WaitingForUpdate);
    // An index without a board gives -1, which must not be read as a drop of one place.
    EXPECT_EQ(event->GetRankDelta(5), -1);
}

TEST_F(TournamentEventTest, WithBothBoardsEachSortsByItsOwnScoreAndTheTotalGivesTheScore) {
    // The player is third by total but first by best game.
    const auto both = Record("a", Board(2, 2, 500, 900), 0, true, true);
    auto event = Make(both);
    event->UpdateWithResponse(&both, true);
    ASSERT_EQ(event->Leaderboards.size(), 2u);
    EXPECT_EQ(event->Leaderboards[0].type, LeaderboardType::total_score);
    // The rivals have totals of 1000 and 990 and a best game of 10 each, so the player's 500 comes
    // last by total and the 900 comes first by best game.
    EXPECT_EQ(event->GetPlayerRank(0), 2);
    EXPECT_EQ(event->GetPlayerRank(1), 0);
    EXPECT_EQ(event->GetPlayerScore(0), 500);
    EXPECT_EQ(event->GetPlayerScore(1), 900);
    EXPECT_EQ(event->Score, 500);
    EXPECT_TRUE(event->HasPoints);
    // Places count from 1, so ranks 2 and 0 become 3 and 1.
    EXPECT_EQ(event->GetPlaces(), std::make_pair(3, 1));
    // Trophies per board by place; avatars in the answer's order.
    const auto& totals = event->AvailableTrophies.at(LeaderboardType::total_score);
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0].MaxPlace, 1);
    EXPECT_EQ(totals[1].TrophyType, TrophyType::Bronze);
    EXPECT_EQ(event->AvailableAvatars.at(LeaderboardType::max_score).at(0).Id, 7u);
}

TEST_F(TournamentEventTest, PendingScoreCountsOnlyCalibratedGamesOfARunningTournament) {
    const auto calibrating = Record("a", Board(3, 1, 300), 2);
    auto event = Make(calibrating);
    SetNow(Start);  // pending
    event->UpdateWithResponse(&calibrating, true);
    // Ignored altogether: at the start second the event is still Pending, so it does not even
    // begin to wait.
    event->AddPendingScore(50);
    EXPECT_FALSE(event->WaitingForUpdate);
    SetNow(Start + 10);
    event->TryCalculateState();
    // Active now, but with 2 games left to calibrate: the event waits for an answer while the
    // total stays at 300.
    event->AddPendingScore(50);
    EXPECT_TRUE(event->WaitingForUpdate);
    EXPECT_EQ(event->LocalTotalScore(), 300);

    const auto calibrated = Record("a", Board(3, 1, 300), 0);
    event->UpdateWithResponse(&calibrated, true);
    event->AddPendingScore(120);
    // 300 from the answer plus 120 pending. The max score leaves pending points out, as one more
    // game does not add to a best result.
    EXPECT_EQ(event->LocalTotalScore(), 420);
    EXPECT_EQ(event->LocalMaxScore(), 300);
    // An answer with rows clears the pending 120, so the total returns to the 300 it carries.
    event->UpdateWithResponse(&calibrated, true);
    EXPECT_EQ(event->LocalTotalScore(), 300);
}

TEST_F(TournamentEventTest, TheCalibrationPopupIsAskedOnlyOnceTheTournamentRanBeforeTheUpdate) {
    const auto left3 = Record("a", Board(3, 1), 3);
    auto event = Make(left3);
    // The event is Pending when this update begins, so nothing is asked, although the update
    // itself leaves it Active.
    event->UpdateWithResponse(&left3, true);
    EXPECT_FALSE(event->Data.NeedShowCalibration());
    EXPECT_EQ(event->Data.Progress().InitialGamesToCalibrate, 3);
    const auto left2 = Record("a", Board(3, 1), 2);
    // Now the event was Active beforehand, so its id is stored as the request. The starting count
    // stays 3.
    event->UpdateWithResponse(&left2, true);
    EXPECT_TRUE(event->Data.NeedShowCalibration());
    EXPECT_EQ(event->Data.Progress().InitialGamesToCalibrate, 3);
    const auto done = Record("a", Board(3, 1), 0);
    // With 0 games left the calibration branch is skipped, so the earlier request stays in place.
    event->UpdateWithResponse(&done, true);
    EXPECT_TRUE(event->Data.NeedShowCalibration());
    EXPECT_TRUE(event->IsCalibrated());
}

TEST_F(TournamentEventTest, TheBadgeShowsOnlyForABoardSeenAtAnotherPlace) {
    const auto first = Record("a", Board(4, 3));
    auto event = Make(first);
    event->UpdateWithResponse(&first, true);
    EXPECT_FALSE(event->NeedShowBannerBadge());  // never visited
    // Creates a seen list with one entry per board, each -1 for a place not yet looked at.
    event->SetVisitedLeaderboards(true);
    EXPECT_EQ(event->Data.Progress().SeenPlayerRanks, std::vector<std::int32_t>{-1});
    const auto moved = Record("a", Board(4, 1));
    event->UpdateWithResponse(&moved, true);
    EXPECT_FALSE(event->NeedShowBannerBadge());  // the board was never looked at
    // Records rank 1 as seen, which equals the current rank, so the badge stays off.
    event->OnLeaderboardVisited(0);
    EXPECT_FALSE(event->NeedShowBannerBadge());
    // Back to rank 3 while rank 1 was the last one seen: this difference turns the badge on.
    event->UpdateWithResponse(&first, true);
    EXPECT_TRUE(event->NeedShowBannerBadge());
    EXPECT_TRUE(event->LeaderboardProgressDiffers(0));
}

TEST_F(TournamentEventTest, AResultFinishesTheTournamentAndReportsItsMedalsOnce) {
    auto result = Record("a", Board(4, 0), 0, true, true);
    // The max-score medal comes first here, so finding total_score in front below shows that the
    // event sorts by type.
    result.Achievements = {{"m", 21, "max_score", "silver", false, 5}, {"t", 11, "total_score", "gold", false, 5}};
    auto event = Make(result);
    // Drops the new-tournament report sent on construction.
    TakeEvents();
    event->UpdateWithResponse_Finished(&result);
    EXPECT_TRUE(event->IsFinished);
    EXPECT_EQ(event->State, TournamentState::Finished);
    ASSERT_EQ(event->Achievements.size(), 2u);
    EXPECT_EQ(event->Achievements[0].Type, LeaderboardType::total_score);
    auto events = TakeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().first, "tournaments_finish");
    EXPECT_NE(events.back().second.find("\"gold\""), std::string::npos) << events.back().second;
    EXPECT_NE(events.back().second.find("\"silver\""), std::string::npos) << events.back().second;
    // The saved finish flag stops the second report, though the result itself is applied again.
    event->UpdateWithResponse_Finished(&result);
    for (const auto& e : TakeEvents()) EXPECT_NE(e.first, "tournaments_finish");

    // Still calibrating: the report carries four empty texts.
    auto calibrating = Record("b", Board(4, 0), 2);
    auto other = Make(calibrating);
    TakeEvents();
    // Two games left select the empty report even though the result has rows and a board was
    // built.
    other->UpdateWithResponse_Finished(&calibrating);
    events = TakeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().first, "tournaments_finish");
    EXPECT_EQ(events.back().second.find("gold"), std::string::npos) << events.back().second;
}

TEST_F(TournamentEventTest, AnotherTournamentsProgressIsDroppedAndTheNewTournamentIsReportedOnce) {
    const auto a = Record("a", Board(2, 0));
    {
        // The inner scope destroys this event before the next one opens the same progress file, as
        // a restart would.
        auto event = Make(a);
        event->Data.SetFlag(Constants::BannerShowed);
        EXPECT_EQ(TakeEvents().back().first, "tournaments_new");
    }
    {
        // The same id keeps the stored record, so the banner flag is still set and the tournament
        // is not announced again.
        auto again = Make(a);
        EXPECT_TRUE(again->Data.IsBannerShown());
        for (const auto& e : TakeEvents()) EXPECT_NE(e.first, "tournaments_new");
    }
    // The id differs from the stored "a", so the constructor deletes that record, and the banner
    // flag goes with it.
    auto b = Make(Record("b", Board(2, 0)));
    EXPECT_FALSE(b->Data.IsBannerShown());
    EXPECT_EQ(b->Data.Progress().TournamentId, "b");
    EXPECT_THROW((void)b->Data.IsCustomValue(""), Core::ArgumentException);
}

}  // namespace
}  // namespace Quillfern::Tournaments
