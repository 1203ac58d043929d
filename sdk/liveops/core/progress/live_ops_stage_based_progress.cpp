/*
 * Merges and queries the level list of a staged event, and converts the list and the level
 * sequence to and from JSON. All levels sit in one vector whose order decides which level is the
 * first incomplete or the last complete one; a stage is just a number on each level. The list
 * itself is optional, so the methods check for it before they use it. Merge works in place and
 * relies on the first-incomplete lookup to open the next level. Pointers handed out by the lookups
 * lead into the vector and hold until it is resized or replaced.
 */
#include "sdk/liveops/core/progress/live_ops_stage_based_progress.h"

#include <algorithm>

#include "sdk/liveops/core/progress/progress_json.h"

namespace LiveOps {

using ProgressJson::Read;

namespace {
bool IsComplete(const LiveOpsLevel& level) {
    return level.State == LiveOpsLevelState::Complete;
}
}  // namespace

bool LiveOpsStageBasedProgress::Merge(const LiveOpsStageBasedProgress* other) {
    // An absent local list stays absent, even when the other copy has levels.
    if (other == nullptr || !Levels || !other->Levels) return false;
    bool changed = false;
    for (auto& level : *Levels) {
        const auto& theirs = *other->Levels;
        const auto it = std::find_if(theirs.begin(), theirs.end(),
                                     [&level](const LiveOpsLevel& l) { return l.LevelId == level.LevelId; });
        if (it == theirs.end()) continue;
        // Relies on the numeric order of LiveOpsLevelState: reordering its values would change
        // which copy wins.
        if (it->State > level.State) {
            level.State = it->State;
            // Set before the progress check below, so a Complete level taken over with 0.9 ends at
            // 1.0 and 0.9 is then not greater.
            if (IsComplete(level)) level.Progress = 1.0f;
            changed = true;
        }
        // Progress is compared apart from the state, so a level may keep its own state and still
        // take the other copy's progress.
        if (it->Progress > level.Progress) {
            level.Progress = it->Progress;
            changed = true;
        }
    }
    if (changed) {
        // A level completed by the merge may be followed by one that is still Locked locally.
        // Complete, Unlocked, Locked merged with a copy whose second level is Complete makes the
        // third level the first incomplete one, and it is opened. Later levels keep their state.
        if (auto* first = GetFirstIncompleteLevel(); first != nullptr && first->State == LiveOpsLevelState::Locked) {
            first->State = LiveOpsLevelState::Unlocked;
        }
    }
    return changed;
}

int LiveOpsStageBasedProgress::GetStagesCount() const {
    if (!Levels) return 0;
    // Stages count from 0, and gaps are counted too: levels in stages 0, 0 and 2 give 3.
    int largest = 0;
    for (const auto& level : *Levels) largest = std::max(largest, level.Stage);
    return largest + 1;
}

int LiveOpsStageBasedProgress::GetIncompleteCount() const {
    // -1 marks an absent list; 0 means an empty list or one with all levels Complete.
    if (!Levels) return -1;
    return static_cast<int>(
        std::count_if(Levels->begin(), Levels->end(), [](const auto& l) { return !IsComplete(l); }));
}

// A stage that has no levels gives 0, the same as a finished stage.
int LiveOpsStageBasedProgress::GetIncompleteCount(int stage) const {
    if (!Levels) return -1;
    return static_cast<int>(std::count_if(Levels->begin(), Levels->end(),
                                          [stage](const auto& l) { return l.Stage == stage && !IsComplete(l); }));
}

LiveOpsLevel* LiveOpsStageBasedProgress::GetLevel(const std::string& levelId) {
    if (!Levels) return nullptr;
    const auto it =
        std::find_if(Levels->begin(), Levels->end(), [&levelId](const auto& l) { return l.LevelId == levelId; });
    return it == Levels->end() ? nullptr : &*it;
}

LiveOpsLevel* LiveOpsStageBasedProgress::GetFirstIncompleteLevel() {
    if (!Levels) return nullptr;
    const auto it = std::find_if(Levels->begin(), Levels->end(), [](const auto& l) { return !IsComplete(l); });
    return it == Levels->end() ? nullptr : &*it;
}

LiveOpsLevel* LiveOpsStageBasedProgress::GetLastCompleteLevel() {
    if (!Levels) return nullptr;
    // Searches from the back, so gaps do not matter: Complete, Unlocked, Complete gives the third
    // level.
    const auto it = std::find_if(Levels->rbegin(), Levels->rend(), [](const auto& l) { return IsComplete(l); });
    return it == Levels->rend() ? nullptr : &*it;
}

std::vector<int> LiveOpsStageBasedProgress::GetLevelsWithAward() const {
    std::vector<int> levels;
    if (!Rewards) return levels;
    for (const auto& reward : *Rewards) {
        if (reward.type == "award") levels.push_back(reward.level);
    }
    return levels;
}

// A stage without levels gives an empty vector, not nullopt.
std::optional<std::vector<LiveOpsLevel*>> LiveOpsStageBasedProgress::GetLevels(int stage) {
    if (!Levels) return std::nullopt;
    std::vector<LiveOpsLevel*> levels;
    for (auto& level : *Levels) {
        if (level.Stage == stage) levels.push_back(&level);
    }
    return levels;
}

void LiveOpsStageBasedProgress::ResetProgressForIncompleteLevels() {
    if (!Levels) return;
    for (auto& level : *Levels) level.Progress = IsComplete(level) ? 1.0f : 0.0f;
}

void to_json(nlohmann::json& j, const LiveOpsSequenceLevel& v) {
    // nlohmann::json turns a list of pairs that start with a string into an object. The keys must
    // match those in from_json.
    j = {{"S", v.S}, {"D", v.D}, {"Id", v.Id}, {"B", v.B}};
}
void from_json(const nlohmann::json& j, LiveOpsSequenceLevel& v) {
    const auto& o = ProgressJson::Object(j);
    Read(o, "S", v.S);
    Read(o, "D", v.D);
    Read(o, "Id", v.Id);
    Read(o, "B", v.B);
}

void to_json(nlohmann::json& j, const LiveOpsSequenceReward& v) {
    j = {{"type", v.type}, {"level", v.level}, {"value", v.value}};
}
void from_json(const nlohmann::json& j, LiveOpsSequenceReward& v) {
    const auto& o = ProgressJson::Object(j);
    Read(o, "type", v.type);
    Read(o, "level", v.level);
    Read(o, "value", v.value);
}

void to_json(nlohmann::json& j, const LiveOpsSequence& v) {
    j = {{"Levels", v.Levels}, {"Rewards", v.Rewards}};
}
void from_json(const nlohmann::json& j, LiveOpsSequence& v) {
    const auto& o = ProgressJson::Object(j);
    Read(o, "Levels", v.Levels);
    Read(o, "Rewards", v.Rewards);
}

void to_json(nlohmann::json& j, const LiveOpsLevel& v) {
    j = {{"Stage", v.Stage},       {"Difficulty", v.Difficulty}, {"LevelNum", v.LevelNum},         {"State", v.State},
         {"Progress", v.Progress}, {"LevelId", v.LevelId},       {"ProgressData", v.ProgressData}, {"BgId", v.BgId}};
}
void from_json(const nlohmann::json& j, LiveOpsLevel& v) {
    const auto& o = ProgressJson::Object(j);
    Read(o, "Stage", v.Stage);
    Read(o, "Difficulty", v.Difficulty);
    Read(o, "LevelNum", v.LevelNum);
    Read(o, "State", v.State);
    Read(o, "Progress", v.Progress);
    Read(o, "LevelId", v.LevelId);
    Read(o, "ProgressData", v.ProgressData);
    Read(o, "BgId", v.BgId);
}

// The map and postcard types are cast to this base for JSON, so a field added to one of them would
// not be written here.
void to_json(nlohmann::json& j, const LiveOpsStageBasedProgress& v) {
    j = {{"Version", v.Version}, {"Levels", v.Levels}, {"Rewards", v.Rewards}};
}
void from_json(const nlohmann::json& j, LiveOpsStageBasedProgress& v) {
    const auto& o = ProgressJson::Object(j);
    Read(o, "Version", v.Version);
    Read(o, "Levels", v.Levels);
    Read(o, "Rewards", v.Rewards);
}

}  // namespace LiveOps
