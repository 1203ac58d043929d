/*
 * Tests the saved-games queue against a device clock moved by hand, and the seen-places lists on
 * plain records. The fixture routes QTime to DeviceMs, so game ids and device times both follow
 * that field, while server time comes in through Clock.UpdateTimeStamp. The queue tests save
 * through Games, then look at Stored(), the file's content, or ScoresOf(), the scores that would
 * go out for a token. Later() must run between two saves that are to stay separate games, because
 * the id is the time of saving.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/core/q_time.h"
#include "sdk/tournaments/files/tournaments_file_wrappers.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/progress/event_progress.h"
#include "sdk/tournaments/progress/saved_games_provider.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"

namespace Quillfern::Tournaments {
namespace {

class SavedGamesProviderTest : public Testing::TournamentsHostFixture {
protected:
    void SetUp() override {
        TournamentsHostFixture::SetUp();
        StartServices(nlohmann::json::object());
        // The lambda reads DeviceMs on each call, so Later() takes effect at once. It captures
        // `this`, which is why TearDown replaces the clock before the fixture is gone.
        Core::QTime::SetClock([this] { return Engine::DateTime::FromUnixMilliseconds(DeviceMs).ToLocalTime(); });
        Games = std::make_unique<SavedGamesProvider>(*Storage, Clock);
    }
    void TearDown() override {
        // Released before the base TearDown runs, as it was built on the base's Storage.
        Games.reset();
        Core::QTime::SetClock({});
        TournamentsHostFixture::TearDown();
    }
    // The games as the file holds them, read afresh.
    std::vector<TournamentsSavedGameResultData> Stored() {
        return TournamentsSavedGameResultsDataWrapper::Create(*Storage)->Data().GameResults;
    }
    // Asking for the groups also converts waiting device times, so this helper can change the
    // saved games. An empty result means that no game of this token may go out now, or that
    // nothing is saved.
    std::vector<int> ScoresOf(const std::string& token) {
        const auto groups = Games->GetGameResultsToSendPerUser();
        std::vector<int> scores;
        if (!groups || !groups->contains(token)) return scores;
        for (const auto& g : groups->at(token).GameResults) scores.push_back(g.Result.GameInfo.Score);
        return scores;
    }
    void Later(std::int64_t ms = 1) { DeviceMs += ms; }

    // In milliseconds; the expected times below are this value in seconds, 1,800,000,000, plus or
    // minus an offset.
    std::int64_t DeviceMs = 1'800'000'000'000;
    TimeStampController Clock;
    std::unique_ptr<SavedGamesProvider> Games;
};

TEST_F(SavedGamesProviderTest, GamesWaitForATokenAndAServerTimeThenGoOutInServerTime) {
    Games->SavePassedLevel(-1, "A");
    EXPECT_FALSE(Games->HasSavedGameResults());
    Games->SavePassedLevel(0, "");  // before anyone logged in, before any server time
    Later();
    Games->SavePassedLevel(40, "A");
    EXPECT_EQ(Stored().size(), 2u);
    EXPECT_TRUE(ScoresOf("A").empty());  // no server time yet

    Clock.UpdateTimeStamp(1'800'000'000 - 100);  // the server is 100 s behind
    // Both games carry device second 1,800,000,000, as the 1 ms between them is lost in the
    // division. The offset of -100 s moves both to 1,799,999,900, but only the one with a token
    // goes out.
    EXPECT_EQ(ScoresOf("A"), std::vector<int>{40});
    EXPECT_TRUE(ScoresOf("").empty());  // no token: never sent
    Games->OverrideEmptyTokensForSavedGameResults("A");
    EXPECT_EQ(ScoresOf("A"), (std::vector<int>{0, 40}));
    for (const auto& g : Stored()) {
        EXPECT_TRUE(g.Result.HasServerTimeStamp);
        EXPECT_EQ(g.Result.GameInfo.Time, 1'800'000'000 - 100);
        EXPECT_EQ(g.Token, "A");
    }
}

TEST_F(SavedGamesProviderTest, AConvertedTimeAfterTheDeviceNowBecomesTheServerNow) {
    // A game saved with a device time; the server is ahead of the device.
    Games->SaveGameResult(7, "A", SavedGameInfoData{{1'800'000'000, 5}, false});
    // The server is now 300 s ahead. Ten seconds later the game's time converts to 1,800,000,300,
    // which is past the device's 1,800,000,010, so the game gets the server's present time:
    // 1,800,000,010 + 300.
    Clock.UpdateTimeStamp(1'800'000'300);
    Later(10'000);
    Games->TryApplyServerTimestamp();
    EXPECT_EQ(Stored().at(0).Result.GameInfo.Time, 1'800'000'310);
}

// After a reset of the server time the clock's offset is still known; a game
// saved then is converted once, when the next server time comes.
TEST_F(SavedGamesProviderTest, AGameSavedAfterTheServerTimeWasResetIsConvertedOnce) {
    Clock.UpdateTimeStamp(1'800'000'000 - 100);
    Clock.ResetTimeStamp();
    // Saved at device second 1,800,000,000, which one conversion turns into 1,799,999,900. Had the
    // offset been applied here too, the game would end at 1,799,999,800.
    Games->SavePassedLevel(12, "A");
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_FALSE(Stored().at(0).Result.HasServerTimeStamp);
    EXPECT_EQ(Stored().at(0).Result.GameInfo.Time, 1'800'000'000) << "the device's time while unconverted";
    Clock.UpdateTimeStamp(1'800'000'000 - 100);
    Games->TryApplyServerTimestamp();
    EXPECT_TRUE(Stored().at(0).Result.HasServerTimeStamp);
    EXPECT_EQ(Stored().at(0).Result.GameInfo.Time, 1'800'000'000 - 100);
}

TEST_F(SavedGamesProviderTest, OnlyDeliveredGamesLeaveTheQueueAndGamesInFlightAreHeldBack) {
    Clock.UpdateTimeStamp(1'800'000'000);
    for (int score : {1, 2, 3}) {
        Games->SavePassedLevel(score, "A");
        Later();
    }
    Games->SavePassedLevel(9, "B");
    Later();
    // A copy, so the same ids can be marked and released whatever happens to the queue in between.
    const auto first = Games->GetGameResultsToSendPerUser()->at("A");
    ASSERT_EQ(first.GameResults.size(), 3u);
    Games->AppToPending(first);
    EXPECT_TRUE(ScoresOf("A").empty());
    EXPECT_EQ(ScoresOf("B"), std::vector<int>{9});
    Games->RemoveFromPending(false, first);  // failed: all three stay
    EXPECT_EQ(ScoresOf("A"), (std::vector<int>{1, 2, 3}));

    const auto second = Games->GetGameResultsToSendPerUser()->at("A");
    Games->AppToPending(second);
    // Not part of `second`, so the delivery reported next must leave it in the queue.
    Games->SavePassedLevel(4, "A");  // saved meanwhile
    Games->RemoveFromPending(true, second);
    EXPECT_EQ(ScoresOf("A"), std::vector<int>{4});
    EXPECT_EQ(Stored().size(), 2u);  // B's game and the new one
}

TEST_F(SavedGamesProviderTest, TwoGamesOfOneTickShareTheirIdAndTheSecondReplacesTheFirst) {
    // No Later() between these saves, so the device clock gives both the same id.
    Games->SavePassedLevel(10, "A");
    Games->SavePassedLevel(20, "A");
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].Result.GameInfo.Score, 20);
    // The values are id, token, then time and score, then the server-time flag. Id 0 and time 0
    // are refused; score 0 passes, and so does a game without server time.
    EXPECT_FALSE(SavedGamesProvider::IsValid({0, "A", {{5, 1}, true}}));
    EXPECT_FALSE(SavedGamesProvider::IsValid({1, "A", {{0, 1}, true}}));
    EXPECT_TRUE(SavedGamesProvider::IsValid({1, "A", {{5, 0}, false}}));
}

TEST(EventProgressTest, SeenPlacesHaveOneEntryPerBoardAndNegativeValuesStoreNothing) {
    EventProgress::Progress progress;
    EXPECT_EQ(EventProgress::GetSeenPlayerRanks(progress, LeaderboardType::total_score), -1);
    EventProgress::CreateSeenData(progress, 2);
    EXPECT_EQ(progress.SeenPlayerRanks, (std::vector<std::int32_t>{-1, -1}));
    EventProgress::ModifySeenData(progress, 1, 3, -1);
    // Index 5 is past the two entries, so neither list changes or grows.
    EventProgress::ModifySeenData(progress, 5, 3, 3);
    EXPECT_EQ(progress.SeenPlayerRanks, (std::vector<std::int32_t>{-1, 3}));
    EXPECT_EQ(progress.SeenPlayerScores, (std::vector<std::int32_t>{-1, -1}));
    EXPECT_EQ(EventProgress::GetSeenPlayerRanks(progress, LeaderboardType::max_score), 3);
    EXPECT_EQ(EventProgress::GetSeenPlayerRanks(progress, LeaderboardType::None), -1);

    EventProgress::Progress old;
    old.SeenPlayerRanks = {2, 5};
    EventProgress::TryPopulateSeen(old);
    EXPECT_EQ(old.SeenPlayerScores, (std::vector<std::int32_t>{0, 0}));
    // With one rank left, index 1 for max_score is outside the list while index 0 still answers.
    // The two scores play no part in that.
    old.SeenPlayerRanks = {4};
    EXPECT_EQ(EventProgress::GetSeenPlayerRanks(old, LeaderboardType::max_score), -1);
    EXPECT_EQ(EventProgress::GetSeenPlayerRanks(old, LeaderboardType::total_score), 4);
}

}  // namespace
}  // namespace Quillfern::Tournaments
