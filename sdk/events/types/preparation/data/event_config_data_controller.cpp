/*
 * Keeps an event's configuration filled in, so that readers can follow its nested parts, and
 * removes its file on request. Config fills in an absent configuration in memory without saving
 * it, while SetConfig leaves the filling to Save, which validates before it writes.
 */
#include "sdk/events/types/preparation/data/event_config_data_controller.h"

#include <utility>

namespace Quillfern::Event::Preparation {

void EventConfigDataController::DeleteControllerAndData(LocalData::LocalStorage& storage, std::uint32_t eventId) {
    if (auto controller = Registry::Find(eventId)) {
        controller->Delete();
        Registry::Remove(eventId);
        return;
    }
    // With no registered controller, a temporary one deletes the data, so the registry gains no
    // entry for an event that is going away.
    Registry::MakeUnregistered(storage, eventId)->Delete();
}

void EventConfigDataController::ValidateData(EventConfigData& data) {
    if (!data.config) data.config.emplace();
    auto& config = *data.config;
    if (!config.Meta) config.Meta.emplace();
    // Meta has to exist before StartConditions can be reached through it.
    if (!config.Meta->StartConditions) config.Meta->StartConditions.emplace();
    if (!config.Packages) config.Packages.emplace();
    if (!config.Awards) config.Awards.emplace();
    if (!config.SpecificConfigData) config.SpecificConfigData.emplace();
}

const Events::Core::MasterConfigEvent& EventConfigDataController::Config() {
    if (!Data().config) ValidateData(Data());
    return *Data().config;
}

void EventConfigDataController::SetConfig(Events::Core::MasterConfigEvent config) {
    Data().config = std::move(config);
    Save();
}

}  // namespace Quillfern::Event::Preparation
