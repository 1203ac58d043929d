/*
 * Connects the common events processor to the quest controller. The hooks for removal, restoring
 * and finish tests forward to the controller's CommonData, so the only events this class itself
 * stores are the retired ones. CreateEventInstance makes an instance, DropTerminated takes it out
 * of the live set, and _retired then holds it until OnBeforeSetEvents clears the list.
 */
#include "sdk/events/types/quest/controller/sub_controller_processor.h"

#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/validation/bramblerun_validation.h"

namespace Quillfern::Events::Bramblerun {

SubControllerProcessor::SubControllerProcessor(BramblerunController& controller)
    : CommonEventsProcessorBase(Constants::Common::EventTypeId), _controller(controller) {}

std::optional<Core::EventPlayInfo> SubControllerProcessor::GetEventInfo(BramblerunEvent& event) {
    if (event.GeneralState() != BramblerunGeneralState::Active || !event.IsCanShowFullUi()) {
        return std::nullopt;
    }
    return Core::EventPlayInfo{EventTypeId(), event.EventId(), event.FinishDate(), 0,
                               event.UseSequence() ? Core::EventLevelMode::Self : Core::EventLevelMode::Any};
}

void SubControllerProcessor::MarkEventsFinishedAsRemoved() {
    _controller.CommonData().SetRemovedAll();
}

void SubControllerProcessor::MarkEventsFinishedAsRemoved(const std::vector<Core::MasterConfigEvent>& presentedConfigs) {
    _controller.CommonData().SetRemoved(&presentedConfigs);
}

bool SubControllerProcessor::IsConfigValid(const Core::MasterConfigEvent& config) {
    return MasterConfigEventExt::ValidateBramblerun(&config);
}

// byRemove and fully are results: the common data gets them by reference along with the
// configuration.
bool SubControllerProcessor::IsEventFinished(const Core::MasterConfigEvent& config, bool& byRemove, bool& fully) {
    return _controller.CommonData().IsFinished(config, byRemove, fully);
}

void SubControllerProcessor::RestoreRemovedEvent(const Core::MasterConfigEvent& config) {
    _controller.CommonData().RestoreRemoved(config);
}

std::shared_ptr<BramblerunEvent> SubControllerProcessor::CreateEventInstance(const Core::MasterConfigEvent& config) {
    bool isNew = false;
    const auto& meta = _controller.CommonData().GetMetaData(config, isNew);
    auto event = std::make_shared<BramblerunEvent>(config, meta.EventId, _controller);
    // GetMetaData sets isNew when it had to make the meta. Only then is the state sent and the
    // common data saved; an event already known causes neither.
    if (isNew) {
        BramblerunAnalytics::StateNew(meta);
        _controller.CommonData().SaveCommon();
    }
    return event;
}

void SubControllerProcessor::MoveEventToFullyFinished(BramblerunEvent& event) {
    // An event without meta is left alone, as the controller needs the meta to terminate it.
    if (const auto* meta = event.MetaData()) {
        _controller.TerminateEvent(*meta);
    }
}

void SubControllerProcessor::QuillFinishEvent(BramblerunEvent& event) {
    if (const auto* meta = event.MetaData()) {
        _controller.CommonData().QuillFinishEvent(*meta);
    }
}

void SubControllerProcessor::DropTerminated(std::uint32_t eventId) {
    auto instance = GetEvent(eventId);
    // An id with no live instance does nothing, so nothing is retired for it.
    if (instance == nullptr) return;
    _retired.push_back(instance);
    MoveToFullyFinished(instance);
}

}  // namespace Quillfern::Events::Bramblerun
