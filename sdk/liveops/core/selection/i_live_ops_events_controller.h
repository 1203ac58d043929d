#pragma once
// ILiveOpsEventsController: what event selection needs of the live-ops
// controller, which owns the current event.

#include <memory>

#include "sdk/liveops/core/event/live_ops_event.h"

namespace LiveOps {

class ILiveOpsEventsController {
public:
    virtual ~ILiveOpsEventsController() = default;
    // The current event, or null.
    [[nodiscard]] virtual std::shared_ptr<LiveOpsEvent> GetCurrentEvent() const = 0;
    virtual void SetNewCurrentEvent(const std::shared_ptr<LiveOpsEvent>& event) = 0;
    // The event's stored progress, or null.
    [[nodiscard]] virtual std::shared_ptr<LiveOpsEventProgress> GetProgress(int eventId) = 0;
    virtual void SetEventProgress(int eventId, const LiveOpsEventProgress& progress) = 0;
    // Records the event as finished ("Finished", the common progress's list).
    virtual void SetEventFinished(int eventId, const LiveOpsEventProgress& progress, bool isStartEvent) = 0;
};

}  // namespace LiveOps
