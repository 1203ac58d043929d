/*
 * Keeps one shared controller for the list of known events and their last cached states. The first
 * GetOrCreateController call builds and initializes it, and later calls return the same object
 * until ForgetController drops it. Lookups go through the list in order and stop at the first
 * matching id.
 */
#include "sdk/events/types/preparation/data/events_data_controller.h"

namespace Quillfern::Event::Preparation {

namespace {
std::shared_ptr<EventsDataController>& TheController() {
    static std::shared_ptr<EventsDataController> controller;
    return controller;
}
}  // namespace

std::shared_ptr<EventsDataController> EventsDataController::GetOrCreateController(LocalData::LocalStorage& storage) {
    // `storage` is used only when the controller is made; with one already held, the argument has
    // no effect.
    auto& controller = TheController();
    if (!controller) {
        const std::string directory = PreparationDataPaths::ModuleDirectory();
        controller = storage.CreateDataWrapper<EventsDataController>(directory, FileName);
        // Initialize gives the controller its path for error reports and subscribes it to session
        // changes, so it must run before the controller is handed out.
        controller->Initialize(controller->FullPath());
    }
    return controller;
}

void EventsDataController::ForgetController() {
    TheController().reset();
}

EventsPersistantData EventsDataController::Create() {
    // Also reached after a failed read, since OnReadFailed calls Create; the mark therefore covers
    // replaced records too.
    _isNew = true;
    // The qualified name calls the base version directly; a plain Create() would call this method
    // again without end.
    return EventPreparationLazyDataWrapper::Create();
}

void EventsDataController::ValidateData(EventsPersistantData& data) {
    if (!data.cachedEvents) {
        data.cachedEvents.emplace();
    }
}

std::string EventsDataController::Version() {
    if (Data().version.empty()) {
        // The substitute is stored and saved, not just returned.
        Data().version = MissingVersion;
        Save();
    }
    return Data().version;
}

void EventsDataController::CreateOrUpdateCachedEvent(std::uint32_t eventId, PreparationEventState state) {
    auto& events = Data().cachedEvents;
    if (!events) {
        events.emplace();
    }
    bool found = false;
    for (auto& entry : *events) {
        if (entry.eventId == eventId) {
            entry.state = state;
            found = true;
            break;
        }
    }
    // Adding only after a full search keeps a single entry per id: updating id 7 twice leaves one
    // entry with the later state.
    if (!found) {
        events->push_back({eventId, state});
    }
    Save();
}

std::optional<CachedEventPersistantData> EventsDataController::GetEvent(std::uint32_t eventId) {
    const auto& events = Data().cachedEvents;
    if (events) {
        for (const auto& entry : *events) {
            if (entry.eventId == eventId) {
                // Returns a copy, so changing it does not alter the cached entry.
                return entry;
            }
        }
    }
    return std::nullopt;
}

bool EventsDataController::IsEventDisappeared(std::uint32_t eventId) {
    const auto entry = GetEvent(eventId);
    // An event that is not cached gives false, the same as one in another state.
    return entry && entry->state == PreparationEventState::Disappeared;
}

}  // namespace Quillfern::Event::Preparation
