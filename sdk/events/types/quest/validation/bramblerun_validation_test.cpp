// The quest's checks of configured events, balances and sequences, with the
// reports a rejected configuration sends.

#include "sdk/events/types/quest/validation/bramblerun_validation.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Events::Bramblerun {
namespace {

using Serializer::Array;

// Works on the events the fixture recorded, so the tests see the reports as sent and not just the
// returned verdicts.
class BramblerunValidationTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
    }
    // "object: message" of every report sent.
    std::vector<std::string> Reports() {
        std::vector<std::string> out;
        for (const auto& [id, json] : Events()) {
            // Other events may be recorded as well; only the handled exceptions are compared.
            if (id != "game_handled_exception") continue;
            const auto e = nlohmann::json::parse(json);
            // These three fields are the same for all configuration reports, so they are checked
            // here once and the tests compare just object and message.
            EXPECT_EQ(e["module"], "bramble-run");
            EXPECT_EQ(e["source"], "config");
            EXPECT_EQ(e["reason"], "invalid_value");
            out.push_back(e["object"].get<std::string>() + ": " + e["message"].get<std::string>());
        }
        return out;
    }
};

// Builds a config with event id 9, the number the expected messages end in. Package types are
// given as plain numbers, so a test can leave out, repeat or reorder them.
Core::MasterConfigEvent Config(std::vector<std::uint32_t> packageTypes, bool awards = true) {
    Core::MasterConfigEvent config;
    config.Meta = Core::MasterConfigEventMeta{106, 9, 1, "q9", 3600, std::nullopt};
    if (awards) config.Awards = Array<Core::MasterConfigEventAward>{{501, 1}};
    // The array exists even when no types are given, so Config({}) stands for empty packages; a
    // test that wants them absent resets the optional itself.
    config.Packages.emplace();
    for (auto type : packageTypes) config.Packages->push_back({type, type, 1, 1, "u", 0});
    return config;
}

bool Validate(const Core::MasterConfigEvent& config) {
    return MasterConfigEventExt::ValidateBramblerun(&config);
}

TEST_F(BramblerunValidationTest, ConfiguredEventNeedsAnAwardAndAllFourPackages) {
    // The types are given in reverse to show that their order does not matter.
    EXPECT_TRUE(Validate(Config({4, 3, 2, 1})));
    EXPECT_TRUE(Reports().empty());
    // A null config is refused, yet the list of reports stays empty.
    EXPECT_FALSE(MasterConfigEventExt::ValidateBramblerun(nullptr));
    EXPECT_TRUE(Reports().empty());

    // Type 3, Localization, is the one left out, so it is the only one reported.
    EXPECT_FALSE(Validate(Config({1, 2, 4})));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"packages: Localization package null. ev id: 9"}));
}

TEST_F(BramblerunValidationTest, FirstFailingRuleIsReportedExceptMissingPackageTypesWhichAllAre) {
    auto noAwards = Config({1, 2, 3, 4}, false);
    auto emptyAwards = Config({1, 2, 3, 4});
    emptyAwards.Awards->clear();
    auto noPackages = Config({});
    noPackages.Packages.reset();
    // No reports are read between these calls, so the single comparison below also proves their
    // order: one report from each of the first four and three from the last.
    EXPECT_FALSE(Validate(noAwards));
    EXPECT_FALSE(Validate(emptyAwards));
    EXPECT_FALSE(Validate(noPackages));
    EXPECT_FALSE(Validate(Config({})));
    // Only type 2, Resources, is there, and having it twice does not make up for Banner,
    // Localization and Levels.
    EXPECT_FALSE(Validate(Config({2, 2})));
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             "awards: awards are null. ev id: 9", "awards: awards are empty. ev id: 9",
                             "packages: packages are null. ev id: 9", "packages: packages are empty. ev id: 9",
                             "packages: Banner package null. ev id: 9", "packages: Localization package null. ev id: 9",
                             "packages: Levels package null. ev id: 9"}));
    // Levels is at indexes 1 and 2, and the first of them is returned.
    EXPECT_EQ(MasterConfigEventPackageExt::GetPackageIndex(Config({2, 4, 4}).Packages, Core::EventPackageType::Levels),
              1);
    EXPECT_EQ(MasterConfigEventPackageExt::GetPackageIndex(std::nullopt, Core::EventPackageType::Levels), -1);
}

TEST_F(BramblerunValidationTest, BalanceChecksNameEveryFailureInOrder) {
    struct Case {
        BramblerunEventBalanceMeta meta;
        const char* error;
    };
    // The first two numbers are the level and bot counts, the next two the elimination range, and
    // the flag at the end is UseSequence. Zero levels pass with the flag set. Without it, 2 levels
    // fail only the minimum, while 0 levels fail both level checks.
    const Case cases[] = {
        {{7, 40, 10, 30, 600, false}, ""},
        {{0, 40, 10, 30, 0, true}, ""},
        {{2, 0, 10, 30, 0, false}, "meta-levels-count-is-less-than-min-not-sequence,meta-bots-count-is-zero"},
        {{0, 5, 10, 30, 0, false},
         "meta-levels-count-is-zero-not-sequence,meta-levels-count-is-less-than-min-not-sequence"},
        {{5, 5, 30, 20, 0, false}, "meta-bots-elimination-from-more-than-to"},
        {{5, 5, 50, 101, 0, false}, "meta-bots-elimination-is-more-than-100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // Starts with old text to prove that the check clears the string, even for a row that
        // passes.
        std::string error = "stale";
        EXPECT_EQ(BramblerunEventBalanceMetaExt::IsValid(&c.meta, error), std::string(c.error).empty());
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    EXPECT_FALSE(BramblerunEventBalanceMetaExt::IsValid(nullptr, error));
    EXPECT_EQ(error, "meta-is-null");
    EXPECT_FALSE(BramblerunEventBalanceDataExt::IsValid(nullptr, error));
    EXPECT_EQ(error, "balance-is-null");

    // A fresh balance has no meta, so the error is the meta's and not "balance-is-null".
    BramblerunEventBalanceData balance;
    EXPECT_FALSE(BramblerunEventBalanceDataExt::IsValid(&balance, error));
    EXPECT_EQ(error, "meta-is-null");
    balance.Meta = BramblerunEventBalanceMeta{7, 40, 10, 30, 600, false};
    // The numbers in the names are zero-based positions in the list, not reward types: the first
    // and third rewards have amount 0.
    balance.Rewards = Array<BramblerunEventBalanceReward>{{1, 0}, {2, 5}, {3, 0}};
    EXPECT_FALSE(BramblerunEventBalanceDataExt::IsValid(&balance, error));
    EXPECT_EQ(error, "reward-0-amount-is-zero,reward-2-amount-is-zero");
    // Type 1 comes back at position 2 with amount 0, so that reward fails both checks; the
    // duplicate is named last because it is added after the loop.
    balance.Rewards = Array<BramblerunEventBalanceReward>{{1, 3}, {2, 5}, {1, 0}};
    EXPECT_FALSE(BramblerunEventBalanceDataExt::IsValid(&balance, error));
    EXPECT_EQ(error, "reward-2-amount-is-zero,rewards-have-duplicate-type");
    // Without rewards the balance is valid, and the error left by the previous call is gone.
    balance.Rewards.reset();
    EXPECT_TRUE(BramblerunEventBalanceDataExt::IsValid(&balance, error));
    EXPECT_EQ(error, "");
}

TEST_F(BramblerunValidationTest, SequenceNeedsThreeLevels) {
    std::string error;
    EXPECT_FALSE(BramblerunEventSequenceDataExt::IsValid(nullptr, error));
    EXPECT_EQ(error, "sequence-is-null");
    BramblerunEventSequenceData sequence;
    EXPECT_FALSE(BramblerunEventSequenceDataExt::IsValid(&sequence, error));
    EXPECT_EQ(error, "sequence-levels-are-null");
    sequence.Levels.emplace();
    EXPECT_FALSE(BramblerunEventSequenceDataExt::IsValid(&sequence, error));
    EXPECT_EQ(error, "sequence-length-is-zero");
    // Two levels are not empty but still below the minimum; adding a third one is what makes the
    // sequence pass.
    sequence.Levels = Array<BramblerunEventSequenceLevel>{{"a", 1}, {"b", 1}};
    EXPECT_FALSE(BramblerunEventSequenceDataExt::IsValid(&sequence, error));
    EXPECT_EQ(error, "sequence-length-is-less-than-min");
    sequence.Levels->push_back({"c", 2});
    EXPECT_TRUE(BramblerunEventSequenceDataExt::IsValid(&sequence, error));
    EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
