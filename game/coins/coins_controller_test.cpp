/*
 * Checks the coin switches, the controller and the settings parser. The fixture runs real
 * controllers on an in-memory save folder, with a scripted video, a settable clock and a sink that
 * records analytics. Make builds a controller from the current config and group, so a test sets
 * those first; Relaunch also rereads the profile from the saved files. The stores last for a whole
 * test, so balances carry over from case to case, and loops compare with a value read beforehand.
 * The text and settings tests need no fixture.
 */
#include "game/coins/coins_controller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/boosters/testing/player_stores.h"
#include "game/coins/testing/scripted_reward_video.h"
#include "game/coins/win_coins.h"
#include "hd_source_dir.h"

namespace Harrowdeck::Coins {
namespace {

using Engine::DateTime;
using Stores = Boosters::Testing::PlayerStores;

using Testing::ScriptedRewardVideo;

// Member order matters: the config wrapper points at the hub inside `stores`, and the provider
// refers to the wrapper and `abTests`. The controller comes last, so it is destroyed before the
// objects it refers to.
class CoinsTest : public ::testing::Test {
protected:
    CoinsTest() { abTests.Group = Session::NewLoopGroup::ab_newloop_on; }

    CoinsController& Make(CoinsRewardDataContainer reward = {}) {
        // Init runs on each Make because the provider keeps the values it read; without it, a
        // changed group or config would not reach the new controller.
        provider.Init();
        controller.reset();
        // The clock lambda reads the fixture's `now` at each call, so a test moves time for a
        // living controller by assigning that field. The null argument is the device utilities, so
        // no status bar call is made here.
        controller.emplace(stores.profile->Shop, provider, std::move(reward), BoostersPerCoinsBalance{}, &video,
                           &stores.hub, nullptr, [this] { return now; });
        return *controller;
    }
    // A fresh profile read from the saved files and a new controller, as at the next launch.
    CoinsController& Relaunch() {
        // The controller holds a reference to the Shop of the current profile, which Restart
        // destroys, so it has to go first.
        controller.reset();
        stores.Restart();
        return Make();
    }

    Stores stores;
    Session::Testing::MemoryRemoteConfig config;
    Session::ConfigWrapper wrapper{config, &stores.hub};
    Session::Testing::FixedAbTests abTests;
    CoinsProvider provider{wrapper, abTests};
    ScriptedRewardVideo video;
    DateTime now{2026, 12, 27, 10, 0, 0, 0, Engine::DateTimeKind::Utc};
    std::optional<CoinsController> controller;
};

// The defaults are variant 0, 15 minutes and 4 hours. A missing value falls back silently, while a
// rejected one falls back and is also reported. One bad value leaves the others alone: with a
// video timeout of 0, the free timeout of 6 still counts.
TEST_F(CoinsTest, SwitchesFollowTheGroupAndValidatedConfig) {
    struct Case {
        Session::NewLoopGroup group;
        std::map<std::string, std::string> values;
        bool enabled;
        std::int32_t rew, free;
        std::vector<std::string> reported;  // messages of the handled-exception reports
    };
    const Case cases[] = {
        {Session::NewLoopGroup::ab_newloop_on, {{"shop_variant", "2"}}, true, 15, 4, {}},
        {Session::NewLoopGroup::ab_newloop_off, {{"shop_variant", "1"}}, false, 15, 4, {}},
        {Session::NewLoopGroup::ab_newloop_on, {}, false, 15, 4, {}},
        {Session::NewLoopGroup::ab_newloop_on,
         {{"shop_variant", "3"}},
         false,
         15,
         4,
         {"shop_variant != 0 && != 1 && != 2 value = 3"}},
        {Session::NewLoopGroup::ab_newloop_on,
         {{"shop_variant", "1"}, {"bonus_timeout_rew", "0"}, {"bonus_timeout_free", "6"}},
         true,
         15,
         6,
         {"bonus_timeout_rew < 0 value = 0"}},
        {Session::NewLoopGroup::ab_newloop_on,
         {{"shop_variant", "1"}, {"bonus_timeout_rew", "30"}, {"bonus_timeout_free", "-1"}},
         true,
         30,
         4,
         {"bonus_timeout_free < 0 value = -1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.values));
        abTests.Group = c.group;
        config.Values = c.values;
        // The sink is shared by all cases, so reports from the case before would otherwise be
        // counted again.
        stores.sink.Events.clear();
        // A provider of its own for each case, since the fixture's would still hold the values of
        // an earlier Init.
        CoinsProvider p{wrapper, abTests};
        EXPECT_FALSE(p.CoinsEnabled());  // off until Init
        p.Init();
        EXPECT_EQ(p.CoinsEnabled(), c.enabled);
        EXPECT_EQ(p.BonusTimeoutRew(), c.rew);
        EXPECT_EQ(p.BonusTimeoutFree(), c.free);
        std::vector<std::string> reported;
        for (const auto& e : stores.Sent("game_handled_exception")) {
            reported.push_back(Stores::Param<std::string>(e, "message"));
        }
        EXPECT_EQ(reported, c.reported);
    }
}

TEST_F(CoinsTest, StartCoinsAreGrantedOncePerInstallAndBothBonusesAreReadyAtFirst) {
    auto& coins = Make();
    EXPECT_EQ(coins.Coins(), 5000);
    EXPECT_TRUE(coins.IsHourBonusReady());
    EXPECT_TRUE(coins.IsAdsBonusReady());
    // The second controller finds the mark in the saved files. A second grant would make the
    // balance 10000.
    auto& again = Relaunch();
    EXPECT_EQ(again.Coins(), 5000);
    EXPECT_TRUE(stores.profile->Shop.IsClaimedStartCoins());
}

// Runs the same steps for both bonuses through member pointers. The free claim takes the balance
// from 5000 to 5200, and the video claim then takes it to 5600, as both use the same stores.
TEST_F(CoinsTest, EachBonusWaitsStrictlyPastItsTimeoutAlsoAcrossARelaunch) {
    config.Values = {{"shop_variant", "1"}, {"bonus_timeout_free", "4"}, {"bonus_timeout_rew", "15"}};
    struct Bonus {
        const char* name;
        std::int64_t timeoutTicks;
        std::int64_t value;
        bool (CoinsController::*ready)() const;
        std::int64_t (CoinsController::*claim)();
    };
    const Bonus bonuses[] = {
        {"free", 4 * 3600 * DateTime::TicksPerSecond, 200, &CoinsController::IsHourBonusReady,
         &CoinsController::ClaimHourBonus},
        {"video", 15 * 60 * DateTime::TicksPerSecond, 400, &CoinsController::IsAdsBonusReady,
         &CoinsController::ClaimAdsBonus},
    };
    for (const auto& b : bonuses) {
        SCOPED_TRACE(b.name);
        const DateTime claimedAt = now;
        auto* coins = &Make();
        const auto before = coins->Coins();
        EXPECT_EQ(((*coins).*b.claim)(), b.value);
        EXPECT_EQ(coins->Coins(), before + b.value);
        EXPECT_FALSE(((*coins).*b.ready)());
        EXPECT_EQ(((*coins).*b.claim)(), 0);  // too early: nothing changes
        EXPECT_EQ(coins->Coins(), before + b.value);

        coins = &Relaunch();  // the next time comes from the stored claim time
        // Exactly at the timeout, 14:00:00 for the free coins claimed at 10:00:00, the bonus is
        // still closed; one tick later it opens.
        now = claimedAt.AddTicks(b.timeoutTicks);
        EXPECT_FALSE(((*coins).*b.ready)());
        now = now.AddTicks(1);
        EXPECT_TRUE(((*coins).*b.ready)());
        // Puts the clock back so that the second bonus is also claimed at the starting time.
        now = claimedAt;
    }
}

TEST_F(CoinsTest, WinAndStageRewards) {
    CoinsRewardDataContainer reward;
    reward.CoinsRewardForStage = {100, 200};
    auto& coins = Make(reward);
    EXPECT_EQ(coins.GetCoinsForGame(Core::GameMode::HighScore), 0);
    EXPECT_EQ(coins.GetCoinsForGame(Core::GameMode::Random), 400);
    EXPECT_EQ(coins.GetCoinsForGame(Core::GameMode::DailyChallenge), 400);
    // With {100, 200}, stage 2 pays 100 + 200 = 300, and stage 5 repeats the last entry: 100 + 4 ×
    // 200 = 900.
    const std::pair<std::int32_t, std::int64_t> stages[] = {{-1, 0}, {0, 0}, {1, 100}, {2, 300}, {3, 500}, {5, 900}};
    for (const auto& [stage, expected] : stages) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(coins.GetCoinsForGame(stage), expected);
    }
    // Make without an argument uses the default rewards, whose stage table is empty. It also
    // destroys the controller made above.
    auto& empty = Make();
    EXPECT_EQ(empty.GetCoinsForGame(3), 0);  // an empty table pays nothing instead of reading past it
}

// Each script is the list of states the video reports. The outcome is heard once per script, and a
// payout needs CompletedAd among the states, however the flow ends.
TEST_F(CoinsTest, TheMultiplierVideoPaysOnlyWhenCompletedAndKeepsTheShownValue) {
    using S = RewardedState;
    struct Case {
        const char* name;
        std::vector<S> script;
        std::vector<bool> heard;
    };
    const Case cases[] = {
        {"watched", {S::PopupShown, S::ShownAd, S::CompletedAd, S::ClosedAd, S::FinallyDone}, {true}},
        {"closed early", {S::PopupShown, S::ShownAd, S::ClosedAd, S::FinallyDone}, {false}},
        {"popup closed", {S::PopupShown, S::ClosedPopup, S::FinallyDone}, {false}},
        {"error", {S::Error}, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& coins = Make();
        // The won game's own credit, shown later by the fly animation.
        coins.SetCoins(coins.Coins() + 400);
        // Holds the win back from the shown value. In the first case the balance is 5400 and the
        // shown value 5000; after the payout they are 5800 and 5000.
        coins.SetTemporaryChangeCoins(400);
        const auto shown = coins.DisplayCoins();
        const auto balance = coins.Coins();
        stores.sink.Events.clear();
        video.script = c.script;
        std::vector<bool> heard;
        coins.ShowWinCoinsPopup(400, [&](bool paid) { heard.push_back(paid); });
        EXPECT_EQ(heard, c.heard);
        // The expected answer also serves as the payout flag for the checks on balance and
        // analytics below.
        const bool paid = c.heard.front();
        EXPECT_EQ(coins.Coins(), balance + (paid ? 400 : 0));
        EXPECT_EQ(coins.DisplayCoins(), shown);
        EXPECT_EQ(stores.Sent("got_game_currency_rewarded").size(), paid ? 1U : 0U);
        coins.SetTemporaryChangeCoins(0);
    }
    EXPECT_EQ(video.keys.front(), "game_mult_rew");
}

TEST_F(CoinsTest, AWonGameCreditsItsCoinsAndHoldsThemBackForTheLanding) {
    CoinsRewardDataContainer reward;
    reward.CoinsRewardForStage = {100, 200};
    config.Values = {{"shop_variant", "1"}};
    struct Case {
        Core::GameMode mode;
        std::int32_t stage;
        bool coinsOn;
        std::int64_t amount;
    };
    // A high-score game pays for the stages before the given one: stage 3 gives 100 + 200 = 300
    // and stage 1 gives nothing. The tutorial pays 0, and so does a random game when the group
    // switches coins off.
    const Case cases[] = {{Core::GameMode::Random, 0, true, 400},    {Core::GameMode::DailyChallenge, 0, true, 400},
                          {Core::GameMode::HighScore, 3, true, 300}, {Core::GameMode::HighScore, 1, true, 0},
                          {Core::GameMode::Tutorial, 0, true, 0},    {Core::GameMode::Random, 0, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        abTests.Group = c.coinsOn ? Session::NewLoopGroup::ab_newloop_on : Session::NewLoopGroup::ab_newloop_off;
        auto& coins = Make(reward);
        coins.SetTemporaryChangeCoins(0);
        const auto before = coins.Coins();
        stores.sink.Events.clear();
        EXPECT_EQ(CreditWinCoins(coins, c.mode, c.stage, &stores.hub), c.amount);
        EXPECT_EQ(coins.Coins(), before + c.amount);
        // The shown value must not move yet, so the offset has to equal the credited amount.
        EXPECT_EQ(coins.DisplayCoins(), before);
        const auto gains = stores.Sent("got_game_currency");
        // An assertion that stops the test, because the check below indexes the first event.
        ASSERT_EQ(gains.size(), c.amount > 0 ? 1U : 0U);
        if (c.amount > 0) {
            EXPECT_EQ(Stores::Param<std::string>(gains[0], "type"), "game_finish");
        }
    }
}

TEST_F(CoinsTest, ChangesAnnounceBalanceAndShownValue) {
    auto& coins = Make();
    std::vector<std::pair<float, float>> heard;
    const auto onCoinsValueChanged =
        coins.CoinsValueChanged.Subscribe([&](float c, float d) { heard.emplace_back(c, d); });
    coins.SetCoins(6000);
    coins.SetTemporaryChangeCoins(1000);
    // The start grant is missing here because it was made before the subscription. The first pair
    // has no offset; the second is 6000 − 1000 = 5000.
    EXPECT_EQ(heard, (std::vector<std::pair<float, float>>{{6000.F, 6000.F}, {6000.F, 5000.F}}));
}

TEST(CoinsTextTest, GroupsOfThreeAndRoundingToTens) {
    const std::pair<std::int64_t, const char*> texts[] = {
        {0, "0"}, {999, "999"}, {12345, "12,345"}, {1234567, "1,234,567"}, {-1234, "-1,234"}};
    for (const auto& [amount, text] : texts) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(CoinsController::CoinsToStr(amount), text);
    }
    // 1234.5 goes to the even 1234 and then down to 1230, while 1235.5 goes to 1236 and then up to
    // 1240.
    const std::pair<float, std::int64_t> rounds[] = {{1234.5F, 1230}, {1235.2F, 1240}, {1235.5F, 1240}, {0.F, 0},
                                                     {4.F, 0},        {5.F, 10},       {99.6F, 100}};
    for (const auto& [value, expected] : rounds) {
        SCOPED_TRACE(value);
        EXPECT_EQ(CoinsController::RoundCoins(value), expected);
    }
}

TEST(CoinsSettingsTest, FileValuesOverrideDefaultsAndBadFilesNameThemselves) {
    const auto parsed = ParseCoinsSettings(
        R"({"CoinsRewardDataContainer":{"StartCoins":100,"CoinsRewardForStage":[10,20]},
            "BoostersPerCoinsBalance":{"JokerCost":300}})",
        "coins.json");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    EXPECT_EQ(parsed->Reward.StartCoins, 100);
    // Not in the text above, so the default of 200 stays although its section is present.
    EXPECT_EQ(parsed->Reward.CoinsFreeValue, 200);
    EXPECT_EQ(parsed->Reward.CoinsRewardForStage, (std::vector<std::int64_t>{10, 20}));
    EXPECT_EQ(parsed->Boosters.JokerCost, 300);
    // Numbers outside a field's range are bad values too (converting them was undefined).
    for (const char* bad : {"{", "[]", R"({"CoinsRewardDataContainer":{"StartCoins":"many"}})",
                            R"({"CoinsRewardDataContainer":{"CoinsRewardForLevel":4e77}})",
                            R"({"CoinsRewardDataContainer":{"CoinsRewardForStage":[10,-1e30]}})",
                            R"({"CoinsRewardDataContainer":{"StartCoins":18446744073709551615}})",
                            R"({"BoostersPerCoinsBalance":{"UndoCost":2147483648}})",
                            R"({"BoostersPerCoinsBalance":{"JokerCost":-3e9}})"}) {
        SCOPED_TRACE(bad);
        // The cases cover broken JSON, a root that is no object, a wrong type, and numbers too
        // large or too small: 2147483648 is one above the 32-bit maximum.
        const auto failed = ParseCoinsSettings(bad, "coins.json");
        ASSERT_FALSE(failed.Ok());
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the file name.
        EXPECT_EQ(failed.ErrorMessage().rfind("coins.json: ", 0), 0U);
    }
}

TEST(CoinsSettingsTest, TheShippedFileParsesWithAStageTable) {
    std::ifstream in(std::string(HD_SOURCE_DIR) + "/data/configs/coins_settings.json");
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    const auto parsed = ParseCoinsSettings(text.str(), "coins_settings.json");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    // With an empty table, high-score stages would pay nothing.
    EXPECT_FALSE(parsed->Reward.CoinsRewardForStage.empty());
    EXPECT_GT(parsed->Boosters.JokerCost, 0);
}

}  // namespace
}  // namespace Harrowdeck::Coins
