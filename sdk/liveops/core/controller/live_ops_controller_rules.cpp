/*
 * Turns a failed download into a retry hint and an optional error report, and does the small
 * arithmetic for level positions, the UI-finish window and the start-event state. Each function
 * works from its arguments and keeps no state. Event id -1 stands for the event list rather than
 * one event, which changes what is reported. IsUiTimeFinished adds the window itself, so callers
 * pass it the plain finish time, not a result of GetUiFinishTime.
 */
#include "sdk/liveops/core/controller/live_ops_controller_rules.h"

#include <cmath>

#include "sdk/liveops/resources/resource_manager/live_ops_download_records.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"

namespace LiveOps {

namespace Core = Quillfern::Core;

FallbackClassification ClassifyDownloadFailure(const Core::IFallbackData* fallback, int eventId) {
    FallbackClassification result;
    if (fallback == nullptr) return result;
    if (const auto* exception = dynamic_cast<const Core::ExceptionFallbackData*>(fallback)) {
        // An exception is reported only for the event list (id -1) and only when one is held; for
        // a single event the result stays empty.
        if (eventId == -1 && exception->Exception)
            result.Report = DownloadErrorReport{FailReason::config_error, -1, exception->ExceptionMessage(), 0};
    } else if (dynamic_cast<const Core::NetworkFallbackData*>(fallback)) {
        result.IsFixable = true;
    } else if (const auto* storage = dynamic_cast<const Core::StorageFallbackData*>(fallback)) {
        result.IsFixable = true;
        // Integer division drops the remainder, so one byte short of 5 MB is reported as "4".
        result.Report = DownloadErrorReport{FailReason::disk_space, eventId,
                                            std::to_string(storage->RequiredStorageSpace / 1048576), 0};
    } else if (const auto* server = dynamic_cast<const Core::ServerFallbackData*>(fallback)) {
        result.Report = DownloadErrorReport{eventId == -1 ? FailReason::config_error : FailReason::server, eventId,
                                            std::to_string(server->ServerCode) + " " + server->Message,
                                            static_cast<float>(server->Time1s)};
    } else if (const auto* package = dynamic_cast<const PackageFallbackData*>(fallback)) {
        // Only a server failure inside the package is reported, with the package's own time and
        // not the inner one. A network failure inside gives neither a report nor IsFixable.
        if (const auto* inner = dynamic_cast<const Core::ServerFallbackData*>(package->InternalFallBackData.get()))
            result.Report =
                DownloadErrorReport{FailReason::server, eventId,
                                    package->Id + " " + std::to_string(inner->ServerCode) + " " + inner->Message,
                                    static_cast<float>(package->Time1s)};
    }
    return result;
}

std::string AnalyticsLevelId(const std::string& levelId, int stage) {
    return stage == -1 ? levelId : levelId + "_" + std::to_string(stage);
}

std::pair<int, int> MapLevelLocation(int levelNumber) {
    return {1, levelNumber};
}

std::pair<int, int> PostcardLevelLocation(int index, int levelsInStage) {
    // Nearest integer, ties to even, as the square root's rounding.
    const int side = static_cast<int>(std::nearbyint(std::sqrt(static_cast<double>(levelsInStage))));
    // With no levels the side is 0, and the check avoids dividing by it. With 10 levels the side
    // is 3, so index 9 gets row 3 and lands at column 1, row 4, below the square.
    const int row = side == 0 ? 0 : index / side;
    return {index - row * side + 1, row + 1};
}

std::string LocationText(std::pair<int, int> location) {
    return std::to_string(location.first) + "," + std::to_string(location.second);
}

Engine::DateTime GetUiFinishTime(const Engine::DateTime& finishTime) {
    return finishTime.AddSeconds(UiFinishSeconds);
}

Engine::DateTime GetUiFinishTime(std::int64_t startTimeLong, std::int64_t finishTimeLong, int durationSeconds) {
    if (finishTimeLong != 0) return GetUiFinishTime(LiveOpsTimeManager::FromLiveopsLong(finishTimeLong));
    return LiveOpsTimeManager::FromLiveopsLong(startTimeLong).AddSeconds(durationSeconds + UiFinishSeconds);
}

bool IsUiTimeFinished(const Engine::DateTime& finishTime, const Engine::DateTime& now) {
    // The comparison is strict: at exactly the finish time plus the window the event still counts
    // as visible.
    return GetUiFinishTime(finishTime).Ticks() < now.Ticks();
}

bool ShouldRaiseStartEventState(LiveOpsEventState stored, LiveOpsEventState state) {
    // Both checks compare the enum values as numbers, so reordering LiveOpsEventState changes this
    // rule.
    return static_cast<int>(stored) <= static_cast<int>(LiveOpsEventState::Started) &&
           static_cast<int>(stored) < static_cast<int>(state);
}

}  // namespace LiveOps
