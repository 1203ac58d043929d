#pragma once
// SubControllerProcessor: the preparation type's events-states provider and
// the keeper of its common data. At initialization it checks the stored data
// version (files older than the compatible minimum need their stored
// resources cleared) and answers the cached events the device holds.
// Configured events reach it through SetEvents; the per-event instances
// that run them are built on top of this.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/events/core/event/i_event_type_providers.h"
#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/types/preparation/data/events_data_controller.h"
#include "sdk/persistence/storage/local_storage.h"

namespace Quillfern::Event::Preparation {

class SubControllerProcessor final : public Events::Core::IEventTypeProviderEventsStates {
public:
    explicit SubControllerProcessor(LocalData::LocalStorage& storage) : _storage(storage) {}

    // Opens the common data and runs the version check.
    void Initialize(Native::IQuillAppController* appController);
    [[nodiscard]] bool NeedClearResources() const { return _needClearResources; }

    void SetEvents(const std::optional<std::vector<Events::Core::MasterConfigEvent>>& events);
    // Ids of the cached events stored as Active, in cache order.
    [[nodiscard]] std::vector<std::uint32_t> GetCachedEvents() const;
    [[nodiscard]] const std::optional<std::vector<Events::Core::MasterConfigEvent>>& LastEvents() const {
        return _lastEvents;
    }

    Events::Core::EventInfoDelegate& EventLaunched() override { return _launched; }
    Events::Core::EventInfoDelegate& EventFinished() override { return _finished; }
    Events::Core::EventInfoDelegate& EventLevelsValidated() override { return _levelsValidated; }
    bool IsLevelsValidated(std::uint32_t /*eventId*/) override { return false; }
    std::optional<std::vector<Events::Core::EventPlayInfo>> GetEventsInfos() override { return std::nullopt; }

private:
    LocalData::LocalStorage& _storage;
    std::shared_ptr<EventsDataController> _commonData;
    bool _needClearResources = false;
    std::optional<std::vector<Events::Core::MasterConfigEvent>> _lastEvents;
    Events::Core::EventInfoDelegate _launched, _finished, _levelsValidated;
};

}  // namespace Quillfern::Event::Preparation
