#pragma once
// LiveOpsEventProgress: one event's progress for this player (state, times,
// stage, named custom values, condition progress, rewards not yet shown,
// segment), stored by the host's progress collection under the event id.
// Times ending in Long are yyyyMMddHHmmss numbers in device local time.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/liveops/core/config_data/live_ops_config.h"
#include "sdk/liveops/core/host/live_ops_enums.h"
#include "sdk/liveops/core/start_conditions/live_ops_condition.h"

namespace LiveOps {

struct LiveOpsProgressKeyValue {
    std::string Key;
    // Absent for most flags: the key's presence is the flag.
    std::optional<std::string> Value;
};

struct LiveOpsRewardItem_v3 {
    // For a Medal, the award id.
    std::uint32_t Id = 0;
    LiveOpsRewardType Type = LiveOpsRewardType::Hint;
    // The amount or value.
    int Data = 0;
};

struct LiveOpsEventProgress {
    static constexpr std::string_view ProgressKind = "LiveOpsEventProgress";

    // Custom-value keys.
    static constexpr const char* Tutorial = "Tutorial";
    static constexpr const char* Finished = "Finished";
    static constexpr const char* GeScreen = "GeScreen";
    static constexpr const char* HasDoneLevels = "HasDoneLevels";
    static constexpr const char* LastLevel = "LastLevel";
    static constexpr const char* StartEvent = "StartEvent";
    static constexpr const char* BannerShown = "BannerShowed";
    static constexpr const char* WasInitialized = "WasInitialized";
    static constexpr const char* SegmentChosen = "SegmentChosen";
    // Kept among the values that stay on this device.
    static constexpr const char* LevelPackValidation = "LP";

    std::string EventId;
    LiveOpsEventState State = LiveOpsEventState::Idle;
    // Progress toward the start conditions: levels won, session, tutorial.
    LiveopsEventConditionsMeta Current;
    int EventStage = 0;
    std::int64_t StartTimeLong = 0;
    std::int64_t FinishTimeLong = 0;
    std::int64_t ActualFinishTimeLong = 0;
    std::vector<LiveOpsProgressKeyValue> CustomValues;
    // Created on first use when absent.
    std::optional<std::vector<LiveOpsProgressKeyValue>> NotSyncableCustomValues =
        std::vector<LiveOpsProgressKeyValue>{};
    // Absent until rewards are recorded.
    std::optional<std::vector<LiveOpsRewardItem_v3>> NotVisitedRewards;
    std::vector<std::string> CompletedOnBoardingSteps;
    int Segment = 0;

    // True when something changed; an empty key throws ArgumentException
    // ("key"). An existing key gets the new value, a new one is appended.
    bool SetCustomValue(const std::string& key, const std::optional<std::string>& value);
    [[nodiscard]] bool IsCustomValue(const std::string& key) const;
    // True when the key is there, with its value (absent for a bare flag).
    bool GetCustomValue(const std::string& key, std::optional<std::string>& value) const;
    bool SetNonSyncableCustomValue(const std::string& key, const std::optional<std::string>& value);
    bool GetNonSyncableCustomValue(const std::string& key, std::optional<std::string>& value) const;

    // The other copy exists and this one is still Idle, or both serve the
    // same segment.
    [[nodiscard]] bool IsNeedToMerge(const LiveOpsEventProgress* other) const;
    // Takes the larger state, times and stage (with the other's rewards),
    // the other's segment, its custom values missing here and its longer
    // onboarding list. Current, ActualFinishTimeLong and the values kept on
    // this device are never merged. True when something changed.
    bool Merge(const LiveOpsEventProgress* other);

    // A new Idle progress for the event.
    [[nodiscard]] static LiveOpsEventProgress GetStartProgress(const LiveOpsEventConfig& config);
};

void to_json(nlohmann::json& j, const LiveOpsProgressKeyValue& v);
void from_json(const nlohmann::json& j, LiveOpsProgressKeyValue& v);
void to_json(nlohmann::json& j, const LiveOpsRewardItem_v3& v);
void from_json(const nlohmann::json& j, LiveOpsRewardItem_v3& v);
void to_json(nlohmann::json& j, const LiveopsEventConditionsMeta& v);
void from_json(const nlohmann::json& j, LiveopsEventConditionsMeta& v);
void to_json(nlohmann::json& j, const LiveOpsEventProgress& v);
void from_json(const nlohmann::json& j, LiveOpsEventProgress& v);

}  // namespace LiveOps
