#pragma once
// EventConfigDataController: the last configuration received for one
// preparation event, the file named after the event id in
// "events/event_configs".

#include <cstdint>
#include <memory>

#include "sdk/events/types/preparation/data/event_preparation_lazy_data_wrapper.h"
#include "sdk/events/types/preparation/data/per_event_controllers.h"
#include "sdk/events/types/preparation/records/event_config_data.h"

namespace Quillfern::Event::Preparation {

class EventConfigDataController final : public EventPreparationLazyDataWrapper<EventConfigData> {
public:
    using Registry = PerEventControllers<EventConfigDataController>;
    static std::shared_ptr<EventConfigDataController> GetOrCreateController(LocalData::LocalStorage& storage,
                                                                            std::uint32_t eventId) {
        return Registry::GetOrCreate(storage, eventId);
    }
    // Deletes the event's configuration file and forgets its controller.
    static void DeleteControllerAndData(LocalData::LocalStorage& storage, std::uint32_t eventId);
    static std::string Directory() { return PreparationDataPaths::ConfigsDirectory(); }

    [[nodiscard]] const Events::Core::MasterConfigEvent& Config();
    // Always saves.
    void SetConfig(Events::Core::MasterConfigEvent config);

protected:
    void ValidateData(EventConfigData& data) override;
};

}  // namespace Quillfern::Event::Preparation
