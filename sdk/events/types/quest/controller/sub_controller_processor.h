#pragma once
// SubControllerProcessor: the framework's common events processor over
// BramblerunEvent for type 106. The quest supplies only the hooks: its
// configuration check, and the common data's lists for removal, finish
// tests, restoring and termination.

#include <memory>
#include <optional>
#include <vector>

#include "sdk/events/core/common/processor/common_events_processor_base.h"
#include "sdk/events/types/quest/controller/bramblerun_event.h"

namespace Quillfern::Events::Bramblerun {

class SubControllerProcessor final : public Core::CommonEventsProcessorBase<BramblerunEvent> {
public:
    explicit SubControllerProcessor(BramblerunController& controller);

    // Moves the event's meta from the cached to the pre-removed list (saved).
    void QuillFinishEvent(BramblerunEvent& event);
    // Drops a terminated instance from the live ones. The instance itself
    // is kept until the next configuration arrives, because its own call
    // stack (a timer, a level result) is usually still running it.
    void DropTerminated(std::uint32_t eventId);

protected:
    void OnBeforeSetEvents() override { _retired.clear(); }
    // Only for an active event that can show its screen.
    std::optional<Core::EventPlayInfo> GetEventInfo(BramblerunEvent& event) override;
    void MarkEventsFinishedAsRemoved() override;
    void MarkEventsFinishedAsRemoved(const std::vector<Core::MasterConfigEvent>& presentedConfigs) override;
    bool IsConfigValid(const Core::MasterConfigEvent& config) override;
    bool IsEventFinished(const Core::MasterConfigEvent& config, bool& byRemove, bool& fully) override;
    void RestoreRemovedEvent(const Core::MasterConfigEvent& config) override;
    // Sends the "new" state for an event met for the first time.
    std::shared_ptr<BramblerunEvent> CreateEventInstance(const Core::MasterConfigEvent& config) override;
    void MoveEventToFullyFinished(BramblerunEvent& event) override;

private:
    BramblerunController& _controller;
    std::vector<std::shared_ptr<BramblerunEvent>> _retired;
};

}  // namespace Quillfern::Events::Bramblerun
