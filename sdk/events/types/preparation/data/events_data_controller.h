#pragma once
// EventsDataController: the common data of the preparation event type, the
// file "common_data" in the module folder. One controller for the app.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/types/preparation/data/event_preparation_lazy_data_wrapper.h"
#include "sdk/events/types/preparation/records/events_persistant_data.h"
#include "sdk/persistence/storage/local_storage.h"

namespace Quillfern::Event::Preparation {

class EventsDataController final : public EventPreparationLazyDataWrapper<EventsPersistantData> {
public:
    static constexpr const char* FileName = "common_data";
    static constexpr const char* MissingVersion = "1.0.0";

    static std::shared_ptr<EventsDataController> GetOrCreateController(LocalData::LocalStorage& storage);
    // Forgets the one controller (a new storage or a new app folder).
    static void ForgetController();

    // True when this run created the data (no file, or no readable copy).
    [[nodiscard]] bool IsNew() const { return _isNew; }

    [[nodiscard]] bool IsTutorialPopUpShown() { return Data().isTutorialPopUpShown; }
    void SetTutorialPopUpShown(bool value) { SetAndSaveIfChanged(Data().isTutorialPopUpShown, value); }
    [[nodiscard]] bool IsPlayButtonPressed() { return Data().isPlayButtonPressed; }
    void SetPlayButtonPressed(bool value) { SetAndSaveIfChanged(Data().isPlayButtonPressed, value); }
    [[nodiscard]] const std::optional<std::vector<CachedEventPersistantData>>& CachedEvents() {
        return Data().cachedEvents;
    }
    // An absent or empty stored version becomes "1.0.0" (saved).
    [[nodiscard]] std::string Version();
    void SetVersion(const std::string& version) { SetAndSaveIfChanged(Data().version, version); }

    // Updates the first entry of the event or appends one; always saves.
    void CreateOrUpdateCachedEvent(std::uint32_t eventId, PreparationEventState state);
    [[nodiscard]] std::optional<CachedEventPersistantData> GetEvent(std::uint32_t eventId);
    [[nodiscard]] bool IsEventCached(std::uint32_t eventId) { return GetEvent(eventId).has_value(); }
    [[nodiscard]] bool IsEventDisappeared(std::uint32_t eventId);

protected:
    EventsPersistantData Create() override;
    void ValidateData(EventsPersistantData& data) override;

private:
    bool _isNew = false;
};

}  // namespace Quillfern::Event::Preparation
