#pragma once
// LiveOpsCommonProgress: what the whole live-ops module remembers for this
// install (install date, module versions, current event, finished events
// and tutorials, old-user mark, start event's state). Stored whole as JSON
// under "LiveOps.CommonProgress". Times ending in Long are yyyyMMddHHmmss
// numbers in device local time.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/liveops/core/config_data/live_ops_config.h"
#include "sdk/liveops/core/host/live_ops_enums.h"

namespace LiveOps {

struct LiveOpsFinishedEvent {
    int Id = 0;
    std::int64_t FinishedTimeLong = 0;
    LiveOpsEventState State = LiveOpsEventState::Idle;
};

struct LiveOpsCommonProgress {
    // Only ever moves earlier.
    std::int64_t InstallDateLong = 0;
    // When the module version last changed (the install time on a new record).
    std::int64_t UpdateModuleDateLong = 0;
    // The app version when the record was created; never updated.
    std::string AppVersion;
    // The module version that last wrote the record.
    std::string ModuleVersion;
    // The module version that created the record.
    std::string InstallModuleVersion;
    int CurrentEventId = -1;
    // In finishing order.
    std::vector<LiveOpsFinishedEvent> FinishedEvents;
    std::vector<LiveOpsEventType> FinishedTutorials;
    bool IsOldUser = false;
    LiveOpsEventState StartEventState = LiveOpsEventState::Idle;

    LiveOpsCommonProgress() = default;
    LiveOpsCommonProgress(std::string appVersion, const std::string& moduleVersion, std::int64_t installDateLong)
        : InstallDateLong(installDateLong),
          UpdateModuleDateLong(installDateLong),
          AppVersion(std::move(appVersion)),
          ModuleVersion(moduleVersion),
          InstallModuleVersion(moduleVersion) {}

    // True when the event is in the finished list; `finished` is its first
    // entry, or null.
    bool IsEventFinished(int id, const LiveOpsFinishedEvent*& finished) const;
};

void to_json(nlohmann::json& j, const LiveOpsFinishedEvent& v);
void from_json(const nlohmann::json& j, LiveOpsFinishedEvent& v);
void to_json(nlohmann::json& j, const LiveOpsCommonProgress& v);
void from_json(const nlohmann::json& j, LiveOpsCommonProgress& v);

}  // namespace LiveOps
