#pragma once
// What the event screen shows, derived from the event's segment balance and
// progress: the decoration items on the field, the pictures to load before
// opening, the rewards earned since the last visit and the reward panel's
// entries. The helpers index the segment's level list by the event's
// current and last awarded level indexes (which the event keeps inside that
// list); an event without a segment balance gives empty answers.

#include <string>
#include <utility>
#include <vector>

#include "sdk/events/types/preparation/balance/event_balance.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_level_data.h"

namespace Quillfern::Event::Preparation {

class PreparationEvent;
class EventPreparationItemsSettings;

// One reward earned since the screen last showed awards.
struct EventPreparationAwardedLevelInfo {
    int LevelIndex = 0;
    int RewardIndex = 0;
    LevelBalance Balance;
    bool IsNew = false;
    bool IsLast = false;
};

struct EventPreparationScreenHelper {
    // The items on the field: the start items, then for each awarded level
    // in order its hidden items removed (first occurrence), its final-hide
    // items removed and its shown items appended. Duplicates are kept.
    static std::vector<std::string> GetOpenedItemsIds(const PreparationEvent& event);
    static std::vector<std::string> GetOpenedItemsIds(const SegmentBalance& segment, int lastAwardedLevelIndex);

    // The items whose pictures the screen needs: the opened items, then the
    // shown items of the levels after the last awarded one up to the current
    // one; lighting ids are left out.
    static std::vector<std::string> GetCurrentItemsWithSpritesIds(const PreparationEvent& event,
                                                                  const EventPreparationItemsSettings& itemsSettings);
    static std::vector<std::string> GetCurrentItemsWithSpritesIds(const SegmentBalance& segment,
                                                                  int lastAwardedLevelIndex, int currentLevelIndex,
                                                                  const EventPreparationItemsSettings& itemsSettings);

    // The rewarded levels after the last awarded one up to the current one
    // (the current one too once the event is won); the last is marked.
    static std::vector<EventPreparationAwardedLevelInfo> GetNewAwardedLevelsInfo(PreparationEvent& event);
    static std::vector<EventPreparationAwardedLevelInfo> GetNewAwardedLevelsInfo(const SegmentBalance& segment,
                                                                                 int lastAwardedLevelIndex,
                                                                                 int currentLevelIndex, bool isWin);

    // The reward panel's entries for a level and the reward index of the
    // range that holds it (0 when none does).
    static std::pair<std::vector<EventPreparationLevelData>, int> GetDataForLevelsPanel(const PreparationEvent& event,
                                                                                        int levelIndex, bool isWin,
                                                                                        bool needFullProgress);
    static std::pair<std::vector<EventPreparationLevelData>, int> GetDataForLevelsPanel(const SegmentBalance& segment,
                                                                                        int levelIndex, bool isWin,
                                                                                        bool needFullProgress);
};

}  // namespace Quillfern::Event::Preparation
