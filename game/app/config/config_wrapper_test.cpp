/*
 * Checks the validating config wrapper by itself and then through the features that read from it.
 * Values are put in an in-memory config, the wrapper sends its reports through the event manager
 * into a recording sink, and Reports turns the recorded events back into comparable rows. The
 * table tests empty both config and sink between cases, since both are shared by the whole test.
 * The last tests cover the switches that are skipped outside the new loop and the choice of the
 * win-rate prefix.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/app/config/config_keys.h"
#include "game/app/config/config_switches.h"
#include "game/coins/coins_provider.h"
#include "game/screen/boosters/booster_top_up.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/adaptive_difficulty_provider.h"
#include "game/session/stages/config_wrapper.h"
#include "game/session/stages/score_multipliers.h"
#include "game/session/testing/memory_stores.h"
#include "game/shop/ads/gs_inter_data_provider.h"

namespace Harrowdeck::App {
namespace {

using Session::ConfigWrapper;

// Gives whatever group is set in its public field, on unless changed, so coin readers can be built
// without a real controller.
class FixedAbTests final : public Session::IAbTests {
public:
    [[nodiscard]] Session::NewLoopGroup GetNewLoopGroup() const override { return Group; }
    Session::NewLoopGroup Group = Session::NewLoopGroup::ab_newloop_on;
};

// Remote config as the readers see it, and the reports the wrapper sends.
class ConfigWrapperTest : public ::testing::Test {
protected:
    // One report cut down to the fields that vary; the defaulted comparison lets whole lists be
    // compared at once.
    struct Report {
        std::string reason, object, message;
        friend bool operator==(const Report&, const Report&) = default;
    };
    // Rebuilt from the sink at each call and in the order sent. The source is checked on the way,
    // as it is the same for all of the wrapper's reports.
    std::vector<Report> Reports() const {
        std::vector<Report> reports;
        for (const auto& event : sink.Events) {
            if (event.Name != "game_handled_exception") continue;  // a reader's own events
            EXPECT_EQ(std::get<std::string>(*event.Find("source")), "config");
            reports.push_back({std::get<std::string>(*event.Find("reason")),
                               std::get<std::string>(*event.Find("object")),
                               std::get<std::string>(*event.Find("message"))});
        }
        return reports;
    }

    Session::Testing::RecordingAnalyticsSink sink;
    Session::Testing::FixedClock clock;
    // The hub refers to the sink and the clock, and the wrapper to the config and the hub. Members
    // are built in the order they are declared, so these must stay below what they refer to.
    Events::EventManagerHarrowdeck hub{sink, clock};
    Session::Testing::MemoryRemoteConfig config;
    ConfigWrapper wrapper{config, &hub};
};

TEST_F(ConfigWrapperTest, AValueBreakingItsRuleIsReportedWithItsValueAndGivesTheDefault) {
    const auto positive = [](std::int32_t v) { return v > 0; };
    const auto notNegative = [](std::int32_t v) { return v >= 0; };
    struct Case {
        const char* name;
        // Missing and present-but-bad are different cases: a missing key goes unreported as long
        // as the default keeps the rule.
        std::optional<std::string> remote;  // none: the key is missing
        std::int32_t def;
        std::function<bool(std::int32_t)> rule;
        const char* errorText;
        std::int32_t expected;
        std::vector<Report> reports;
    };
    // A message is the error text, then " value = " and the number refused: "-1" against
    // notNegative gives "gsinter_delay < 0 value = -1" and the default 150. For a missing key the
    // default itself is put to the rule, so a default of 0 under `positive` is reported and still
    // returned. "1.5" never becomes a number, so its report has another reason and quotes the
    // text.
    const Case cases[] = {
        {"a valid value is returned", "7", 150, notNegative, "gsinter_delay < 0", 7, {}},
        {"a value breaking the rule",
         "-1",
         150,
         notNegative,
         "gsinter_delay < 0",
         150,
         {{"invalid_value", "key", "gsinter_delay < 0 value = -1"}}},
        {"the error text goes out as it stands, also for 0",
         "0",
         15,
         positive,
         "bonus_timeout_rew < 0",
         15,
         {{"invalid_value", "key", "bonus_timeout_rew < 0 value = 0"}}},
        {"a missing key gives a valid default silently", std::nullopt, 3, positive, "hint reward <= 0", 3, {}},
        {"a missing key whose default breaks the rule: reported, then returned",
         std::nullopt,
         0,
         positive,
         "hint reward <= 0",
         0,
         {{"invalid_value", "key", "hint reward <= 0 value = 0"}}},
        {"a value that is no int: the default, and the failed conversion is told",
         "1.5",
         3,
         positive,
         "hint reward <= 0",
         3,
         {{"converting_exception", "key", "not an int value = 1.5"}}},
        {"spaces and a plus sign are an int", " +2 ", 3, positive, "hint reward <= 0", 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sink gathers events for the whole test, so without this a case would also see the
        // reports of those before it.
        sink.Events.clear();
        config.Values.clear();
        // A case without a remote value leaves the key out altogether, which is not the same as an
        // empty text.
        if (c.remote) config.Values["key"] = *c.remote;
        EXPECT_EQ(wrapper.GetValue("key", c.def, c.rule, c.errorText), c.expected);
        EXPECT_EQ(Reports(), c.reports);
    }
}

TEST_F(ConfigWrapperTest, EveryReadAsksTheConfigAgainAndReportsAgain) {
    const auto zeroToTwo = [](std::int32_t v) { return v >= 0 && v <= 2; };
    config.Values["shop_variant"] = "5";
    // Two equal reads must leave two equal reports; a wrapper that kept its answer or reported
    // once per key would leave one.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(wrapper.GetValue("shop_variant", 0, zeroToTwo, "shop_variant != 0 && != 1 && != 2"), 0);
    // Changed between reads: the 2 comes through at once, and the list below shows that it added
    // no report.
    config.Values["shop_variant"] = "2";
    EXPECT_EQ(wrapper.GetValue("shop_variant", 0, zeroToTwo, "shop_variant != 0 && != 1 && != 2"), 2);
    const Report report{"invalid_value", "shop_variant", "shop_variant != 0 && != 1 && != 2 value = 5"};
    EXPECT_EQ(Reports(), (std::vector<Report>{report, report}));
}

// Each reader of a config key, with the key's default, rule and error text:
// a value breaking the rule is reported with the reader's text and the
// reader gets its default; a good value comes through.
TEST_F(ConfigWrapperTest, EachReaderKeepsItsKeysDefaultRuleAndErrorText) {
    FixedAbTests ab;
    Session::Testing::MemoryValueStore store;
    Session::Testing::PlayerSettingsData settings;
    using Read = std::function<std::int32_t()>;
    // Takes a pointer to a getter and returns a reader that builds and initialises a new provider
    // at each call, so nothing a provider keeps can hide a changed config. The getter is captured
    // by value because this parameter is gone by the time the reader runs.
    const auto coins = [&](auto value) {
        return [&, value] {
            Coins::CoinsProvider provider(wrapper, ab);
            provider.Init();
            return (provider.*value)();
        };
    };
    const auto gsInter = [&](auto value) {
        // The provider is a temporary that lives just for this one read, so each read starts from
        // the wrapper again.
        return [&, value] { return (Shop::GsInterDataProvider(wrapper).*value)(); };
    };
    const auto topUp = [&](auto value) {
        return [&, value] {
            // Only the config is filled in; the two reward getters are read without the other
            // services.
            Boosters::BoosterTopUpServices services;
            services.Config = &wrapper;
            return (Boosters::BoosterTopUp(services).*value)();
        };
    };
    // Lets the switches share the table's int columns with the number readers.
    const auto zeroOne = [](bool on) { return static_cast<std::int32_t>(on); };
    // One row for each key: `bad` must break the reader's rule and `good` must differ from `def`,
    // or the last read couldn't be told from the default.
    struct Case {
        const char* key;
        Read read;
        const char* bad;
        std::int32_t def;
        const char* message;  // the report for `bad`
        const char* good;
        std::int32_t goodValue;
    };
    const Case cases[] = {
        {"shop_variant", coins(&Coins::CoinsProvider::ShopVariant), "3", 0,
         "shop_variant != 0 && != 1 && != 2 value = 3", "2", 2},
        {"bonus_timeout_rew", coins(&Coins::CoinsProvider::BonusTimeoutRew), "0", 15, "bonus_timeout_rew < 0 value = 0",
         "20", 20},
        {"bonus_timeout_free", coins(&Coins::CoinsProvider::BonusTimeoutFree), "-1", 4,
         "bonus_timeout_free < 0 value = -1", "1", 1},
        {"gsinter_delay", gsInter(&Shop::GsInterDataProvider::RawGsInterDelay), "-5", 150,
         "gsinter_delay < 0 value = -5", "0", 0},
        {"gsinter_min_solved", gsInter(&Shop::GsInterDataProvider::RawMinSolved), "-1", 1,
         "gsinter_min_solved < 0 value = -1", "4", 4},
        {"gsinter_min_deals", gsInter(&Shop::GsInterDataProvider::RawMinDeals), "-1", 0,
         "gsinter_min_deals < 0 value = -1", "2", 2},
        {"gsinter_new_delays_enabled", gsInter(&Shop::GsInterDataProvider::RawNewDelaysState), "2", 0,
         "gsinter_new_delays_enabled != 0 && != 1 value = 2", "1", 1},
        {"draw3_mult", [&] { return Session::Draw3ScoreMultiplier(wrapper).Tenths(); }, "0", 15,
         "draw3Multiplier <= 0 value = 0", "20", 20},
        {"hints_reward", topUp(&Boosters::BoosterTopUp::HintsReward), "0", 3, "hint reward <= 0 value = 0", "5", 5},
        {"undo_reward", topUp(&Boosters::BoosterTopUp::UndoReward), "-2", 3, "undo reward <= 0 value = -2", "1", 1},
        {"tournaments_enabled", [&] { return zeroOne(ConfigSwitches::TournamentsEnabled(wrapper)); }, "2", 1,
         "tournaments_enabled != 0 && != 1 value = 2", "0", 0},
        {"segmentation_enabled", [&] { return zeroOne(ConfigSwitches::SegmentationEnabled(wrapper)); }, "-1", 0,
         "segmentation_enabled != 0 && != 1 value = -1", "1", 1},
        {"events_bramble_run_enabled", [&] { return zeroOne(ConfigSwitches::BrambleRunEventEnabled(wrapper, true)); },
         "3", 1, "value should be 0 or 1 value = 3", "0", 0},
        {"events_preparation_enabled", [&] { return zeroOne(ConfigSwitches::PreparationEventEnabled(wrapper, true)); },
         "9", 1, "value should be 0 or 1 value = 9", "0", 0},
        {"adaptivediff_enabled",
         [&] {
             // A good balance text, so that the switch alone decides.
             config.Values["adaptivediff_switch_balance"] = "-2;-1;0;1;2";
             // The balance text is set inside the reader because the loop empties the config
             // before each row. The draw-mode callback gives no mode.
             Session::AdaptiveDifficultyProvider adaptive(wrapper, store, settings,
                                                          [] { return std::optional<Session::DrawMode>(); });
             adaptive.Init();
             return zeroOne(adaptive.Enabled());
         },
         "2", 0, "value should be 0 or 1 value = 2", "1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        config.Values.clear();
        sink.Events.clear();
        // The first of three reads, with the config empty: the default has to keep the reader's
        // own rule, otherwise the wrapper would report it.
        EXPECT_EQ(c.read(), c.def) << "the default of a missing key";
        EXPECT_TRUE(Reports().empty());
        config.Values[c.key] = c.bad;
        EXPECT_EQ(c.read(), c.def);
        // The whole list is compared, so a reader that looked its key up twice, or complained
        // about another key as well, would fail here.
        EXPECT_EQ(Reports(), (std::vector<Report>{{"invalid_value", c.key, c.message}}));
        sink.Events.clear();
        // Replaces the bad value under the same key; the sink was emptied just before, so a report
        // seen after this read would belong to the good value.
        config.Values[c.key] = c.good;
        EXPECT_EQ(c.read(), c.goodValue);
        EXPECT_TRUE(Reports().empty());
    }
}

TEST_F(ConfigWrapperTest, TheEventSwitchesAreOffAndUnreadOutsideTheNewLoop) {
    // The 7 would be reported if it were read, and the 1 below would turn its switch on; no report
    // and two times false show that neither key was looked up.
    config.Values["events_bramble_run_enabled"] = "7";
    config.Values["events_preparation_enabled"] = "1";
    EXPECT_FALSE(ConfigSwitches::BrambleRunEventEnabled(wrapper, false));
    EXPECT_FALSE(ConfigSwitches::PreparationEventEnabled(wrapper, false));
    EXPECT_TRUE(Reports().empty());
}

TEST(ConfigKeysTest, TheStageWinRatePrefixIsDrawOnesOnlyForDrawOne) {
    EXPECT_EQ(ConfigKeys::GetWinStagePrefix(Session::DrawMode::Draw1), "winrate_stage");
    EXPECT_EQ(ConfigKeys::GetWinStagePrefix(Session::DrawMode::Draw3), "winrate_d3_stage");
    // No draw mode at all counts as "not draw one" and so shares the prefix of draw three.
    EXPECT_EQ(ConfigKeys::GetWinStagePrefix(Session::DrawMode::None), "winrate_d3_stage");
}

}  // namespace
}  // namespace Harrowdeck::App
