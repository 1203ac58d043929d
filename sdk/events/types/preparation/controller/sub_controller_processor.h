#pragma once
// SubControllerProcessor: the preparation type's events-states provider. It
// keeps the type's common data (data version check at initialization, the
// cached events and their last states), turns each configuration's events
// into live PreparationEvent instances, mirrors their states into the cache,
// removes what the configuration no longer holds and, after an upgrade from
// an incompatible data version, the stale downloads. A live event that
// leaves the configuration becomes DisappearedFromConfig (a Finished one
// Disappeared); a Disappeared event never comes back. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/core/subscription.h"
#include "sdk/events/core/event/i_event_type_providers.h"
#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/types/preparation/data/events_data_controller.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/event/processor_timers.h"
#include "sdk/persistence/storage/local_storage.h"

namespace Quillfern::Event::Preparation {

class SubControllerProcessor final : public Events::Core::IEventTypeProviderEventsStates {
public:
    SubControllerProcessor(LocalData::LocalStorage& storage, IPreparationEventHost& host)
        : _storage(storage), _host(host) {}
    ~SubControllerProcessor() override;
    SubControllerProcessor(const SubControllerProcessor&) = delete;
    SubControllerProcessor& operator=(const SubControllerProcessor&) = delete;

    // Opens the common data, runs the version check and follows the app's
    // session states and the player's variant changes (either may be null).
    void Initialize(Native::IQuillAppController* appController);
    [[nodiscard]] bool NeedClearResources() const { return _needClearResources; }
    void SetEvents(const std::optional<std::vector<Events::Core::MasterConfigEvent>>& events);
    // Ids of the cached events stored as Active, in cache order.
    [[nodiscard]] std::vector<std::uint32_t> GetCachedEvents() const {
        return GetCachedEventsIds(PreparationEventState::Active);
    }
    [[nodiscard]] std::vector<std::uint32_t> GetCachedEventsIds(PreparationEventState state) const;
    [[nodiscard]] const std::optional<std::vector<Events::Core::MasterConfigEvent>>& LastEvents() const {
        return _lastEvents;
    }
    // The live events, in creation order.
    [[nodiscard]] const std::vector<std::shared_ptr<PreparationEvent>>& Events() const { return _events; }
    [[nodiscard]] PreparationEvent* GetEvent(std::uint32_t eventId) const;
    [[nodiscard]] SubControllerProcessorFinish& FinishController() { return _finish; }
    [[nodiscard]] SubControllerProcessorAutoFinish& AutoFinishController() { return _autoFinish; }

    void OnSessionStateChanged(Native::QuillSessionState state);
    void OnActiveVariantChanged();

    Events::Core::EventInfoDelegate& EventLaunched() override { return _launched; }
    Events::Core::EventInfoDelegate& EventFinished() override { return _finished; }
    Events::Core::EventInfoDelegate& EventLevelsValidated() override { return _levelsValidated; }
    bool IsLevelsValidated(std::uint32_t eventId) override;
    std::optional<std::vector<Events::Core::EventPlayInfo>> GetEventsInfos() override;
    std::uint32_t GetFinishedEventsCount(Events::Core::EventFinishFilter filter) override;

private:
    using ConfigEvents = std::vector<Events::Core::MasterConfigEvent>;
    void RemoveVanishedCachedEvents(const ConfigEvents& kept);
    void ClearResourcesOfCachedEvents();
    // Every package of the cached event leaves the registry; its packages
    // record is deleted, or only emptied (balance kept).
    void RemoveCachedEventPackages(std::uint32_t eventId, bool deleteRecord);
    void UpdateCache(const ConfigEvents& kept);
    void CreateOrUpdateEvents(const ConfigEvents& kept);
    void RemoveVanishedEvents(const std::optional<ConfigEvents>& kept);
    void OnEventStateChanged(PreparationEvent& event, PreparationEventState state);
    void Retire(PreparationEvent& event);

    LocalData::LocalStorage& _storage;
    IPreparationEventHost& _host;
    std::shared_ptr<EventsDataController> _commonData;
    SubControllerProcessorFinish _finish;
    SubControllerProcessorAutoFinish _autoFinish;
    std::vector<std::shared_ptr<PreparationEvent>> _events;
    // Events that left the live list during a call of their own; they go
    // at the next configuration or with the processor.
    std::vector<std::shared_ptr<PreparationEvent>> _retired;
    std::map<const PreparationEvent*, std::vector<Quillfern::Core::Subscription>> _eventSubscriptions;
    bool _isFirstSetEvents = true;
    bool _needClearResources = false;
    std::optional<ConfigEvents> _lastEvents;
    Events::Core::EventInfoDelegate _launched, _finished, _levelsValidated;
    Quillfern::Core::Subscription _sessionSubscription, _variantSubscription;
};

}  // namespace Quillfern::Event::Preparation
