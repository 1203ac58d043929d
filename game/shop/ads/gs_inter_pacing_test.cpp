/*
 * Checks when the ads manager allows an interstitial during play. A test writes settings into the
 * fake config, has the manager built from them, then moves the fake clock and asks
 * IsProgressInterstitialReady. Settings have to be in place before Manager() is called, because
 * the provider is built from the config there. The last tests also look at the provider itself:
 * which values it falls back to and which problems it reports.
 */
#include <gtest/gtest.h>

#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/shop/ads/gs_inter_data_provider.h"
#include "game/shop/ads/testing/pacing_fixture.h"
#include "sdk/native/bridge/wrapper_context.h"

namespace Harrowdeck::Shop {
namespace {

// The pacing rule on the test clock: the manager is not started (pacing
// needs no native module).
class PacingTest : public ::testing::Test {
protected:
    // Reset runs on both sides of a test, so neither an earlier context nor this test's own
    // carries over.
    void SetUp() override { Quillfern::Native::WrapperContext::Reset(); }
    void TearDown() override { Quillfern::Native::WrapperContext::Reset(); }

    // ReadSettings must come before Bind: it replaces the provider in services.Data, and Bind
    // hands the manager a raw pointer to that provider. Reading the settings again later needs
    // another Bind, or the manager keeps a pointer to the destroyed one.
    std::shared_ptr<AdsManagerHarrowdeck> Manager() {
        services.ReadSettings();
        auto ads = Quillfern::Ads::AdsManager::Create<AdsManagerHarrowdeck>(nullptr, services.Clock);
        services.Bind(*ads);
        return ads;
    }
    // Starts the clock at the entry into the game scene and lets `seconds` pass.
    bool ReadyAfter(AdsManagerHarrowdeck& ads, std::int64_t seconds) {
        // The start time is set anew on each call, so repeated calls on one manager do not add up;
        // the gap measured is exactly `seconds`.
        services.Clock.Now = 1'700'000'000;
        ads.SetGsInterTimestamp();
        services.Clock.Now += seconds;
        return ads.IsProgressInterstitialReady();
    }
    Testing::PacingServices services;
};

TEST_F(PacingTest, CountRuleNeedsWinScreensFinishedDealsAndTheDelay) {
    struct Case {
        const char* name;
        const char* minDeals;  // "gsinter_min_deals", null: default 0
        int winScreens;
        int finishedDeals;
        std::int64_t seconds;
        bool ready;
    };
    // Refused rows fail for one reason at a time: the first has 5 deals and 500 s but no win
    // screen, and "2 finished" has 500 s so that the delay cannot be the cause. The default delay
    // is inclusive: 149 s is refused, 150 s is allowed.
    const Case cases[] = {
        {"no win screen seen yet", nullptr, 0, 5, 500, false},
        {"one win screen, delay not reached", nullptr, 1, 0, 149, false},
        {"one win screen, delay reached", nullptr, 1, 0, 150, true},
        {"min deals 3 with 2 finished", "3", 1, 2, 500, false},
        {"min deals 3 with 3 finished", "3", 1, 3, 150, true},
        {"min deals 0 never blocks", "0", 1, 0, 150, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quillfern::Native::WrapperContext::Reset();
        // Clearing first means a row with null minDeals leaves the key absent and so exercises the
        // default.
        services.Config.Values.clear();
        if (c.minDeals) services.Config.Values["gsinter_min_deals"] = c.minDeals;
        // The win screen count lives in this store and SeeWinScreens adds to it, so it has to be
        // emptied for each case. FinishDeals assigns its count and needs no reset.
        services.Values = {};
        services.SeeWinScreens(c.winScreens);
        services.FinishDeals(c.finishedDeals);
        auto ads = Manager();
        EXPECT_EQ(ReadyAfter(*ads, c.seconds), c.ready);
    }
}

TEST_F(PacingTest, PerDealDelaysReplaceTheCountRule) {
    services.Config.Values["gsinter_new_delays_enabled"] = "1";
    // Pairs of finished deals and seconds. The entry with the highest deal number not above the
    // count applies: 4 deals use 1:150, 19 use 5:100, 20 use 20:60. Below the first entry nothing
    // is shown, however long the wait.
    services.Config.Values["deals_gsinter_delays"] = "1:150;5:100;20:60";
    // No win screen seen and min deals high: neither matters with the table.
    services.Config.Values["gsinter_min_deals"] = "50";
    auto ads = Manager();
    ASSERT_TRUE(services.Data->AreNewDelaysValid());
    // A valid table switches the minimum off, so the configured 50 reads as 0.
    EXPECT_EQ(services.Data->MinDeals(), 0);
    struct Case {
        int finishedDeals;
        std::int64_t seconds;
        bool ready;
    };
    const Case cases[] = {
        {0, 10'000, false},  // the first deal never shows one
        {1, 149, false},    {1, 150, true},  {4, 150, true},  {5, 99, false},
        {5, 100, true},     {19, 100, true}, {20, 59, false}, {20, 60, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finishedDeals << " deals, " << c.seconds << " s");
        // One manager serves all rows, since the table was read before the loop and only the deal
        // count and the clock change.
        services.FinishDeals(c.finishedDeals);
        EXPECT_EQ(ReadyAfter(*ads, c.seconds), c.ready);
    }
}

TEST_F(PacingTest, BackgroundTimeIsLeftOutOfTheCountOnce) {
    services.SeeWinScreens(1);
    auto ads = Manager();
    services.Clock.Now = 1'000;
    ads->SetGsInterTimestamp();
    // Focus is lost at 1050 and regained at 1090, which makes 40 s in the background.
    services.Clock.Now = 1'050;
    ads->OnApplicationFocusChanged(false);
    services.Clock.Now = 1'090;
    ads->OnApplicationFocusChanged(true);
    ads->OnApplicationFocusChanged(true);  // a second regain without a loss adds nothing
    EXPECT_EQ(ads->BackgroundGsInterDiff(), 40);
    // 1189 - 1000 - 40 leaves 149 s of play, one short of the default 150; at 1190 the delay is
    // met exactly.
    services.Clock.Now = 1'189;
    EXPECT_FALSE(ads->IsProgressInterstitialReady());
    services.Clock.Now = 1'190;
    EXPECT_TRUE(ads->IsProgressInterstitialReady());
    // A restart of the clock forgets the background time.
    ads->SetGsInterTimestamp();
    EXPECT_EQ(ads->BackgroundGsInterDiff(), 0);
    EXPECT_EQ(ads->GsInterTimestamp(), 1'190);
}

TEST_F(PacingTest, WithInterstitialsDuringPlayOffBackgroundTimeIsNotTracked) {
    services.Config.Values["gsinter_state"] = "0";
    auto ads = Manager();
    EXPECT_FALSE(services.Data->InterstitialsInProgressEnabled());
    ads->SetGsInterTimestamp();
    ads->OnApplicationFocusChanged(false);
    // The same 40 s away as in the test above, but with the state at 0 nothing is added.
    services.Clock.Now += 40;
    ads->OnApplicationFocusChanged(true);
    EXPECT_EQ(ads->BackgroundGsInterDiff(), 0);
}

TEST_F(PacingTest, WithoutItsCollaboratorsThePacingSaysNo) {
    services.SeeWinScreens(1);
    auto ads = Manager();
    // The win screen and the 10,000 s would satisfy the rule, so the refusal comes from the
    // missing provider alone.
    ads->SetFinishedDealsProvider(nullptr);
    EXPECT_FALSE(ReadyAfter(*ads, 10'000));
    EXPECT_FALSE(ads->IsRequiredClassesInitialized());
}

TEST_F(PacingTest, SettingsFallBackAndBadDelayTablesAreReportedOnce) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> config;
        bool valid;
        std::vector<std::string> reports;
        std::int32_t delay;
    };
    // A bad single value is reported and replaced by its default, while the table stays valid. A
    // bad table is invalid as a whole, even if some items parse, and the delay comes from
    // "gsinter_delay", here its default 150. Deal numbers must strictly rise, so 3 followed by 3
    // is refused like 5 followed by 2.
    const Case cases[] = {
        {"defaults", {}, true, {}, 150},
        {"negative delay",
         {{"gsinter_delay", "-5"}},
         true,
         {"invalid_value | gsinter_delay | gsinter_delay < 0 value = -5"},
         150},
        {"state 2",
         {{"gsinter_state", "2"}},
         true,
         {"invalid_value | gsinter_state | gsinter_state != 0 && != 1 value = 2"},
         150},
        {"falling deal numbers",
         {{"deals_gsinter_delays", "5:90;2:30"}},
         false,
         {"invalid_value | deals_gsinter_delays | deal number [1] value 2 < deal number [0] value 5"},
         150},
        {"equal deal numbers",
         {{"deals_gsinter_delays", "3:60;3:30"}},
         false,
         {"invalid_value | deals_gsinter_delays | deal number [1] value 3 < deal number [0] value 3"},
         150},
        {"trailing separator",
         {{"deals_gsinter_delays", "1:150;"}},
         false,
         {"converting_exception | deals_gsinter_delays | item[1] =  has wrong format"},
         150},
        {"not a number",
         {{"deals_gsinter_delays", "1:x"}},
         false,
         {"converting_exception | deals_gsinter_delays | value 1 or x has wrong format"},
         150},
        {"negative delay item",
         {{"deals_gsinter_delays", "1:-1"}},
         false,
         {"invalid_value | deals_gsinter_delays | delay [0] value -1 < 0"},
         150},
        {"empty",
         {{"deals_gsinter_delays", ""}},
         false,
         {"no_data | deals_gsinter_delays | deals_gsinter_delays is empty"},
         150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reports() reads the whole sink, so events of the previous case must go first; comparing
        // the full list then also catches a problem reported twice.
        services.Sink.Events.clear();
        services.Config.Values = c.config;
        // Set after the assignment above, which replaces the whole map.
        services.Config.Values["gsinter_new_delays_enabled"] = "1";
        auto& data = services.ReadSettings();
        EXPECT_EQ(data.AreNewDelaysValid(), c.valid);
        EXPECT_EQ(services.Reports(), c.reports);
        EXPECT_EQ(data.InterstitialInProgressDelay(3), c.delay);
    }
}

TEST_F(PacingTest, ABadTableFallsBackToTheCountRule) {
    services.Config.Values["gsinter_new_delays_enabled"] = "1";
    services.Config.Values["deals_gsinter_delays"] = "5:90;2:30";
    services.Config.Values["gsinter_delay"] = "20";
    // With the table rejected the count rule is back in force, so a win screen is needed again.
    // The 20 s delay differs from both table entries and from the default 150, which shows where
    // the value came from.
    services.SeeWinScreens(1);
    auto ads = Manager();
    EXPECT_FALSE(ReadyAfter(*ads, 19));
    EXPECT_TRUE(ReadyAfter(*ads, 20));
}

}  // namespace
}  // namespace Harrowdeck::Shop
