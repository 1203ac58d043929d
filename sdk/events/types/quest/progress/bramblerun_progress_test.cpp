// The quest's attempt on a real data record in a temporary folder: the
// formulas, wins and losses with their elimination, the next-try wait and
// the new attempt, and the player's share of the rewards handed to the game.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "sdk/core/q_time.h"
#include "sdk/events/types/quest/progress/bramblerun_event_progress_controller.h"
#include "sdk/events/types/quest/progress/bramblerun_progress_utils.h"
#include "sdk/persistence/storage/testing/storage_fixture.h"

namespace Quillfern::Events::Bramblerun {
namespace {

// Every formula is static and depends on nothing but its arguments, so one table covers them all;
// the results are computed while the table is built, before the loop compares them.
TEST(BramblerunFormulasTest, MarksEliminationAndSharesRoundAsTheGameShowsThem) {
    struct Case {
        const char* name;
        std::uint32_t got, want;
    };
    // The two kinds of halves differ on purpose in these rows: eliminations round halves to even,
    // so 2.5 gives 2 and 3.5 gives 4, while reward shares round halves up, so 100 / 8 = 12.5 gives
    // 13.
    const Case cases[] = {
        {"marks 100 of 100", BramblerunEnemiesUtils::CalculateEnemiesMarksCount(100, 100), 10},
        {"marks 70 of 100", BramblerunEnemiesUtils::CalculateEnemiesMarksCount(70, 100), 8},
        {"marks 1 of 100", BramblerunEnemiesUtils::CalculateEnemiesMarksCount(1, 100), 1},
        {"marks 0 of 100", BramblerunEnemiesUtils::CalculateEnemiesMarksCount(0, 100), 0},
        {"visible of 100 less 30", BramblerunEnemiesUtils::CalculateEnemiesVisualFailedCount(100, 30, 100), 2},
        {"5 at half: 2.5 to 2", BramblerunEnemiesUtils::CalculateEnemiesEliminationCount(5, 0.5F), 2},
        {"7 at half: 3.5 to 4", BramblerunEnemiesUtils::CalculateEnemiesEliminationCount(7, 0.5F), 4},
        {"99 at a quarter", BramblerunEnemiesUtils::CalculateEnemiesEliminationCount(99, 0.25F), 25},
        {"100 among 3", BramblerunRewardsUtils::SplitRewardAmount(100, 3), 33},
        {"100 among 8", BramblerunRewardsUtils::SplitRewardAmount(100, 8), 13},
        {"5 among 11", BramblerunRewardsUtils::SplitRewardAmount(5, 11), 1},
        {"1 among 50", BramblerunRewardsUtils::SplitRewardAmount(1, 50), 1},
        {"0 among 3", BramblerunRewardsUtils::SplitRewardAmount(0, 3), 0},
        {"100 among none", BramblerunRewardsUtils::SplitRewardAmount(100, 0), 0},
    };
    for (const auto& c : cases) {
        // All rows fail at the same source line, so the row's name has to be added to the failure
        // message.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(BramblerunFormulasTest, VisibleRivalsGetDifferentLettersAndAtMostTwentySix) {
    // The seed only makes a failure repeatable; the checks below hold for any draw.
    Engine::Random random(11);
    const auto ten = BramblerunEnemiesUtils::CreateEnemies(10, random);
    ASSERT_EQ(ten.size(), 10U);
    std::set<std::string> letters;
    for (const auto& [id, letter] : ten) {
        EXPECT_TRUE(id >= 1 && id <= 10);
        // An ASSERT, because the next line reads the first character.
        ASSERT_EQ(letter.size(), 1U);
        EXPECT_TRUE(letter[0] >= 'A' && letter[0] <= 'Z');
        letters.insert(letter);
    }
    // A set drops duplicates, so ten entries prove that no letter was drawn twice.
    EXPECT_EQ(letters.size(), 10U);
    // A request for 40 stops at the end of the alphabet instead of repeating letters.
    EXPECT_EQ(BramblerunEnemiesUtils::GenerateNames(40, random).size(), 26U);
    EXPECT_TRUE(BramblerunEnemiesUtils::CreateEnemies(0, random).empty());
}

// The game's rewards side: it takes coins and hints, not custom rewards.
struct GameRewards final : Core::IEventsAdapterRewards {
    bool CanShowReward(Core::EventsRewardType type) const override { return type != Core::EventsRewardType::Custom; }
    // Claims are appended and never cleared, so a reward handed over twice would show up as an
    // extra entry.
    void ClaimRewards(const std::vector<Core::EventsReward>& rewards) override {
        for (const auto& r : rewards) Claimed.emplace_back(static_cast<int>(r.RewardType), r.Amount);
    }
    std::vector<std::pair<int, std::uint32_t>> Claimed;
};

// Fixture with real storage, metadata, timer and progress controller, and a fake only for the
// game's side of the rewards. Tests drive it through Apply, FinishLevel and LoseLevel, move time
// by changing Now, and call Open again to act out an app restart.
class ProgressTest : public LocalData::Testing::StorageFixture {
protected:
    static constexpr std::uint32_t EventId = 7;

    void SetUp() override {
        StorageFixture::SetUp();
        // Progress draws from the shared generator, so it is seeded anew for every test to keep
        // the draws independent of test order.
        Engine::Random::SeedShared(5);
        Module = (Data / "save" / "ops" / Constants::Path::ModuleDirectory).string();
        // The clock reads Now at each call, so a test moves time just by assigning to it.
        Quillfern::Core::QTime::SetClock([this] { return Now; });
        bool needClear = false;
        Common.Initialize(Storage, Module, needClear);
        Core::MasterConfigEvent config;
        config.Meta = Core::MasterConfigEventMeta{106, EventId, 1, "q7", 3600, std::nullopt};
        bool isNew = false;
        // The tests look the event up again with FindMetaData(EventId) to read its flags, so its
        // metadata is requested before the event's parts are built.
        Common.GetMetaData(config, isNew);
        Rewards.SetAdapterRewards(&Game);
        Open();
    }
    void TearDown() override {
        Progress.reset();
        Timer.reset();
        Provider.reset();
        // The clock installed in SetUp captures this fixture, so it has to be replaced before the
        // fixture is gone.
        Quillfern::Core::QTime::SetClock({});
        StorageFixture::TearDown();
    }
    // The event's parts over its data file, as after an app start.
    void Open() {
        // The controller is built from the timer and the provider, and the timer from the
        // provider, so they are released in the reverse order before new ones are made.
        Progress.reset();
        Timer.reset();
        // Storage, Module and EventId are the same on each call, so a second Open finds the record
        // that the earlier parts saved.
        Provider = BramblerunEventDataProvider::CreateWrapper(Storage, Module, EventId);
        Timer = std::make_unique<BramblerunEventNextTryTimer>(*Provider, nullptr);
        Progress =
            std::make_unique<BramblerunEventProgressController>(EventId, Common, *Provider, *Timer, Awards, &Rewards);
        Progress->Initialize();
        // Completed is not reset here, so it counts completions across restarts within one test.
        Completions = Progress->Complete().Subscribe([this] { ++Completed; });
        // The timer starts last, when the controller is initialized and the completion handler is
        // in place, since a wait that has already run out starts a new attempt during Open.
        Timer->Initialize();
    }
    // The same percentage goes into both bounds, which makes the elimination exact instead of
    // random. There is no sequence, so `levels` is the attempt's length. The three rewards cover a
    // normal amount, an amount of 0 and a type that GameRewards refuses.
    void Apply(std::uint32_t levels, std::uint32_t bots, std::uint32_t percent, std::uint32_t delay) {
        BramblerunEventBalanceData balance;
        balance.Meta = BramblerunEventBalanceMeta{levels, bots, percent, percent, delay, false};
        balance.Rewards = Serializer::Array<BramblerunEventBalanceReward>{{2, 100}, {1, 0}, {3, 50}};
        Progress->ApplyBalances(balance, nullptr);
    }
    std::vector<std::string> Sent(const std::string& name) {
        // Reports are sent in the background, so the list is read only after the SDK has gone
        // idle.
        Sdk->WaitIdle();
        std::vector<std::string> out;
        for (const auto& [id, json] : Events()) {
            if (id == name) out.push_back(json);
        }
        return out;
    }

    LocalData::LocalStorage Storage = MakeStorage(1);
    std::string Module;
    Engine::DateTime Now = Engine::DateTime(2026, 5, 1, 12, 0, 0);
    SubControllerCommonData Common;
    GameRewards Game;
    Core::SubControllerRewards Rewards;
    BramblerunAwardsController Awards{nullptr, std::nullopt};
    std::shared_ptr<BramblerunEventDataProvider> Provider;
    std::unique_ptr<BramblerunEventNextTryTimer> Timer;
    std::unique_ptr<BramblerunEventProgressController> Progress;
    Quillfern::Core::Subscription Completions;
    int Completed = 0;
};

// With 20 rivals at 100 percent the first win eliminates 20 * 1.0 = 20, leaving 21 - 20 = 1
// player. Later wins find no rival left and change only the level count.
TEST_F(ProgressTest, EliminatingEveryRivalLeavesThePlayerTheWholeRewardOnce) {
    Apply(3, 20, 100, 60);
    EXPECT_TRUE(Common.FindMetaData(EventId)->HasFlag(BramblerunEventFlags::BalanceApplied));
    // The total counts the player too: 20 + 1. The visible rivals stay at ten however many there
    // are.
    EXPECT_EQ(Progress->PlayersTotal(), 21U);
    EXPECT_EQ(Progress->ProgressActual().EnemiesAlive->size(), 10U);

    Progress->FinishLevel(true);
    EXPECT_EQ(Progress->GetEnemiesAliveCount(), 0U);
    // The real count covers all 20 rivals, while FailedEnemies lists just the visible ones that
    // fell.
    EXPECT_EQ(Progress->GetRealFailedEnemiesCount(), 20U);
    EXPECT_EQ(Progress->FailedEnemies().size(), 10U);
    EXPECT_TRUE(Progress->ProgressActual().EnemiesAlive->empty());
    // The previous progress keeps the state from before the win, so both ends of the change can be
    // shown.
    EXPECT_EQ(Progress->ProgressPrevious().PlayersAliveCount, 21U);
    Progress->FinishLevel(true);
    EXPECT_EQ(Completed, 0);
    Progress->FinishLevel(true);
    EXPECT_EQ(Completed, 1);
    EXPECT_TRUE(Progress->IsComplete());
    // Coins 100 to the one standing player; an amount of 0 and a type the
    // game cannot show are left out.
    EXPECT_EQ(Game.Claimed, (std::vector<std::pair<int, std::uint32_t>>{{2, 100}}));
    EXPECT_TRUE(Common.FindMetaData(EventId)->HasFlag(BramblerunEventFlags::RewardsApplied));
    Progress->FinishLevel(true);  // past the last level: dropped
    EXPECT_EQ(Completed, 1);
    EXPECT_EQ(Game.Claimed.size(), 1U);
    // One report for each accepted win; the fourth, dropped one sends nothing.
    EXPECT_EQ(Sent("lo_progress").size(), 3U);
    ASSERT_EQ(Sent("lo_reward_claim").size(), 1U);

    Open();  // the record as saved
    EXPECT_EQ(Progress->LevelsFinished(), 3U);
    EXPECT_EQ(Progress->ProgressActual().PlayersAliveCount, 1U);
}

// At 0 percent no rival ever falls, so any change in the number of players comes from the player's
// own loss.
TEST_F(ProgressTest, ALossLocksTheAttemptUntilTheWaitEndsThenANewAttemptStarts) {
    Apply(3, 20, 0, 60);
    Progress->FinishLevel(true);
    Progress->LoseLevel();
    EXPECT_EQ(Progress->LevelsFinished(), 1U);
    EXPECT_TRUE(Progress->IsUserFailed());
    EXPECT_TRUE(Progress->IsProgressLockedForUpdate());
    EXPECT_EQ(Progress->ProgressActual().PlayersAliveCount, 20U);  // only the player fell
    EXPECT_EQ(Progress->GetEnemiesAliveCount(), 20U);
    EXPECT_EQ(Progress->GetRealFailedEnemiesCount(), 0U);
    EXPECT_TRUE(Progress->IsInNextTryTimeout());
    EXPECT_EQ(Progress->GetWidgetState(), BramblerunWinScreenWidgetState::Pause);
    Progress->FinishLevel(true);  // locked: dropped
    EXPECT_EQ(Progress->LevelsFinished(), 1U);

    // One second short of the 60-second delay.
    Now = Now.AddTicks(59 * Engine::DateTime::TicksPerSecond);
    Open();  // the wait is still on after a restart
    EXPECT_TRUE(Progress->IsInNextTryTimeout());
    // Exactly 60 seconds after the loss: the wait counts as over at its end moment, not one tick
    // later.
    Now = Now.AddTicks(1 * Engine::DateTime::TicksPerSecond);
    Open();  // the wait ran out while the app was closed
    EXPECT_FALSE(Progress->IsInNextTryTimeout());
    EXPECT_EQ(Progress->AttemptNumber(), 2U);
    EXPECT_EQ(Progress->LevelsFinished(), 0U);
    EXPECT_FALSE(Progress->IsProgressLockedForUpdate());
    EXPECT_EQ(Progress->ProgressActual().PlayersAliveCount, 21U);
    // Open ran twice after the loss, but only the one that found the wait over restarted the
    // attempt.
    EXPECT_EQ(Sent("lo_restart").size(), 1U);
}

TEST_F(ProgressTest, WithoutEliminationTheRewardIsSplitAmongAllPlayersAndANoDelayLossRestartsAtOnce) {
    // A single level, so one win completes the quest; the delay of 0 leaves no wait to sit out.
    Apply(1, 20, 0, 0);
    Progress->LoseLevel();
    // The new attempt has begun by the time LoseLevel returns, with no timer step or restart
    // between.
    EXPECT_EQ(Progress->AttemptNumber(), 2U);
    EXPECT_FALSE(Progress->IsInNextTryTimeout());
    EXPECT_FALSE(Progress->IsProgressLockedForUpdate());
    Progress->FinishLevel(true);
    EXPECT_EQ(Completed, 1);
    // 100 among 21 players.
    EXPECT_EQ(Game.Claimed, (std::vector<std::pair<int, std::uint32_t>>{{2, 5}}));
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
