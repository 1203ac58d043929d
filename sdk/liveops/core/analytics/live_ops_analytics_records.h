#pragma once
// Internal to the live-ops analytics: the builder of a record that starts
// with the common parameters.

#include <string>

#include "sdk/liveops/core/settings/live_ops_constants.h"
#include "sdk/native/analytics/quill_fern_analytics.h"

namespace LiveOps::AnalyticsRecords {

inline constexpr const char* CallerName = "LiveOpsAnalytics";

inline Quillfern::Native::QuillFernAnalytics& EventRecord(const char* name, const std::string& analyticsId, int uid) {
    return Quillfern::Native::QuillFernAnalytics::Create(name)
        .AddParam("id", analyticsId)
        .AddParam("uid", uid)
        .AddParam("module_ver", std::string(LiveOpsConstants::Version));
}

}  // namespace LiveOps::AnalyticsRecords
