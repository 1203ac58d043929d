#include "sdk/events/core/start_conditions/sub_controller_start_conditions.h"

#include "sdk/events/core/start_conditions/count_start_conditions.h"
#include "sdk/events/core/start_conditions/date_start_conditions.h"
#include "sdk/native/app/i_quill_app_controller.h"

namespace Quillfern::Events::Core::SubControllers {

void SubControllerStartConditions::Initialize(Native::IQuillAppController& appController,
                                              IEventsAdapterTutorial& tutorial, IEventsAdapterLevels& levels) {
    _appController = &appController;
    _tutorial = &tutorial;
    _levels = &levels;
}

std::optional<EventStartConditionList> SubControllerStartConditions::GetConditions(
    const StartConditionMap* conditions, std::optional<StartConditionMap>& unrecognised, std::uint32_t eventType,
    std::uint32_t eventId) const {
    unrecognised.reset();
    if (conditions == nullptr || conditions->empty()) return std::nullopt;
    EventStartConditionList list;
    list.reserve(conditions->size());
    unrecognised.emplace();
    for (const auto& [kind, value] : *conditions) {
        switch (static_cast<EventConditionType>(kind)) {
            case EventConditionType::DateLocal:
                list.push_back(std::make_shared<EventStartConditionDateLocal>(value, eventType, eventId));
                break;
            case EventConditionType::DateUtc:
                list.push_back(std::make_shared<EventStartConditionDateUtc>(value, eventType, eventId));
                break;
            case EventConditionType::Levels:
                list.push_back(std::make_shared<EventStartConditionLevels>(value, _levels, eventType, eventId));
                break;
            case EventConditionType::Sessions:
                list.push_back(
                    std::make_shared<EventStartConditionSessions>(value, _appController, eventType, eventId));
                break;
            case EventConditionType::Tutorial:
                list.push_back(std::make_shared<EventStartConditionTutorial>(_tutorial, eventType, eventId));
                break;
            case EventConditionType::Days:
                list.push_back(std::make_shared<EventStartConditionDays>(value, _appController, eventType, eventId));
                break;
            case EventConditionType::ImpossibleToLaunch:
                list.push_back(std::make_shared<EventStartConditionImpossibleToLaunch>(eventType, eventId));
                break;
            default:
                unrecognised->emplace(kind, value);
                break;
        }
    }
    return list;
}

}  // namespace Quillfern::Events::Core::SubControllers
