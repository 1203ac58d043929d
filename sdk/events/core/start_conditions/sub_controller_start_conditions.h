#pragma once
// SubControllerStartConditions: turns an event's start-condition map (kind
// -> parameter) into condition objects, in the map's order. Kinds it does
// not know go to the out map and create nothing, so they neither block nor
// delay the event.

#include <cstdint>
#include <map>
#include <optional>

#include "sdk/events/core/event/i_event_sub_controllers.h"
#include "sdk/events/core/event/i_events_adapters.h"
#include "sdk/events/core/start_conditions/common_event_start_conditions.h"

namespace Quillfern::Native {
class IQuillAppInfo;
class IQuillAppController;
}  // namespace Quillfern::Native

namespace Quillfern::Events::Core::SubControllers {

using StartConditionMap = std::map<std::uint32_t, std::uint32_t>;

class SubControllerStartConditions final : public ISubControllerStartConditions {
public:
    void Initialize(Native::IQuillAppController& appController, IEventsAdapterTutorial& tutorial,
                    IEventsAdapterLevels& levels) override;

    // Nothing (and no out map) for a missing or empty map; otherwise the
    // conditions, empty when every kind was unknown.
    std::optional<EventStartConditionList> GetConditions(const StartConditionMap* conditions,
                                                         std::optional<StartConditionMap>& unrecognised,
                                                         std::uint32_t eventType = 0, std::uint32_t eventId = 0) const;
    // The same for the map as an event's meta record holds it.
    std::optional<EventStartConditionList> GetConditions(const std::optional<StartConditionMap>& conditions,
                                                         std::optional<StartConditionMap>& unrecognised,
                                                         std::uint32_t eventType = 0, std::uint32_t eventId = 0) const {
        return GetConditions(conditions ? &*conditions : nullptr, unrecognised, eventType, eventId);
    }
    // The same without the unrecognised kinds.
    [[nodiscard]] std::optional<EventStartConditionList> GetConditions(
        const std::optional<StartConditionMap>& conditions, std::uint32_t eventType,
        std::uint32_t eventId) const override {
        std::optional<StartConditionMap> unrecognised;
        return GetConditions(conditions, unrecognised, eventType, eventId);
    }

private:
    Native::IQuillAppInfo* _appController = nullptr;
    IEventsAdapterTutorial* _tutorial = nullptr;
    IEventsAdapterLevels* _levels = nullptr;
};

}  // namespace Quillfern::Events::Core::SubControllers
