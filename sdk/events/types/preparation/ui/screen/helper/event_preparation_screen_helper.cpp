/*
 * Replays a segment's levels up to given indexes and turns them into plain lists for the screen:
 * item ids, newly earned rewards and reward panel entries. The overloads taking an event read the
 * segment from it, answer empty when there is none, and pass on to the overloads taking a segment,
 * which work from their arguments alone. The item and award lists walk the levels in order and
 * stop at the first index outside the list. The panel entries come from the segment's prepared
 * reward ranges instead.
 */
#include "sdk/events/types/preparation/ui/screen/helper/event_preparation_screen_helper.h"

#include <fmt/format.h>
#include <algorithm>

#include "sdk/events/types/preparation/assets/event_preparation_items_settings.h"
#include "sdk/events/types/preparation/event/preparation_event.h"

namespace Quillfern::Event::Preparation {

namespace {

// The level at the index, or null outside the list.
const LevelBalance* Level(const SegmentBalance& segment, int index) {
    // Negative indexes must be refused before the cast below, where -1 would become a huge
    // unsigned index. A segment whose balance is not set answers like one with no levels.
    if (!segment.balance || index < 0 || index >= static_cast<int>(segment.balance->size())) return nullptr;
    return &(*segment.balance)[static_cast<std::size_t>(index)];
}

bool IsLighting(const EventPreparationItemsSettings& settings, const std::string& id) {
    const auto& lighting = settings.Lighting();
    // Without a lighting list no id counts as lighting; null entries in a list are passed over.
    if (!lighting) return false;
    return std::any_of(lighting->begin(), lighting->end(),
                       [&](const auto& entry) { return entry && entry->Id() == id; });
}

}  // namespace

std::vector<std::string> EventPreparationScreenHelper::GetOpenedItemsIds(const PreparationEvent& event) {
    const auto* segment = event.GetSegmentBalance();
    return segment ? GetOpenedItemsIds(*segment, event.LastAwardedLevelIndex()) : std::vector<std::string>{};
}

// With -1 as the last awarded level the loop does not run and the start items come back unchanged.
std::vector<std::string> EventPreparationScreenHelper::GetOpenedItemsIds(const SegmentBalance& segment,
                                                                         int lastAwardedLevelIndex) {
    std::vector<std::string> items = segment.StartItemIds;
    const auto remove = [&items](const std::string& id) {
        if (const auto found = std::find(items.begin(), items.end(), id); found != items.end()) items.erase(found);
    };
    for (int i = 0; i <= lastAwardedLevelIndex; ++i) {
        const auto* level = Level(segment, i);
        if (level == nullptr) break;
        // Hiding comes before showing: when a level hides and shows an id that is not on the field
        // yet, the removal finds nothing and the id is still added, whereas the other order would
        // take it straight off again. An id in both hide lists loses two occurrences.
        for (const auto& id : level->hideItemIds) remove(id);
        for (const auto& id : level->finalHideItemIds) remove(id);
        items.insert(items.end(), level->showItemIds.begin(), level->showItemIds.end());
    }
    return items;
}

std::vector<std::string> EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(
    const PreparationEvent& event, const EventPreparationItemsSettings& itemsSettings) {
    const auto* segment = event.GetSegmentBalance();
    if (segment == nullptr) return {};
    return GetCurrentItemsWithSpritesIds(*segment, event.LastAwardedLevelIndex(), event.CurrentLevelIdx(),
                                         itemsSettings);
}

std::vector<std::string> EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(
    const SegmentBalance& segment, int lastAwardedLevelIndex, int currentLevelIndex,
    const EventPreparationItemsSettings& itemsSettings) {
    std::vector<std::string> ids;
    for (auto& id : GetOpenedItemsIds(segment, lastAwardedLevelIndex)) {
        if (!IsLighting(itemsSettings, id)) ids.push_back(std::move(id));
    }
    // These levels only add ids. What they hide is not taken out, so an item about to be replaced
    // keeps its picture in the list.
    for (int i = lastAwardedLevelIndex + 1; i <= currentLevelIndex; ++i) {
        const auto* level = Level(segment, i);
        if (level == nullptr) break;
        for (const auto& id : level->showItemIds) {
            if (!IsLighting(itemsSettings, id)) ids.push_back(id);
        }
    }
    return ids;
}

std::vector<EventPreparationAwardedLevelInfo> EventPreparationScreenHelper::GetNewAwardedLevelsInfo(
    PreparationEvent& event) {
    const auto* segment = event.GetSegmentBalance();
    if (segment == nullptr) return {};
    return GetNewAwardedLevelsInfo(*segment, event.LastAwardedLevelIndex(), event.CurrentLevelIdx(),
                                   event.EventData().IsWin());
}

std::vector<EventPreparationAwardedLevelInfo> EventPreparationScreenHelper::GetNewAwardedLevelsInfo(
    const SegmentBalance& segment, int lastAwardedLevelIndex, int currentLevelIndex, bool isWin) {
    int rewardIndex = 0;
    // Counts the rewards up to the last awarded level, so numbering continues from there. With
    // rewards on levels 1, 3 and 4 and level 1 awarded last, the next reward gets index 1.
    for (int i = 0; i <= lastAwardedLevelIndex; ++i) {
        const auto* level = Level(segment, i);
        if (level == nullptr) break;
        if (level->HasReward()) ++rewardIndex;
    }
    std::vector<EventPreparationAwardedLevelInfo> awarded;
    // The end is exclusive: the current level is still being played and earns nothing until the
    // win. With current level 4 the loop stops after 3, or after 4 once won.
    const int end = currentLevelIndex + (isWin ? 1 : 0);
    for (int i = lastAwardedLevelIndex + 1; i < end; ++i) {
        const auto* level = Level(segment, i);
        if (level == nullptr) break;
        if (!level->HasReward()) continue;
        awarded.push_back({i, rewardIndex, *level, true, false});
        ++rewardIndex;
    }
    if (!awarded.empty()) awarded.back().IsLast = true;
    return awarded;
}

std::pair<std::vector<EventPreparationLevelData>, int> EventPreparationScreenHelper::GetDataForLevelsPanel(
    const PreparationEvent& event, int levelIndex, bool isWin, bool needFullProgress) {
    const auto* segment = event.GetSegmentBalance();
    if (segment == nullptr) return {{}, 0};
    return GetDataForLevelsPanel(*segment, levelIndex, isWin, needFullProgress);
}

std::pair<std::vector<EventPreparationLevelData>, int> EventPreparationScreenHelper::GetDataForLevelsPanel(
    const SegmentBalance& segment, int levelIndex, bool isWin, bool needFullProgress) {
    std::vector<EventPreparationLevelData> entries;
    int current = 0;
    for (const auto& info : segment.RewardsInfo) {
        EventPreparationLevelData data;
        data.RewardIndex = info.Index;
        // Meaningful only for the range holding the level: for level 3, range 0..1 gets 3 of 2 and
        // range 5..5 gets -2.
        data.LevelsProgress = levelIndex - info.LevelIndexFrom;
        // Both ends belong to the range, so 2..4 counts 3 levels.
        data.LevelsCount = info.LevelIndexTo - info.LevelIndexFrom + 1;
        if (info.LevelIndexTo < levelIndex) {
            data.State = EventPreparationLevelState::Completed;
            data.Progress = 1;
        } else if (levelIndex < info.LevelIndexFrom) {
            data.State = EventPreparationLevelState::Locked;
        } else {
            current = info.Index;
            // A win takes precedence over needFullProgress, and its entry gets no text.
            if (isWin) {
                data.State = EventPreparationLevelState::CompletedLast;
                data.Progress = 1;
            } else if (needFullProgress) {
                // Only the text and the bar are filled up; LevelsProgress keeps the real count.
                data.State = EventPreparationLevelState::Current;
                data.Text = fmt::format("{}/{}", data.LevelsCount, data.LevelsCount);
                data.Progress = 1;
            } else {
                data.State = EventPreparationLevelState::Current;
                data.Text = fmt::format("{}/{}", data.LevelsProgress, data.LevelsCount);
                // The casts keep the fraction, as integer division would give 0 for 1 of 3. The
                // count is at least 1 here, because the level lies inside the range.
                data.Progress = static_cast<float>(data.LevelsProgress) / static_cast<float>(data.LevelsCount);
            }
        }
        entries.push_back(std::move(data));
    }
    return {std::move(entries), current};
}

}  // namespace Quillfern::Event::Preparation
