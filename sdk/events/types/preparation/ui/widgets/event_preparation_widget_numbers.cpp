/*
 * Answers both questions by finding the reward group that holds a level index in the segment, then
 * counting inside that group. Resting looks up the current level itself, while ForWin looks up the
 * level just before it, so after a group's last win the two describe different groups. Nothing is
 * kept between calls, and both give nullopt when the lookup finds no group.
 */
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widget_numbers.h"

#include <algorithm>

#include "sdk/events/types/preparation/balance/event_balance.h"

namespace Quillfern::Event::Preparation {

namespace {

// Both ends belong to the group, hence the + 1: levels 0 to 2 make 3.
int Size(const RewardInfo& group) {
    return group.LevelIndexTo - group.LevelIndexFrom + 1;
}

}  // namespace

std::optional<EventPreparationWidgetNumbers> EventPreparationWidgetNumbers::Resting(const SegmentBalance& segment,
                                                                                    int currentLevelIndex, bool isWin,
                                                                                    bool isWidgetCompleted) {
    const auto [group, last] = segment.GetRewardInfoByLevelIndex(currentLevelIndex);
    if (group == nullptr) return std::nullopt;
    EventPreparationWidgetNumbers n;
    n.IsLastItem = last;
    n.ItemTarget = Size(*group);
    // A won event can still have its last level as the current one: in group 3-4, level 4 alone
    // would count as 1 of 2, so isWin fills the group.
    n.ItemProgress = isWin ? n.ItemTarget : std::clamp(currentLevelIndex - group->LevelIndexFrom, 0, n.ItemTarget);
    n.IsCompleted = last && n.ItemProgress == n.ItemTarget && isWidgetCompleted;
    return n;
}

std::optional<EventPreparationWidgetNumbers> EventPreparationWidgetNumbers::ForWin(const SegmentBalance& segment,
                                                                                   int currentLevelIndex, bool isWin,
                                                                                   bool isWidgetCompleted) {
    const int levels = segment.balance ? static_cast<int>(segment.balance->size()) : 0;
    // One past the level just won. For a won event of 5 levels that is 5, so the lookup uses index
    // 4.
    const int i = isWin ? levels : currentLevelIndex;
    const auto [group, last] = segment.GetRewardInfoByLevelIndex(i - 1);
    if (group == nullptr) return std::nullopt;
    EventPreparationWidgetNumbers n;
    n.ItemTarget = Size(*group);
    // The count before this win (never below none done).
    n.ItemProgress = std::clamp(i - group->LevelIndexFrom - 1, 0, n.ItemTarget - 1);
    n.IsLastItem = last;
    // Group 0-2 is closed by the win that makes i 3.
    n.IsNewAwards = i == group->LevelIndexTo + 1;
    if (!last) {
        const auto next = segment.GetRewardInfoByLevelIndex(group->LevelIndexTo + 1);
        if (next.Info != nullptr) n.NextItemTarget = Size(*next.Info);
    }
    n.IsCompleted = last && n.IsNewAwards && isWidgetCompleted;
    return n;
}

}  // namespace Quillfern::Event::Preparation
