#include "sdk/events/types/preparation/controller/sub_controller_processor.h"

#include "sdk/events/types/preparation/data/preparation_data_paths.h"
#include "sdk/events/types/preparation/data/versions.h"

namespace Quillfern::Event::Preparation {

void SubControllerProcessor::Initialize(Native::IQuillAppController* appController) {
    PreparationDataSession::SetAppController(appController);
    _commonData = EventsDataController::GetOrCreateController(_storage);
    _needClearResources = Versions::CheckAndUpdate(*_commonData);
}

void SubControllerProcessor::SetEvents(const std::optional<std::vector<Events::Core::MasterConfigEvent>>& events) {
    _lastEvents = events;
}

std::vector<std::uint32_t> SubControllerProcessor::GetCachedEvents() const {
    std::vector<std::uint32_t> ids;
    if (!_commonData) {
        return ids;
    }
    if (const auto& cached = _commonData->CachedEvents()) {
        for (const auto& entry : *cached) {
            if (entry.state == PreparationEventState::Active) {
                ids.push_back(entry.eventId);
            }
        }
    }
    return ids;
}

}  // namespace Quillfern::Event::Preparation
