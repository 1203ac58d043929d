#pragma once
// CommonEventsProcessorBase<T>: keeps the live instances of one event type
// and applies every new list of configuration events of that type to them.
// An event type derives it over its instance class T and supplies the hooks
// that decide whether a configuration is valid, whether its event has
// finished (and how), how a removed event is restored, how an instance is
// built and how a fully finished one is recorded; the type's own store keeps
// that bookkeeping. The processor is also the type's events-states provider.
//
//   class QuestProcessor final : public CommonEventsProcessorBase<QuestEvent> { ... hooks ... };
//   void QuestType::SetEvents(const auto& events) { _processor.SetEvents(events); }
//
// What one configuration does, by the hooks' answers:
//   not valid                          -> WorkWithInvalidConfig only
//   not finished                       -> update the live instance, or create one
//   finished, byRemove                 -> RestoreRemovedEvent, then update or create
//   finished, not byRemove, fully      -> skipped: a fully finished event never comes back
//   finished, neither                  -> update or create (it stays live until fully finished)
//
// An instance is in the map and the list from its creation until
// MoveToFullyFinished; the map holds one instance per event id. Main thread
// only; the notices are raised synchronously.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "sdk/events/core/common/processor/i_common_event_instance.h"
#include "sdk/events/core/event/i_event_type_providers.h"

namespace Quillfern::Events::Core {

template <typename T>
requires std::is_base_of_v<ICommonEventInstance, T>
class CommonEventsProcessorBase : public IEventTypeProviderEventsStates {
public:
    using EventsList = std::vector<std::shared_ptr<T>>;

    explicit CommonEventsProcessorBase(std::uint32_t eventTypeId) : _eventTypeId(eventTypeId) {}
    CommonEventsProcessorBase(const CommonEventsProcessorBase&) = delete;
    CommonEventsProcessorBase& operator=(const CommonEventsProcessorBase&) = delete;

    [[nodiscard]] std::uint32_t EventTypeId() const { return _eventTypeId; }
    // The live instances in creation order.
    [[nodiscard]] const EventsList& Events() const { return _eventsCollection; }

    // Plain lookup; null when there is no instance.
    [[nodiscard]] std::shared_ptr<T> GetEvent(std::uint32_t eventId) const {
        const auto found = _eventsMap.find(eventId);
        return found == _eventsMap.end() ? nullptr : found->second;
    }
    // Null for id 0 and while there are no instances, else the lookup.
    [[nodiscard]] std::shared_ptr<T> FindEvent(std::uint32_t eventId) const {
        return eventId == 0 || _eventsMap.empty() ? nullptr : GetEvent(eventId);
    }
    // Null for a configuration without meta.
    [[nodiscard]] std::shared_ptr<T> FindEvent(const MasterConfigEvent& config) const {
        return config.Meta.has_value() ? FindEvent(config.Meta->EventId) : nullptr;
    }

    // ---- events-states provider --------------------------------------------
    EventInfoDelegate& EventLaunched() override { return _eventLaunched; }
    EventInfoDelegate& EventFinished() override { return _eventFinished; }
    EventInfoDelegate& EventLevelsValidated() override { return _eventLevelsValidated; }
    // The instance's IsLevelsValid; false without an instance.
    bool IsLevelsValidated(std::uint32_t eventId) override {
        const auto instance = GetEvent(eventId);
        return instance != nullptr && instance->IsLevelsValid();
    }
    // Nothing while there are no instances; else the infos of the playable
    // ones in creation order (possibly none).
    std::optional<std::vector<EventPlayInfo>> GetEventsInfos() override {
        if (_eventsCollection.empty()) {
            return std::nullopt;
        }
        std::vector<EventPlayInfo> infos;
        for (const auto& instance : EventsList(_eventsCollection)) {
            if (instance == nullptr) {
                continue;
            }
            if (auto info = GetEventInfo(*instance)) {
                infos.push_back(*info);
            }
        }
        return infos;
    }

    // Applies the type's complete current list of configurations; nothing or
    // an empty list means the configuration holds no event of this type.
    void SetEvents(const std::optional<std::vector<MasterConfigEvent>>& configs) {
        OnBeforeSetEvents();
        if (!configs.has_value() || configs->empty()) {
            MarkEventsFinishedAsRemoved();
            return;
        }
        MarkEventsFinishedAsRemoved(*configs);
        for (const auto& config : *configs) {
            if (!IsConfigValid(config)) {
                WorkWithInvalidConfig(config);
                continue;
            }
            bool byRemove = false;
            bool fully = false;
            if (IsEventFinished(config, byRemove, fully)) {
                if (byRemove) {
                    RestoreRemovedEvent(config);
                } else if (fully) {
                    continue;
                }
            }
            UpdateOrCreate(config);
        }
    }

    // Builds, registers and initialises the instance of `config`. Does
    // nothing for a configuration without meta; throws std::logic_error when
    // an instance of the event is already live.
    void CreateEvent(const MasterConfigEvent& config) {
        if (!config.Meta.has_value()) {
            return;
        }
        const std::uint32_t eventId = config.Meta->EventId;
        if (_eventsMap.contains(eventId)) {
            throw std::logic_error("CommonEventsProcessorBase: event " + std::to_string(eventId) + " of type " +
                                   std::to_string(_eventTypeId) + " is already live");
        }
        std::shared_ptr<T> instance = CreateEventInstance(config);
        if (instance == nullptr) {
            return;
        }
        _eventsMap.emplace(eventId, instance);
        _eventsCollection.push_back(instance);
        instance->Initialize();
        _onEventCollectionModified.Raise();
    }

    // Records the instance as fully finished and lets it go for good.
    void MoveToFullyFinished(const std::shared_ptr<T>& instance) {
        if (instance == nullptr) {
            return;
        }
        const std::shared_ptr<T> keep = instance;  // the caller's pointer may live in the list
        MoveEventToFullyFinished(*keep);
        _eventsCollection.erase(std::remove(_eventsCollection.begin(), _eventsCollection.end(), keep),
                                _eventsCollection.end());
        const auto found = _eventsMap.find(keep->EventId());
        if (found != _eventsMap.end() && found->second == keep) {
            _eventsMap.erase(found);
        }
        _onEventCollectionModified.Raise();
    }

    // Raise the state notices with this processor's type id.
    void InvokeLaunched(std::uint32_t eventId, std::uint32_t segment) const {
        _eventLaunched.Raise(_eventTypeId, eventId, segment);
    }
    void InvokeFinished(std::uint32_t eventId, std::uint32_t segment) const {
        _eventFinished.Raise(_eventTypeId, eventId, segment);
    }
    void InvokeLevelsValidated(std::uint32_t eventId, std::uint32_t segment) const {
        _eventLevelsValidated.Raise(_eventTypeId, eventId, segment);
    }

    // Raised after an instance was added or removed.
    Quillfern::Core::Event<>& OnEventCollectionModified() { return _onEventCollectionModified; }

protected:
    // The info of a playable instance, or nothing.
    virtual std::optional<EventPlayInfo> GetEventInfo(T& instance) = 0;
    // First step of every SetEvents.
    virtual void OnBeforeSetEvents() {}
    // The configuration holds no event of this type: mark every stored event
    // of the type as removed from the configuration.
    virtual void MarkEventsFinishedAsRemoved() = 0;
    // Mark every stored event whose id is not in the list as removed.
    virtual void MarkEventsFinishedAsRemoved(const std::vector<MasterConfigEvent>& presentedConfigs) = 0;
    // Structural check of one configuration.
    virtual bool IsConfigValid(const MasterConfigEvent& config) = 0;
    virtual void WorkWithInvalidConfig(const MasterConfigEvent& /*config*/) {}
    // Whether the event has finished; byRemove: because it was marked
    // removed; fully: it is in the fully finished record.
    virtual bool IsEventFinished(const MasterConfigEvent& config, bool& byRemove, bool& fully) = 0;
    // Clear the removed mark of an event whose configuration is back.
    virtual void RestoreRemovedEvent(const MasterConfigEvent& config) = 0;
    // Build the instance (not yet registered); null builds nothing.
    virtual std::shared_ptr<T> CreateEventInstance(const MasterConfigEvent& config) = 0;
    // Record the instance as fully finished in the type's own store.
    virtual void MoveEventToFullyFinished(T& instance) = 0;

private:
    void UpdateOrCreate(const MasterConfigEvent& config) {
        std::shared_ptr<T> live = FindEvent(config);
        if (live == nullptr && config.Meta.has_value()) {
            // FindEvent does not look id 0 up; an event with id 0 that is
            // already live is updated rather than registered twice.
            live = GetEvent(config.Meta->EventId);
        }
        if (live != nullptr) {
            live->UpdateConfig(config);
        } else {
            CreateEvent(config);
        }
    }

    std::uint32_t _eventTypeId;
    std::map<std::uint32_t, std::shared_ptr<T>> _eventsMap;
    EventsList _eventsCollection;
    EventInfoDelegate _eventLaunched, _eventFinished, _eventLevelsValidated;
    Quillfern::Core::Event<> _onEventCollectionModified;
};

}  // namespace Quillfern::Events::Core
