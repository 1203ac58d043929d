#pragma once
// The controller's small rules on plain values: which download failures
// count as tries and what they report, where a level sits for analytics,
// the analytics level id, the UI-finish window and the start-event state.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/date_time.h"
#include "sdk/core/fallback_data.h"
#include "sdk/liveops/core/analytics/live_ops_analytics_types.h"
#include "sdk/liveops/core/host/live_ops_enums.h"

namespace LiveOps {

// An ended event stays visible this long after its finish time.
inline constexpr int UiFinishSeconds = 172800;

// The download-error report of a failure, when it gets one.
struct DownloadErrorReport {
    FailReason Reason = FailReason::server;
    int EventId = -1;
    std::string Message;
    float Time1s = 0;
};

struct FallbackClassification {
    // True for failures that may pass by themselves (network, storage): a
    // retry of those does not count as a try.
    bool IsFixable = false;
    std::optional<DownloadErrorReport> Report;
};

FallbackClassification ClassifyDownloadFailure(const Quillfern::Core::IFallbackData* fallback, int eventId);

// The level id itself for stage -1, else "{id}_{stage}".
std::string AnalyticsLevelId(const std::string& levelId, int stage);

// (1, level number) on a map; on a postcard the cell of index i in a
// near-square grid of n levels; (0, 0) when unknown.
std::pair<int, int> MapLevelLocation(int levelNumber);
std::pair<int, int> PostcardLevelLocation(int index, int levelsInStage);
std::string LocationText(std::pair<int, int> location);

Engine::DateTime GetUiFinishTime(const Engine::DateTime& finishTime);
// The finish time when set (non-zero), else the start plus the duration;
// plus the window.
Engine::DateTime GetUiFinishTime(std::int64_t startTimeLong, std::int64_t finishTimeLong, int durationSeconds);
bool IsUiTimeFinished(const Engine::DateTime& finishTime, const Engine::DateTime& now);

// The stored start-event state only rises, and stays once past Started.
bool ShouldRaiseStartEventState(LiveOpsEventState stored, LiveOpsEventState state);

}  // namespace LiveOps
