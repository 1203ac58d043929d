#include "sdk/awards/core/lists/award_lists.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/awards/formats/records/date_time_extensions.h"

namespace Quillfern::Awards {
namespace {

using DataTypes::AwardState;

struct Catalog final : IAwardsCatalogLookup {
    void Add(std::uint32_t id, std::uint32_t setId, std::int16_t weight, std::string type = "liveops",
             std::map<std::string, std::string> uiParams = {}) {
        auto& meta = Metas[id];
        meta.award_id = id;
        meta.set_id = setId;
        meta.weight = weight;
        meta.type = std::move(type);
        meta.uiParams = std::move(uiParams);
    }
    const AwardsCatalogAwardMetaModel* ProvideMeta(std::uint32_t id) const override {
        const auto it = Metas.find(id);
        return it == Metas.end() ? nullptr : &it->second;
    }
    std::map<std::uint32_t, AwardsCatalogAwardMetaModel> Metas;
};

std::uint64_t At(int year, int month, int day) {
    return Extensions::DateTimeExtensions::ToUnixTime(Engine::DateTime(year, month, day, 12));
}

AwardEventModel Event(std::uint32_t id, AwardState state = AwardState::Accepted, bool watched = false,
                      std::uint64_t time = 0) {
    AwardEventModel a;
    a.SetAwardId(id);
    a.SetType(DataTypes::AwardType::Event);
    a.SetState(state);
    a.SetIsWatched(watched);
    a.SetReceivedTimestamp(time);
    return a;
}

AwardChallengeModel Cup(std::uint32_t id, AwardState state, bool watched = false) {
    AwardChallengeModel a;
    a.SetAwardId(id);
    a.SetType(DataTypes::AwardType::Challenge);
    a.SetState(state);
    a.SetIsWatched(watched);
    return a;
}

template <typename T>
std::vector<std::uint32_t> Ids(const std::vector<T*>& awards) {
    std::vector<std::uint32_t> ids;
    for (const auto* a : awards) ids.push_back(a->AwardId());
    return ids;
}

class AwardListsTest : public ::testing::Test {
protected:
    AwardListsTest() {
        Data.ChallengeModels.emplace();
        Data.EventModels.emplace();
    }
    AwardLists Lists(bool badges = true) { return AwardLists(Data, Books, badges); }

    AwardsDataModel Data;
    Catalog Books;
};

TEST_F(AwardListsTest, DisplayListKeepsTheBestOfEachSetInFirstSeenOrderThenTheSetLessOnes) {
    struct Case {
        const char* what;
        std::vector<std::uint32_t> stored;
        std::vector<std::uint32_t> listed;
    } cases[] = {
        // Catalog below: set 1 = {1 (5), 2 (7), 3 (7)}, set 2 = {4 (1)}, no set = {5, 6}, 9 unknown.
        {"the heavier of a set wins", {1, 2}, {2}},
        {"equal weights keep the one stored first", {3, 2}, {3}},
        {"sets in first-seen order, then set-less in list order", {6, 4, 1, 5, 2}, {4, 2, 6, 5}},
        {"an award the catalog does not know is not listed", {9, 5}, {5}},
        {"nothing stored", {}, {}},
    };
    Books.Add(1, 1, 5);
    Books.Add(2, 1, 7);
    Books.Add(3, 1, 7);
    Books.Add(4, 2, 1);
    Books.Add(5, 0, 100);
    Books.Add(6, 0, -3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Data.EventModels->clear();
        for (auto id : c.stored) Data.EventModels->push_back(Event(id));
        EXPECT_EQ(Ids(Lists().GetEventsAwards()), c.listed);
        const auto tab = Lists().GetAwards(AwardsTabType::Events);
        ASSERT_TRUE(tab);
        EXPECT_EQ(Ids(*tab), c.listed);
    }
    EXPECT_FALSE(Lists().GetAwards(AwardsTabType::None));
}

TEST_F(AwardListsTest, UnwatchedCountsCoverListedAcceptedAwardsAndFollowTheBadgeSwitch) {
    Books.Add(1, 0, 0);
    Books.Add(2, 0, 0);
    Books.Add(3, 0, 0);
    Books.Add(10, 0, 0, "dc");
    Books.Add(11, 0, 0, "dc");
    Data.EventModels->push_back(Event(1));
    Data.EventModels->push_back(Event(2, AwardState::Accepted, true));
    Data.EventModels->push_back(Event(3));
    Data.EventModels->push_back(Event(4));  // unknown to the catalog
    Data.ChallengeModels->push_back(Cup(10, AwardState::Locked));
    Data.ChallengeModels->push_back(Cup(11, AwardState::Accepted));
    EXPECT_EQ(Lists().GetUnwatchedCountByTab(AwardsTabType::Events), 2);
    EXPECT_EQ(Lists().GetUnwatchedCountByTab(AwardsTabType::Challenges), 1) << "a Locked cup is never unwatched";
    EXPECT_EQ(Lists().GetUnwatchedCountByTab(AwardsTabType::None), 0);
    EXPECT_EQ(Lists().GetTotalUnwatched(), 3);
    EXPECT_EQ(Lists(false).GetTotalUnwatched(), 0);
    EXPECT_EQ(Lists(false).GetUnwatchedCountByTab(AwardsTabType::Events), 0);

    EXPECT_TRUE(Lists().SetTabWatched(AwardsTabType::Events));
    EXPECT_EQ(Lists().GetUnwatchedCountByTab(AwardsTabType::Events), 0);
    EXPECT_FALSE(Data.EventModels->at(3).IsWatched()) << "an unlisted award stays as it is";
    EXPECT_FALSE(Lists().SetTabWatched(AwardsTabType::Events)) << "nothing left to mark";
    EXPECT_EQ(Lists().GetTotalUnwatched(), 1);
}

TEST_F(AwardListsTest, TabsFollowTheStoredOptions) {
    struct Case {
        std::int32_t options;
        std::vector<AwardsTabType> tabs;
    } cases[] = {
        {0, {}},
        {1, {AwardsTabType::Challenges}},
        {2, {AwardsTabType::Events}},
        {3, {AwardsTabType::Challenges, AwardsTabType::Events}},
    };
    Books.Add(1, 0, 0);
    Data.EventModels->push_back(Event(1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        Data.OptionsField = c.options;
        EXPECT_EQ(Lists().GetAllTabs(), c.tabs);
        std::vector<AwardsTabType> tabs;
        const auto counts = Lists().GetAllTabsWithCount(&tabs);
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_EQ(counts.size(), c.tabs.size());
        if (counts.count(AwardsTabType::Events)) {
            EXPECT_EQ(counts.at(AwardsTabType::Events), 1);
        }
    }
}

TEST_F(AwardListsTest, EventSectionsRunFromTheNewestYearEachNewestFirst) {
    for (std::uint32_t id : {1, 2, 3, 4}) Books.Add(id, 0, 0);
    Data.EventModels->push_back(Event(1, AwardState::Accepted, false, At(2023, 12, 31)));
    Data.EventModels->push_back(Event(2, AwardState::Accepted, false, At(2024, 1, 1)));
    Data.EventModels->push_back(Event(3, AwardState::Accepted, false, At(2024, 6, 1)));
    Data.EventModels->push_back(Event(4, AwardState::Hidden, false, At(2024, 7, 1)));
    const auto years = Lists().GetCollectedEventAwardsByYears();
    std::vector<int> order;
    for (const auto& [year, awards] : years) order.push_back(year);
    EXPECT_EQ(order, (std::vector<int>{2024, 2023}));
    EXPECT_EQ(Ids(years.at(2024)), (std::vector<std::uint32_t>{3, 2}));
    EXPECT_EQ(Ids(years.at(2023)), (std::vector<std::uint32_t>{1}));
}

TEST_F(AwardListsTest, QueriesReadOnlyWhatTheCatalogKnows) {
    Books.Add(10, 0, 0, "dc", {{"dc_month", "07"}, {"dc_year", "2024"}});
    Books.Add(11, 0, 0, "dc", {{"dc_month", "July"}});
    Books.Add(1, 0, 0, "tournaments");
    Books.Add(2, 0, 0, "liveops");
    struct Case {
        std::uint32_t id;
        int month, year;
    } cases[] = {{10, 7, 2024}, {11, -1, -1}, {99, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Lists().GetMonthParam(c.id), c.month);
        EXPECT_EQ(Lists().GetYearParam(c.id), c.year);
    }

    EXPECT_FALSE(Lists().HasCollectedDailyChallengesAwards());
    Data.ChallengeModels->push_back(Cup(12, AwardState::Accepted));  // unknown
    EXPECT_FALSE(Lists().HasCollectedDailyChallengesAwards());
    Data.ChallengeModels->push_back(Cup(10, AwardState::Locked));
    EXPECT_TRUE(Lists().HasCollectedDailyChallengesAwards()) << "a Locked cup counts";

    Data.EventModels->push_back(Event(1, AwardState::Hidden));
    EXPECT_FALSE(Lists().HasCollectedEventAwards());
    Data.EventModels->push_back(Event(2));
    Data.EventModels->push_back(Event(1));
    EXPECT_TRUE(Lists().HasCollectedEventAwards());
    EXPECT_EQ(Lists().GetAwardsCountByType("tournaments"), 1);
    EXPECT_EQ(Lists().GetAwardsCountByType("liveops"), 1);
    EXPECT_EQ(Lists().GetAwardsCountByType("dc"), 0) << "a Locked cup is not collected";
    Data.ChallengeModels->back().SetState(AwardState::Accepted);
    EXPECT_EQ(Lists().GetAwardsCountByType("dc"), 1);
    EXPECT_EQ(Lists().GetAwardsCountByType("DC"), 0);
}

}  // namespace
}  // namespace Quillfern::Awards
