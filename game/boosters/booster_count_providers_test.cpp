/*
 * Holds the joker, hint and undo providers to the same rules by wrapping each one in a table of
 * callbacks and looping over the table. The tests set, add and spend through the providers, then
 * look at the results from outside: the number of writes, the events raised, the stored record and
 * the analytics sent. All three providers share one profile and one analytics hub, so write counts
 * are compared with a value taken just before the step, and sent events are cleared before each
 * add.
 */
#include "game/boosters/booster_count_providers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/boosters/testing/player_stores.h"

namespace Harrowdeck::Boosters {
namespace {

// The three services seen through one set of operations, so every rule is
// checked on each of them.
struct Stock {
    // Also the value expected as "type" in the analytics event, so it has to match the string the
    // provider passes to its count.
    std::string name;
    std::function<std::int32_t()> count;
    std::function<void(std::int32_t)> set;
    std::function<void(std::int32_t, GotHintReason)> add;
    std::function<bool()> use;  // the joker's spend has no result: true when the count fell
    Quillfern::Core::Event<std::int32_t>* changed;
    // Reads the record directly instead of through the provider, so it can be pointed at the
    // profile in use after a restart.
    std::function<std::int32_t(const Core::Data::PlayerBoostersWrapper&)> stored;
};

class BoosterCountsTest : public ::testing::Test {
protected:
    BoosterCountsTest() {
        // The callbacks capture the fixture and the event pointers refer to its members, so the
        // table is valid only as long as the fixture lives.
        stocks = {
            {"joker", [this] { return jokers.JokersBoosterCount(); },
             [this](std::int32_t v) { jokers.SetJokersBoosterCount(v); },
             [this](std::int32_t a, GotHintReason r) { jokers.AddJokers(a, r); },
             [this] {
                 const auto before = jokers.JokersBoosterCount();
                 jokers.UseJokerBooster();
                 return jokers.JokersBoosterCount() != before;
             },
             &jokers.JokersCountChanged(), [](const auto& b) { return b.JokersBoosterCount(); }},
            {"hint", [this] { return hints.HintsCount(); }, [this](std::int32_t v) { hints.SetHintsCount(v); },
             [this](std::int32_t a, GotHintReason r) { hints.AddHints(a, r); }, [this] { return hints.UseHint(); },
             &hints.HintsCountChanged(), [](const auto& b) { return b.HintsCount(); }},
            {"undo", [this] { return undos.UndoCount(); }, [this](std::int32_t v) { undos.SetUndoCount(v); },
             [this](std::int32_t a, GotHintReason r) { undos.AddUndo(a, r); }, [this] { return undos.UseUndo(); },
             &undos.UndoesCountChanged(), [](const auto& b) { return b.UndoCount(); }},
        };
    }

    // Declared before the providers because they keep references to the profile's boosters record
    // and to the hub.
    Testing::PlayerStores stores;
    JokersCountProvider jokers{*stores.profile, stores.hub};
    HintCountProvider hints{*stores.profile, stores.hub};
    UndoCountProvider undos{*stores.profile, stores.hub};
    std::vector<Stock> stocks;
};

TEST_F(BoosterCountsTest, AChangedCountIsSavedAndAnnouncedOnceAndTheSameValueDoesNothing) {
    for (auto& stock : stocks) {
        SCOPED_TRACE(stock.name);
        std::vector<std::int32_t> heard;
        auto token = stock.changed->Subscribe([&](std::int32_t v) { heard.push_back(v); });
        const int writes = stores.Writes();
        stock.set(7);
        // One changed count costs exactly one write, and repeating the 7 adds neither a write nor
        // an event.
        EXPECT_EQ(stores.Writes(), writes + 1);
        stock.set(7);
        EXPECT_EQ(stores.Writes(), writes + 1);
        EXPECT_EQ(heard, (std::vector<std::int32_t>{7}));
        token.Reset();
    }
    // The counts are in the saved record, not only in memory.
    stores.Restart();
    for (auto& stock : stocks) {
        SCOPED_TRACE(stock.name);
        // Goes through the stores' profile, since the providers stay bound to the record they were
        // given at construction.
        EXPECT_EQ(stock.stored(stores.profile->Boosters), 7);
    }
}

TEST_F(BoosterCountsTest, SpendingStopsAtZero) {
    for (auto& stock : stocks) {
        SCOPED_TRACE(stock.name);
        stock.set(1);
        EXPECT_TRUE(stock.use());
        EXPECT_EQ(stock.count(), 0);
        const int writes = stores.Writes();
        EXPECT_FALSE(stock.use());
        EXPECT_EQ(stock.count(), 0);
        stock.set(-2);  // nothing clamps a stored negative count, and it cannot be spent either
        EXPECT_FALSE(stock.use());
        EXPECT_EQ(stock.count(), -2);
        // The count of writes was taken at 0, so the single extra one is the change to -2; neither
        // refused spend saved anything.
        EXPECT_EQ(stores.Writes(), writes + 1);
    }
    EXPECT_TRUE(stores.Sent("g_hint_add").empty());  // spending is reported by the callers
}

TEST_F(BoosterCountsTest, AddingChangesByTheAmountAndReportsOnlyGains) {
    struct Case {
        std::int32_t amount;
        std::int32_t expected;
        bool reported;
    };
    // Each case starts from 5: adding 3 gives 8 and is reported, while -9 gives -4, unclamped and
    // unreported. An amount of 0 leaves 5 and is not reported either.
    const Case cases[] = {{3, 8, true}, {1, 6, true}, {0, 5, false}, {-4, 1, false}, {-9, -4, false}};
    for (auto& stock : stocks) {
        for (const auto& c : cases) {
            SCOPED_TRACE(stock.name + " " + std::to_string(c.amount));
            stock.set(5);
            stores.sink.Events.clear();
            stock.add(c.amount, GotHintReason::inapp);
            EXPECT_EQ(stock.count(), c.expected);
            const auto sent = stores.Sent("g_hint_add");
            // Has to be an ASSERT: the checks below index the first event, which must exist.
            ASSERT_EQ(sent.size(), c.reported ? 1U : 0U);
            if (!c.reported) continue;
            EXPECT_EQ(Testing::PlayerStores::Param<std::string>(sent[0], "type"), stock.name);
            // The amount is sent as text, not as a number.
            EXPECT_EQ(Testing::PlayerStores::Param<std::string>(sent[0], "volume"), std::to_string(c.amount));
            EXPECT_EQ(Testing::PlayerStores::Param<std::string>(sent[0], "reason"), "inapp");
        }
    }
}

}  // namespace
}  // namespace Harrowdeck::Boosters
