/*
 * Keeps one event's progress: two lists of keyed values, the rules for combining two copies of the
 * record, and its JSON form. The public setters and getters for both lists go through the shared
 * helpers Set and Get, which differ only in the list they are given. A caller can ask
 * IsNeedToMerge first, as Merge does not check it. Merge then raises or fills fields in place and
 * reports whether anything moved, and the JSON functions read and write the result under matching
 * keys.
 */
#include "sdk/liveops/core/progress/live_ops_event_progress.h"

#include <algorithm>

#include "sdk/core/exceptions.h"
#include "sdk/liveops/core/progress/progress_json.h"

namespace LiveOps {

using ProgressJson::Read;

namespace {

void RequireKey(const std::string& key) {
    if (key.empty()) throw Quillfern::Core::ArgumentException("Value cannot be empty. (Parameter 'key')");
}

// The pointer goes into the vector and is invalid after the next push_back that reallocates.
LiveOpsProgressKeyValue* Find(std::vector<LiveOpsProgressKeyValue>& values, const std::string& key) {
    const auto it = std::find_if(values.begin(), values.end(), [&key](const auto& v) { return v.Key == key; });
    return it == values.end() ? nullptr : &*it;
}

bool Set(std::vector<LiveOpsProgressKeyValue>& values, const std::string& key,
         const std::optional<std::string>& value) {
    RequireKey(key);
    if (auto* found = Find(values, key)) {
        // Two absent values compare equal, while an absent value differs from an empty string.
        // Setting a bare flag twice therefore returns true and then false, and giving it "3"
        // returns true again.
        if (found->Value == value) return false;
        found->Value = value;
        return true;
    }
    // Reached only when no entry has the key, so Set never adds a duplicate, and entries stay in
    // the order they were first set.
    values.push_back({key, value});
    return true;
}

// Takes a pointer so that a list which does not exist reads like an empty one. The key is checked
// first, so an empty key throws even then.
bool Get(const std::vector<LiveOpsProgressKeyValue>* values, const std::string& key,
         std::optional<std::string>& value) {
    RequireKey(key);
    // Cleared before the search so a miss cannot leave the caller's earlier value behind. An empty
    // result alone is ambiguous: the return value tells a bare flag (true) from a missing key
    // (false).
    value.reset();
    if (values == nullptr) return false;
    const auto it = std::find_if(values->begin(), values->end(), [&key](const auto& v) { return v.Key == key; });
    if (it == values->end()) return false;
    value = it->Value;
    return true;
}

}  // namespace

bool LiveOpsEventProgress::SetCustomValue(const std::string& key, const std::optional<std::string>& value) {
    return Set(CustomValues, key, value);
}

// Unlike the getter, this does not throw on an empty key.
bool LiveOpsEventProgress::IsCustomValue(const std::string& key) const {
    return std::any_of(CustomValues.begin(), CustomValues.end(), [&key](const auto& v) { return v.Key == key; });
}

bool LiveOpsEventProgress::GetCustomValue(const std::string& key, std::optional<std::string>& value) const {
    return Get(&CustomValues, key, value);
}

bool LiveOpsEventProgress::SetNonSyncableCustomValue(const std::string& key, const std::optional<std::string>& value) {
    // The list can be absent after reading JSON that holds null for it, and dereferencing an empty
    // optional would be undefined.
    if (!NotSyncableCustomValues) NotSyncableCustomValues.emplace();
    return Set(*NotSyncableCustomValues, key, value);
}

bool LiveOpsEventProgress::GetNonSyncableCustomValue(const std::string& key, std::optional<std::string>& value) const {
    return Get(NotSyncableCustomValues ? &*NotSyncableCustomValues : nullptr, key, value);
}

bool LiveOpsEventProgress::IsNeedToMerge(const LiveOpsEventProgress* other) const {
    // The comparison uses the enum's order, so a state placed before Started passes whatever the
    // segments are. Once Started or later, segment 0 against 1 gives false and 1 against 1 gives
    // true.
    return other != nullptr && (State < LiveOpsEventState::Started || Segment == other->Segment);
}

// Each step leaves the field no longer behind the other copy, so merging the same copy twice
// returns false the second time. The state step depends on the order of LiveOpsEventState, so
// reordering that enum changes which copy wins.
bool LiveOpsEventProgress::Merge(const LiveOpsEventProgress* other) {
    if (other == nullptr) return false;
    bool changed = false;
    if (other->State > State) {
        State = other->State;
        changed = true;
    }
    // The segment has no larger or smaller: the other copy's number wins even when it is lower.
    if (other->Segment != Segment) {
        Segment = other->Segment;
        changed = true;
    }
    for (const auto& value : other->CustomValues) {
        // A key present on both sides keeps the local value, so a local "0" stays "0" against the
        // other's "1".
        if (!IsCustomValue(value.Key)) {
            CustomValues.push_back(value);
            changed = true;
        }
    }
    // The yyyyMMddHHmmss form sorts by time when compared as a number, and an unset 0 loses to any
    // real time.
    if (other->StartTimeLong > StartTimeLong) {
        StartTimeLong = other->StartTimeLong;
        changed = true;
    }
    if (other->EventStage > EventStage) {
        EventStage = other->EventStage;
        // Rewards travel with the stage and are replaced whole, even by an absent list. On an
        // equal stage the local rewards stay.
        NotVisitedRewards = other->NotVisitedRewards;
        changed = true;
    }
    if (other->FinishTimeLong > FinishTimeLong) {
        FinishTimeLong = other->FinishTimeLong;
        changed = true;
    }
    // Compares lengths, not contents: one local step against two different ones ends with just
    // those two, not three.
    if (other->CompletedOnBoardingSteps.size() > CompletedOnBoardingSteps.size()) {
        CompletedOnBoardingSteps = other->CompletedOnBoardingSteps;
        changed = true;
    }
    return changed;
}

LiveOpsEventProgress LiveOpsEventProgress::GetStartProgress(const LiveOpsEventConfig& config) {
    LiveOpsEventProgress progress;
    // The id becomes decimal text, so 77 gives "77"; fields not set here keep their member
    // defaults.
    progress.EventId = std::to_string(config.id);
    progress.State = LiveOpsEventState::Idle;
    return progress;
}

void to_json(nlohmann::json& j, const LiveOpsProgressKeyValue& v) {
    // nlohmann::json makes an object from a brace list whose elements are all pairs starting with
    // a string, which is what gives the keys here.
    j = {{"Key", v.Key}, {"Value", v.Value}};
}
void from_json(const nlohmann::json& j, LiveOpsProgressKeyValue& v) {
    const auto& o = ProgressJson::Object(j);
    Read(o, "Key", v.Key);
    Read(o, "Value", v.Value);
}

void to_json(nlohmann::json& j, const LiveOpsRewardItem_v3& v) {
    j = {{"Id", v.Id}, {"Type", v.Type}, {"Data", v.Data}};
}
void from_json(const nlohmann::json& j, LiveOpsRewardItem_v3& v) {
    const auto& o = ProgressJson::Object(j);
    Read(o, "Id", v.Id);
    Read(o, "Type", v.Type);
    Read(o, "Data", v.Data);
}

// Lets the Current field below convert as a nested object; the library finds these functions by
// argument-dependent lookup, so they belong in the type's namespace.
void to_json(nlohmann::json& j, const LiveopsEventConditionsMeta& v) {
    j = {{"start_date", v.start_date},
         {"days_since_install", v.days_since_install},
         {"max_days_after_install", v.max_days_after_install},
         {"sessions_since_install", v.sessions_since_install},
         {"max_sessions_after_install", v.max_sessions_after_install},
         {"levels_need", v.levels_need},
         {"after_completing_tutorial", v.after_completing_tutorial}};
}
void from_json(const nlohmann::json& j, LiveopsEventConditionsMeta& v) {
    const auto& o = ProgressJson::Object(j);
    Read(o, "start_date", v.start_date);
    Read(o, "days_since_install", v.days_since_install);
    Read(o, "max_days_after_install", v.max_days_after_install);
    Read(o, "sessions_since_install", v.sessions_since_install);
    Read(o, "max_sessions_after_install", v.max_sessions_after_install);
    Read(o, "levels_need", v.levels_need);
    Read(o, "after_completing_tutorial", v.after_completing_tutorial);
}

void to_json(nlohmann::json& j, const LiveOpsEventProgress& v) {
    j = {{"EventId", v.EventId},
         {"State", v.State},
         {"Current", v.Current},
         {"EventStage", v.EventStage},
         {"StartTimeLong", v.StartTimeLong},
         {"FinishTimeLong", v.FinishTimeLong},
         {"ActualFinishTimeLong", v.ActualFinishTimeLong},
         {"CustomValues", v.CustomValues},
         {"NotSyncableCustomValues", v.NotSyncableCustomValues},
         {"NotVisitedRewards", v.NotVisitedRewards},
         {"CompletedOnBoardingSteps", v.CompletedOnBoardingSteps},
         {"Segment", v.Segment}};
}
void from_json(const nlohmann::json& j, LiveOpsEventProgress& v) {
    const auto& o = ProgressJson::Object(j);
    Read(o, "EventId", v.EventId);
    Read(o, "State", v.State);
    Read(o, "Current", v.Current);
    Read(o, "EventStage", v.EventStage);
    Read(o, "StartTimeLong", v.StartTimeLong);
    Read(o, "FinishTimeLong", v.FinishTimeLong);
    Read(o, "ActualFinishTimeLong", v.ActualFinishTimeLong);
    Read(o, "CustomValues", v.CustomValues);
    // A missing key keeps the empty list a new record starts with, while an explicit null leaves
    // the optional empty.
    Read(o, "NotSyncableCustomValues", v.NotSyncableCustomValues);
    Read(o, "NotVisitedRewards", v.NotVisitedRewards);
    Read(o, "CompletedOnBoardingSteps", v.CompletedOnBoardingSteps);
    Read(o, "Segment", v.Segment);
}

}  // namespace LiveOps
