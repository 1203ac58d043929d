/*
 * Checks the helper overloads that take a segment, on small hand-built segments, so no running
 * event is needed. Level and Segment build the input, and the tests then run tables of cases
 * against it, with SCOPED_TRACE naming the case that fails. They cover the order of opened items,
 * the pictures to load, the newly earned rewards and the panel entries.
 */
#include "sdk/events/types/preparation/ui/screen/helper/event_preparation_screen_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/events/types/preparation/assets/event_preparation_items_settings.h"

namespace Quillfern::Event::Preparation {
namespace {

using Ids = std::vector<std::string>;

// Every level gets the same id, so these tests tell levels apart by index and item lists. The
// reward tests below count a level with a hidden or shown item as rewarded and one built without
// arguments as not.
LevelBalance Level(Ids hide = {}, Ids show = {}, Ids finalHide = {}) {
    LevelBalance level;
    level.levelId = "l";
    level.hideItemIds.assign(hide.begin(), hide.end());
    level.showItemIds.assign(show.begin(), show.end());
    level.finalHideItemIds.assign(finalHide.begin(), finalHide.end());
    return level;
}

SegmentBalance Segment(std::vector<LevelBalance> levels, Ids start = {}) {
    SegmentBalance segment;
    segment.balance.emplace();
    segment.balance->assign(levels.begin(), levels.end());
    // Must follow the level assignment: the call takes no arguments and can only work from the
    // levels already in the segment. The panel test reads the ranges it leaves in RewardsInfo.
    segment.PrepareRewardsInfo();
    segment.StartItemIds = std::move(start);
    return segment;
}

// Start items hidden and shown again by later levels: the first occurrence
// goes, shown ones are appended in level order.
TEST(EventPreparationScreenHelperTest, OpenedItemsFollowTheAwardedLevelsInOrder) {
    // Level 0 turns a, x, a into x, a and appends b, a. Level 1 drops b through its final-hide
    // list and appends c, giving x, a, a, c. Level 2 removes just one of the two remaining a ids
    // and appends d.
    const auto segment =
        Segment({Level({"a"}, {"b", "a"}), Level({}, {"c"}, {"b"}), Level({"a"}, {"d"})}, {"a", "x", "a"});
    struct Case {
        int lastAwarded;
        Ids want;
    } cases[] = {
        {-1, {"a", "x", "a"}},
        {0, {"x", "a", "b", "a"}},
        {1, {"x", "a", "a", "c"}},
        {2, {"x", "a", "c", "d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastAwarded);
        EXPECT_EQ(EventPreparationScreenHelper::GetOpenedItemsIds(segment, c.lastAwarded), c.want);
    }
}

TEST(EventPreparationScreenHelperTest, PicturesNeededLeaveOutLightingsAndReachTheCurrentLevel) {
    const auto segment =
        Segment({Level({}, {"tree", "glow"}), Level(), Level({}, {"star"}), Level({}, {"bell"})}, {"base", "night"});
    EventPreparationItemsSettings items;
    // Level 0 is awarded and level 2 is current, so star is wanted ahead of its award while bell
    // on level 3 is not.
    EXPECT_EQ(EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(segment, 0, 2, items),
              (Ids{"base", "night", "tree", "glow", "star"}))
        << "without lightings nothing is left out";
    // The null first entry checks that the lighting search passes over empty pointers.
    items._lighting =
        EventPreparationItemsSettings::LightingList{nullptr, std::make_shared<EventPreparationLightingSettings>(),
                                                    std::make_shared<EventPreparationLightingSettings>()};
    (*items._lighting)[1]->_id = "night";
    (*items._lighting)[2]->_id = "glow";
    EXPECT_EQ(EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(segment, 0, 2, items),
              (Ids{"base", "tree", "star"}));
    // With nothing awarded, glow arrives through the loop over upcoming levels instead of the
    // opened items, so this covers that loop's own lighting filter.
    EXPECT_EQ(EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(segment, -1, 0, items),
              (Ids{"base", "tree"}));
}

TEST(EventPreparationScreenHelperTest, NewRewardsRunFromTheLastAwardedToTheCurrentLevel) {
    // Levels 1, 3 and 4 carry rewards.
    const auto segment = Segment({Level(), Level({}, {"a"}), Level(), Level({}, {"b"}), Level({"a"})});
    // In the second case levels 2 up to but not including 3 are looked at, and level 2 has no
    // reward. In the last case the win moves the end past level 4, and the reward on level 1 makes
    // numbering start at 1.
    struct Case {
        const char* name;
        int lastAwarded, current;
        bool isWin;
        std::vector<std::pair<int, int>> want;  // (level, reward index)
    } cases[] = {
        {"nothing new", 1, 2, false, {}},
        {"current level not yet won", 1, 3, false, {}},
        {"two earned since the last visit", 0, 4, false, {{1, 0}, {3, 1}}},
        {"a won event counts its current level", 1, 4, true, {{3, 1}, {4, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto awarded =
            EventPreparationScreenHelper::GetNewAwardedLevelsInfo(segment, c.lastAwarded, c.current, c.isWin);
        // A wrong size has to end the test here, since the loop indexes the expected list by the
        // position in the result.
        ASSERT_EQ(awarded.size(), c.want.size());
        for (std::size_t i = 0; i < awarded.size(); ++i) {
            EXPECT_EQ(awarded[i].LevelIndex, c.want[i].first);
            EXPECT_EQ(awarded[i].RewardIndex, c.want[i].second);
            EXPECT_TRUE(awarded[i].IsNew);
            // Exactly the final entry may carry the mark, so a single award is both first and
            // last.
            EXPECT_EQ(awarded[i].IsLast, i + 1 == awarded.size());
            EXPECT_EQ(awarded[i].Balance, (*segment.balance)[static_cast<std::size_t>(c.want[i].first)]);
        }
    }
}

TEST(EventPreparationScreenHelperTest, RewardPanelEntriesForEachRange) {
    // Ranges 0..1, 2..4, 5..5.
    const auto segment = Segment({Level(), Level({}, {"a"}), Level(), Level(), Level({}, {"b"}), Level({}, {"c"})});
    using S = EventPreparationLevelState;
    struct Entry {
        S state;
        const char* text;
        float progress;
    };
    // Level 3 lies in 2..4, one level past its start, hence 1/3; full progress shows 3/3 for the
    // same level. Level 6 is beyond 5..5, so all ranges are completed and the returned index falls
    // back to 0, the same value the first range gives.
    struct Case {
        const char* name;
        int level;
        bool isWin, full;
        std::vector<Entry> want;
        int current;
    } cases[] = {
        {"middle of the second range",
         3,
         false,
         false,
         {{S::Completed, "", 1}, {S::Current, "1/3", 1 / 3.0f}, {S::Locked, "", 0}},
         1},
        {"full progress", 3, false, true, {{S::Completed, "", 1}, {S::Current, "3/3", 1}, {S::Locked, "", 0}}, 1},
        {"won on the last level",
         5,
         true,
         false,
         {{S::Completed, "", 1}, {S::Completed, "", 1}, {S::CompletedLast, "", 1}},
         2},
        {"first level", 0, false, false, {{S::Current, "0/2", 0}, {S::Locked, "", 0}, {S::Locked, "", 0}}, 0},
        {"past every range", 6, false, false, {{S::Completed, "", 1}, {S::Completed, "", 1}, {S::Completed, "", 1}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [entries, current] =
            EventPreparationScreenHelper::GetDataForLevelsPanel(segment, c.level, c.isWin, c.full);
        EXPECT_EQ(current, c.current);
        ASSERT_EQ(entries.size(), c.want.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(entries[i].RewardIndex, static_cast<int>(i));
            EXPECT_EQ(entries[i].State, c.want[i].state);
            EXPECT_EQ(entries[i].Text, c.want[i].text);
            EXPECT_FLOAT_EQ(entries[i].Progress, c.want[i].progress);
        }
    }
    // A lone level without a reward yields no range, so there are no entries and the index stays
    // 0.
    const auto empty = EventPreparationScreenHelper::GetDataForLevelsPanel(Segment({Level()}), 0, false, false);
    EXPECT_TRUE(empty.first.empty());
    EXPECT_EQ(empty.second, 0);
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
