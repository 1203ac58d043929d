#pragma once
// LiveOpsSubControllerEventsPrepare: turns a loaded event list into
// selectable events, starts their downloads and start-condition checks,
// finishes those whose time is over or that the player may not get, and,
// while no event is current, hands the best ready one to the controller.
// Main thread only.

#include <memory>
#include <vector>

#include "sdk/liveops/core/backend/live_ops_sub_controller_base.h"
#include "sdk/liveops/core/event/live_ops_event.h"
#include "sdk/liveops/core/progress/live_ops_sub_controller_common_progress.h"
#include "sdk/liveops/core/selection/i_live_ops_events_controller.h"

namespace LiveOps {

class LiveOpsSubControllerEventsPrepare : public LiveOpsSubControllerBase {
public:
    static constexpr int OldUserSeconds = 1209600;
    static constexpr int FinishScreenSeconds = 172800;

    using LiveOpsSubControllerBase::LiveOpsSubControllerBase;

    void Initialize(std::shared_ptr<ILiveOpsEventsController> controller,
                    std::shared_ptr<const LiveOpsEventInitializationData> eventData,
                    std::shared_ptr<LiveOpsSubControllerCommonProgress> commonProgress);

    // A changed (or first) event list rebuilds the selectable events and queues their packages
    // with the resource manager; an unchanged one resumes the downloads for the new session.
    // Then, while no event is current, the event saved as current in an earlier run comes back
    // at once, or the best ready one is chosen.
    void WorkWithConfig(const LiveOpsConfig& config, bool isChanged);
    void TryToSelectEvent();
    [[nodiscard]] std::shared_ptr<LiveOpsEvent> GetSelectableById(int eventId) const;
    void RemoveSelectableById(int eventId);
    void SelectCachedEvent();
    // The configs whose packages must be downloaded; useCached when the
    // event saved as current in an earlier run came back. The current event
    // comes first (its config updated from a valid entry), else the stored
    // current event (unfinished, in time, no conditions), then every other
    // valid, unfinished entry in time and, for a start event, launchable, each
    // with its conditions' checkers. An invalid entry sends
    // "liveops_validation_error" (config_error, the failing key).
    std::vector<LiveOpsEventConfig> UpdateSelectables(const LiveOpsConfig& config, bool& useCached);
    // From the last selectable to the first, ready events ranked by their highest real
    // condition (after_completing_tutorial, 60, without any); equal start-date ranks take the
    // earlier date, other ties the event later in the list. A launchable start event blocks
    // the walk until its conditions are reached.
    [[nodiscard]] std::shared_ptr<LiveOpsEvent> GetPriorityEvent();
    // False when the event's time is over for this player (it is then finished: Missed, or Lost
    // with "liveops_finish" timeout when started, and "liveops_state" finished, "hidden" or
    // "skipped"). The window is the duration (less "duration_min" for players installed under
    // OldUserSeconds ago), or the duration plus FinishScreenSeconds once started with its banner
    // seen.
    bool IsEventSelectableByTime(const LiveOpsEventConfig& config, const LiveOpsEventProgress* progress);
    // Records "StartEvent" in the progress when the start event may be launched: only for new
    // players who have finished no event other than by missing it, within
    // "max_days_after_install" and "max_sessions_after_install".
    bool IsPossibleLaunchStartEvent(const LiveOpsEventConfig* config, LiveOpsEventProgress* progress);
    // The checkers of the conditions the config sets.
    [[nodiscard]] std::vector<std::shared_ptr<ILiveOpsConditionChecker>> GetSelectionCheckers(
        const LiveopsEventConditionsMeta& conditions) const;

    [[nodiscard]] const std::vector<std::shared_ptr<LiveOpsEvent>>& Selectables() const { return _selectables; }
    [[nodiscard]] bool IsPrepared() const { return _isPrepared; }

private:
    bool TryAddCurrent(const LiveOpsConfig& config, std::vector<LiveOpsEventConfig>& downloads);
    bool TryAddCached(const LiveOpsConfig& config, int id, std::vector<LiveOpsEventConfig>& downloads);
    void TryAddNew(const LiveOpsEventConfig& entry, std::vector<LiveOpsEventConfig>& downloads);
    [[nodiscard]] static int Rank(const LiveOpsEventConfig& config);
    static bool IsValid(LiveOpsEventConfig& config);

    std::vector<std::shared_ptr<LiveOpsEvent>> _selectables;
    std::shared_ptr<ILiveOpsEventsController> _controller;
    std::shared_ptr<const LiveOpsEventInitializationData> _eventData;
    std::shared_ptr<LiveOpsSubControllerCommonProgress> _commonProgress;
    bool _isPrepared = false;
    bool _isRebuilding = false;
};

}  // namespace LiveOps
