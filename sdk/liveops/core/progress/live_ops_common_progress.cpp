/*
 * Converts the module-wide record and its finished-event entries to and from JSON, and searches
 * that list by event id. Writing emits each field under a fixed key, and reading fetches the same
 * keys one by one, so a key renamed on one side alone would silently lose its stored value.
 */
#include "sdk/liveops/core/progress/live_ops_common_progress.h"

#include <algorithm>

#include "sdk/liveops/core/progress/progress_json.h"

namespace LiveOps {

using ProgressJson::Read;

bool LiveOpsCommonProgress::IsEventFinished(int id, const LiveOpsFinishedEvent*& finished) const {
    const auto it =
        std::find_if(FinishedEvents.begin(), FinishedEvents.end(), [id](const auto& e) { return e.Id == id; });
    // The pointer refers to the element inside FinishedEvents, so it dangles once the vector
    // reallocates or that entry is removed; use it before changing the list.
    finished = it == FinishedEvents.end() ? nullptr : &*it;
    return finished != nullptr;
}

void to_json(nlohmann::json& j, const LiveOpsFinishedEvent& v) {
    j = {{"Id", v.Id}, {"FinishedTimeLong", v.FinishedTimeLong}, {"State", v.State}};
}
void from_json(const nlohmann::json& j, LiveOpsFinishedEvent& v) {
    const auto& o = ProgressJson::Object(j);
    Read(o, "Id", v.Id);
    Read(o, "FinishedTimeLong", v.FinishedTimeLong);
    Read(o, "State", v.State);
}

void to_json(nlohmann::json& j, const LiveOpsCommonProgress& v) {
    j = {{"InstallDateLong", v.InstallDateLong},
         {"UpdateModuleDateLong", v.UpdateModuleDateLong},
         {"AppVersion", v.AppVersion},
         {"ModuleVersion", v.ModuleVersion},
         {"InstallModuleVersion", v.InstallModuleVersion},
         {"CurrentEventId", v.CurrentEventId},
         {"FinishedEvents", v.FinishedEvents},
         {"FinishedTutorials", v.FinishedTutorials},
         {"IsOldUser", v.IsOldUser},
         {"StartEventState", v.StartEventState}};
}
void from_json(const nlohmann::json& j, LiveOpsCommonProgress& v) {
    const auto& o = ProgressJson::Object(j);
    Read(o, "InstallDateLong", v.InstallDateLong);
    Read(o, "UpdateModuleDateLong", v.UpdateModuleDateLong);
    Read(o, "AppVersion", v.AppVersion);
    Read(o, "ModuleVersion", v.ModuleVersion);
    Read(o, "InstallModuleVersion", v.InstallModuleVersion);
    // If the key is absent the field keeps what it had, which is -1 on a new record.
    Read(o, "CurrentEventId", v.CurrentEventId);
    // Each element goes through the LiveOpsFinishedEvent conversion above.
    Read(o, "FinishedEvents", v.FinishedEvents);
    Read(o, "FinishedTutorials", v.FinishedTutorials);
    Read(o, "IsOldUser", v.IsOldUser);
    Read(o, "StartEventState", v.StartEventState);
}

}  // namespace LiveOps
