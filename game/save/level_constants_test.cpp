/*
 * Checks the Spider deal constants: suit counts by level number, suit counts of saved cards, and
 * the deal totals under the A/B groups; it also checks a few data keys built at run time. The A/B
 * decision is static and outlives a test, so the MoreDeals fixture resets it before and after each
 * of its tests. Its fake groups object is shared with the code under test, which lets a test
 * change a group after binding it.
 */
#include "game/save/level_constants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/rules/model/card.h"
#include "game/save/ab_groups.h"
#include "game/save/data_keys.h"

namespace Harrowdeck::Core::Data {
namespace {

TEST(SpiderLevelsConstants, LevelNumbersFollowTheSixRunsOfThePackage) {
    struct Case {
        std::int32_t level;
        SuitsMode suits;
        const char* text;
    };
    // The cases take the last number of a run and the first of the next, such as 6000 and 6001,
    // where a wrong comparison would show. The outer ones, -3, 0 and 999999, show that numbers
    // outside the package are still answered.
    const Case cases[] = {{-3, SuitsMode::Suits1, "1_suits"},    {0, SuitsMode::Suits1, "1_suits"},
                          {6000, SuitsMode::Suits1, "1_suits"},  {6001, SuitsMode::Suits2, "2_suits"},
                          {7822, SuitsMode::Suits2, "2_suits"},  {7823, SuitsMode::Suits4, "4_suits"},
                          {8603, SuitsMode::Suits4, "4_suits"},  {8604, SuitsMode::Suits1, "1_suits"},
                          {16603, SuitsMode::Suits1, "1_suits"}, {16604, SuitsMode::Suits2, "2_suits"},
                          {17103, SuitsMode::Suits2, "2_suits"}, {17104, SuitsMode::Suits4, "4_suits"},
                          {999999, SuitsMode::Suits4, "4_suits"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(SpiderLevelsConstants::GetSuits(c.level), c.suits);
        EXPECT_EQ(SpiderLevelsConstants::GetSuitsString(c.level), c.text);
    }
}

// Saved forms of face-up cards on pile 3, so the suit bits sit among others.
std::vector<std::int32_t> Saved(std::initializer_list<CardSuit> suits) {
    std::vector<std::int32_t> out;
    int place = 0;
    for (CardSuit suit : suits) {
        Card card(suit, CardRank::R7);
        card.SetParentId(3);
        // Gives the cards places 0, 1, 2 and so on, so two cards of the same suit still differ in
        // place.
        card.SetPlace(place++);
        card.SetOpened(true);
        out.push_back(card.GetSerializedData());
    }
    return out;
}

TEST(SpiderLevelsConstants, SuitsOfASavedDealCountDistinctSuits) {
    using S = CardSuit;
    struct Case {
        const char* name;
        std::vector<std::int32_t> cards;
        SuitsMode suits;
    };
    // "two" repeats a suit to show that distinct suits are counted, not cards. "four" meets its
    // last suit on the last card, and "three" falls back to Suits1.
    const Case cases[] = {
        {"none", {}, SuitsMode::Suits1},
        {"one", Saved({S::Spades, S::Spades}), SuitsMode::Suits1},
        {"two", Saved({S::Spades, S::Hearts, S::Spades}), SuitsMode::Suits2},
        {"three", Saved({S::Spades, S::Hearts, S::Clubs}), SuitsMode::Suits1},
        {"four", Saved({S::Diamonds, S::Clubs, S::Hearts, S::Spades}), SuitsMode::Suits4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpiderLevelsConstants::GetSuitsModeFromSerializedCards(c.cards), c.suits);
    }
}

// Starts with every group "out"; the public fields let a test switch a group at any time.
class FakeAbGroups final : public IHarrowdeckAbGroups {
public:
    ab_newloop NewLoop = ab_newloop::ab_newloop_out;
    ab_deals_new DealsNew = ab_deals_new::ab_deals_new_out;
    ab_deals_old DealsOld = ab_deals_old::ab_deals_old_out;
    [[nodiscard]] ab_newloop NewLoopGroup() const override { return NewLoop; }
    [[nodiscard]] ab_deals_new DealsNewGroup() const override { return DealsNew; }
    [[nodiscard]] ab_deals_old DealsOldGroup() const override { return DealsOld; }
};

struct MoreDeals : ::testing::Test {
    std::shared_ptr<FakeAbGroups> groups = std::make_shared<FakeAbGroups>();
    MoreDeals() { SpiderLevelsConstants::ResetForTests(); }
    // Without this the last decision and the fake groups would stay in the static state for
    // whichever test runs next.
    ~MoreDeals() override { SpiderLevelsConstants::ResetForTests(); }
    void Bind() { SpiderLevelsConstants::UseAbGroups(groups); }
};

TEST_F(MoreDeals, EitherDealsGroupOnUsesEveryDealOfThePackage) {
    struct Case {
        ab_deals_new dealsNew;
        ab_deals_old dealsOld;
        bool more;
    };
    const Case cases[] = {{ab_deals_new::ab_deals_new_out, ab_deals_old::ab_deals_old_out, false},
                          {ab_deals_new::ab_deals_new_off, ab_deals_old::ab_deals_old_off, false},
                          {ab_deals_new::ab_deals_new_on, ab_deals_old::ab_deals_old_off, true},
                          {ab_deals_new::ab_deals_new_out, ab_deals_old::ab_deals_old_on, true}};
    for (const auto& c : cases) {
        // Packs both groups into one number for the failure message: numeric values 1 and 2 would
        // read 12.
        SCOPED_TRACE(static_cast<int>(c.dealsNew) * 10 + static_cast<int>(c.dealsOld));
        // Without a reset in each round the first case's false would hold for all the others. It
        // also forgets the groups, so Bind has to come after it.
        SpiderLevelsConstants::ResetForTests();
        Bind();
        // Set after Bind but before the first question; the groups are read only when IsMoreDeals
        // decides, so the new values count.
        groups->DealsNew = c.dealsNew;
        groups->DealsOld = c.dealsOld;
        EXPECT_EQ(SpiderLevelsConstants::IsMoreDeals(), c.more);
        EXPECT_EQ(SpiderLevelsConstants::NumOf1SuitsLevelsUsed(), c.more ? 14000 : 6000);
        EXPECT_EQ(SpiderLevelsConstants::NumOf2SuitsLevelsUsed(), c.more ? 2322 : 1822);
        EXPECT_EQ(SpiderLevelsConstants::NumOf4SuitsLevelsUsed(), c.more ? 1281 : 781);
        EXPECT_EQ(SpiderLevelsConstants::NumOfLevels(), c.more ? 17603 : 8603);
    }
}

TEST_F(MoreDeals, TheFirstAnswerHoldsForTheRunAndNoGroupsYetIsAskedAgain) {
    // This false is not kept, which is why the same question can turn true once groups are bound.
    EXPECT_FALSE(SpiderLevelsConstants::IsMoreDeals());  // no groups given yet
    groups->DealsNew = ab_deals_new::ab_deals_new_on;
    Bind();
    EXPECT_TRUE(SpiderLevelsConstants::IsMoreDeals());
    // The group is now off, yet the answer stays true because the decision is no longer read from
    // the groups.
    groups->DealsNew = ab_deals_new::ab_deals_new_off;
    EXPECT_TRUE(SpiderLevelsConstants::IsMoreDeals());
}

TEST(DataKeys, KeysMadeAtRunTime) {
    EXPECT_EQ(DataKeys::GetBoosterTutorialKey(BoosterTutorialType::FaceUp), "booster_tutorial_completed_FaceUp");
    EXPECT_EQ(DataKeys::GetBoosterTutorialKey(BoosterTutorialType::Joker), "booster_tutorial_completed_Joker");
    EXPECT_EQ(DataKeys::GetScreenOpeningsNumberKey("shop"), "shop_openings_number");
    EXPECT_EQ(DataKeys::DcfirstdatemigratedFor("4.1.0"), "4.1.0_dcFirstDateMigrated");
    // Fixed by the first call of the process.
    const std::string first = DataKeys::Dcfirstdatemigrated("4.1.0");
    EXPECT_EQ(DataKeys::Dcfirstdatemigrated("9.9.9"), first);
}

}  // namespace
}  // namespace Harrowdeck::Core::Data
