/*
 * Routes level progress by the stored balance index: 0 uses the record's own fields, and another
 * index goes through GetVariantProgress to an entry of the progress map. For the base balance, a
 * stored index of -1 makes the index getters derive one from the saved level id and save the
 * result. The setters end in Save, which validates the record before writing it.
 */
#include "sdk/events/types/preparation/data/event_data_controller.h"

namespace Quillfern::Event::Preparation {

void EventDataController::ValidateData(EventPersistantData& data) {
    // Texts are never absent in memory; only the map can be.
    if (!data.progress) {
        data.progress.emplace();
    }
}

EventVariantProgressPersistantData& EventDataController::GetVariantProgress() {
    auto& progress = Data().progress;
    if (!progress) {
        progress.emplace();
    }
    const std::uint32_t index = Data().balanceIndex;
    auto found = progress->find(index);
    if (found == progress->end()) {
        found = progress->emplace(index, EventVariantProgressPersistantData{}).first;
        // Only a newly made entry is saved: the first use of balance index 2 writes the file, the
        // second just finds the entry.
        Save();
    }
    return found->second;
}

std::string EventDataController::CurrentLevelId() {
    return Data().balanceIndex != 0 ? GetVariantProgress().currentLevelId : Data().currentLevelId;
}

float EventDataController::CurrentLevelProgress() {
    return Data().balanceIndex != 0 ? GetVariantProgress().currentLevelProgress : Data().currentLevelProgress;
}

int EventDataController::GetCurrentLevelIndex(const SegmentBalance* segmentBalance) {
    if (Data().balanceIndex != 0) {
        return GetVariantProgress().currentLevelIndex;
    }
    // With an empty id and a first level "a", this stores index 0, id "a" and progress 0. With a
    // saved id, the id and progress are kept and only the index is looked up.
    if (Data().currentLevelIndex == -1) {
        const bool noLevels = segmentBalance == nullptr || !segmentBalance->balance || segmentBalance->balance->empty();
        if (noLevels) {
            SetCurrentLevel(0, "", 0.0F);
        } else if (Data().currentLevelId.empty()) {
            SetCurrentLevel(0, segmentBalance->balance->front().levelId, 0.0F);
        } else {
            const std::string id = Data().currentLevelId;
            SetCurrentLevel(segmentBalance->GetLevelIndexById(id), id, Data().currentLevelProgress);
        }
    }
    return Data().currentLevelIndex;
}

void EventDataController::SetCurrentLevel(int index, const std::string& id, float progress) {
    if (Data().balanceIndex == 0) {
        Data().currentLevelIndex = index;
        Data().currentLevelId = id;
        Data().currentLevelProgress = progress;
    } else {
        auto& variant = GetVariantProgress();
        variant.currentLevelIndex = index;
        variant.currentLevelId = id;
        variant.currentLevelProgress = progress;
    }
    Save();
}

int EventDataController::GetLastAwardedLevelIndex(const SegmentBalance* segmentBalance) {
    if (Data().balanceIndex != 0) {
        return GetVariantProgress().lastAwardedLevelIndex;
    }
    // Without a balance there is nothing to search, and without an id nothing to look for, so in
    // those cases a stored -1 is returned as it stands.
    if (segmentBalance != nullptr && Data().lastAwardedLevelIndex == -1 && !Data().lastAwardedLevelId.empty()) {
        Data().lastAwardedLevelIndex = segmentBalance->GetLevelIndexById(Data().lastAwardedLevelId);
        Save();
    }
    return Data().lastAwardedLevelIndex;
}

void EventDataController::SetLastAwardedLevel(int index, const std::string& id) {
    if (Data().balanceIndex == 0) {
        Data().lastAwardedLevelIndex = index;
        Data().lastAwardedLevelId = id;
    } else {
        // A variant entry gets only the index, because GetLastAwardedLevelIndex returns a
        // variant's index directly and needs no id for it.
        GetVariantProgress().lastAwardedLevelIndex = index;
    }
    Save();
}

}  // namespace Quillfern::Event::Preparation
