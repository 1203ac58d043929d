#include "sdk/events/types/preparation/balance/event_balance.h"

#include <gtest/gtest.h>

namespace Quillfern::Event::Preparation {
namespace {

LevelBalance Level(std::string id, std::vector<std::string> hide = {}, std::vector<std::string> show = {},
                   std::vector<std::string> finalHide = {}) {
    LevelBalance level;
    level.levelId = std::move(id);
    level.hideItemIds.assign(hide.begin(), hide.end());
    level.showItemIds.assign(show.begin(), show.end());
    level.finalHideItemIds.assign(finalHide.begin(), finalHide.end());
    return level;
}

SegmentBalance Segment(std::vector<LevelBalance> levels) {
    SegmentBalance segment;
    segment.balance.emplace();
    segment.balance->assign(levels.begin(), levels.end());
    return segment;
}

TEST(PreparationBalance, RewardGroupsEndAtLevelsWithItems) {
    std::vector<LevelBalance> levels;
    for (int i = 0; i < 8; ++i) {
        levels.push_back(i == 2 || i == 5 ? Level("l" + std::to_string(i), {"x"}) : Level("l" + std::to_string(i)));
    }
    SegmentBalance segment = Segment(levels);
    segment.Prepare();
    ASSERT_TRUE(segment.IsPrepared);
    ASSERT_EQ(segment.RewardsInfo.size(), 2u);
    EXPECT_EQ(segment.RewardsInfo[0].LevelIndexFrom, 0);
    EXPECT_EQ(segment.RewardsInfo[0].LevelIndexTo, 2);
    EXPECT_EQ(segment.RewardsInfo[1].Index, 1);
    EXPECT_EQ(segment.RewardsInfo[1].LevelIndexFrom, 3);
    EXPECT_EQ(segment.RewardsInfo[1].LevelIndexTo, 5);
    EXPECT_EQ(segment.RewardsInfo[1].Balance.levelId, "l5");

    struct Case {
        int level;
        int group;
        bool isLast;
    };
    for (const Case c : {Case{0, 0, false}, Case{2, 0, false}, Case{3, 1, true}, Case{4, 1, true}, Case{7, 1, true}}) {
        SCOPED_TRACE(c.level);
        const auto found = segment.GetRewardInfoByLevelIndex(c.level);
        ASSERT_NE(found.Info, nullptr);
        EXPECT_EQ(found.Info->Index, c.group);
        EXPECT_EQ(found.IsLast, c.isLast);
    }
}

TEST(PreparationBalance, SegmentWithoutLevelsStaysUnprepared) {
    SegmentBalance segment;
    segment.Prepare();
    EXPECT_FALSE(segment.IsPrepared);
    const auto found = segment.GetRewardInfoByLevelIndex(0);
    EXPECT_EQ(found.Info, nullptr);
    EXPECT_FALSE(found.IsLast);
}

TEST(PreparationBalance, StartItemsAreTheStartListPlusItemsHiddenBeforeBeingShown) {
    SegmentBalance segment = Segment({Level("a", {"b"}, {"c"}), Level("b", {"c"}), Level("c", {"d"}, {}, {"d"})});
    segment.startItemIds.emplace();
    segment.startItemIds->push_back("a");
    segment.Prepare();
    // d is hidden twice without being shown in between: listed twice.
    EXPECT_EQ(segment.StartItemIds, (std::vector<std::string>{"a", "b", "d", "d"}));
}

TEST(PreparationBalance, LevelIndexById) {
    const SegmentBalance segment = Segment({Level("a", {"x"}), Level("b", {"x"}), Level("b", {"x"})});
    EXPECT_EQ(segment.GetLevelIndexById("b"), 1);
    EXPECT_EQ(segment.GetLevelIndexById("z"), -1);
    EXPECT_EQ(segment.GetLevelIndexById(""), -1);
    EXPECT_EQ(SegmentBalance{}.GetLevelIndexById("a"), -1);
}

TEST(PreparationBalance, ValidationCollectsEveryProblemInOrder) {
    struct Case {
        const char* name;
        SegmentBalance segment;
        bool anyLevel;
        const char* error;
    };
    SegmentBalance startItems = Segment({Level("a", {"x"})});
    startItems.startItemIds.emplace();
    startItems.startItemIds->push_back("");
    const Case cases[] = {
        {"absent levels", SegmentBalance{}, false, "balances_null"},
        {"empty levels", Segment({}), false, "balances_empty"},
        {"last level only final-hides", Segment({Level("a", {"x"}), Level("b", {"x"}), Level("c", {}, {}, {"y"})}),
         false, "balance_2_last_level_no_items"},
        {"same ids", Segment({Level("a"), Level("b"), Level("c"), Level("a", {"x"})}), false,
         "balance_same_level_id_0_3"},
        {"same ids in any-level mode", Segment({Level("a"), Level("b"), Level("c"), Level("a", {"x"})}), true, ""},
        {"empty ids", Segment({Level("", {""}, {"s", ""}, {""})}), false,
         "balance_0_level_id_null,hide_item_0_id_null,show_item_1_id_null,final_hide_item_0_id_null"},
        {"empty start item", startItems, false, "start_item_id_0_empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error = "stale";
        EXPECT_EQ(c.segment.IsDataValid(c.anyLevel, error), std::string(c.error).empty());
        EXPECT_EQ(error, c.error);
    }
}

TEST(PreparationBalance, EventBalanceReportsModesFirstThenSegments) {
    EventBalance balance;
    balance.levelsMode = 2;
    balance.finishEventMode = 3;
    balance.segmentsBalance.emplace();
    balance.segmentsBalance->push_back(Segment({Level("a", {"x"})}));
    balance.segmentsBalance->push_back(SegmentBalance{});
    std::string error;
    EXPECT_FALSE(balance.IsDataValid(error));
    EXPECT_EQ(error, "wrong_levels_mode,wrong_finish_event_mode,segment_1_balances_null");

    EventBalance anyLevel;
    anyLevel.levelsMode = 1;
    anyLevel.segmentsBalance.emplace();
    anyLevel.segmentsBalance->push_back(Segment({Level("", {"x"})}));
    EXPECT_TRUE(anyLevel.IsDataValid(error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(anyLevel.LevelsMode(), LevelsMode::AnyLevel);
}

TEST(PreparationBalance, ItemIdsMustNameFieldItemsOrLights) {
    const SegmentBalance segment = Segment({Level("a", {"tree", "lamp"}), Level("b", {}, {"ghost", ""}, {"tree"})});
    const std::vector<ItemSetting> items{{"tree"}};
    const std::vector<ItemSetting> lights{{"lamp"}};
    std::string error;
    EXPECT_FALSE(segment.IsDataValid(items, &lights, error));
    EXPECT_EQ(error, "balance_1_show_item_0_id_invalid");
    EXPECT_FALSE(segment.IsDataValid(items, nullptr, error));
    EXPECT_EQ(error, "balance_0_hide_item_1_id_invalid,balance_1_show_item_0_id_invalid");
    EXPECT_TRUE(SegmentBalance{}.IsDataValid(items, nullptr, error));
}

TEST(PreparationBalance, ContainersRoundTripAndFacadeRefusesOtherTypes) {
    EventBalance balance;
    balance.levelsMode = 1;
    balance.segmentsBalance.emplace();
    SegmentBalance segment = Segment({Level("a", {"x"}, {"y"}, {"z"}), Level("b")});
    (*segment.balance)[1].difficulty = 7;
    (*segment.balance)[1].iconId = "icon";
    balance.segmentsBalance->push_back(segment);

    std::vector<uint8_t> bytes;
    Serializer::SerializerError error;
    ASSERT_TRUE(EventBalanceSerializer::TrySerialize(balance, bytes, error)) << error.Message;
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1] | (bytes[2] << 8), 10);  // container id
    std::optional<EventBalance> back;
    ASSERT_TRUE(EventBalanceSerializer::TryDeserialize(bytes, back, error)) << error.Message;
    EXPECT_EQ(*back, balance);

    ASSERT_TRUE(EventBalanceSerializer::TrySerialize(segment, bytes, error));
    std::optional<SegmentBalance> segmentBack;
    ASSERT_TRUE(EventBalanceSerializer::TryDeserialize(bytes, segmentBack, error));
    EXPECT_EQ(*segmentBack, segment);
    EXPECT_FALSE(segmentBack->IsPrepared);

    std::optional<EventBalance> wrong;
    EXPECT_FALSE(EventBalanceSerializer::TryDeserialize(bytes, wrong, error));
    EXPECT_EQ(error.Message, "EventBalanceGeneratedContainer. DeserializeContent. wrong marker. has: 11, wait: 10");
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
