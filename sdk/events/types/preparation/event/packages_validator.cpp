/*
 * Turns item ids into the names of the sprite groups that hold them, or reports the failure under
 * the package the caller passes. The groups settings do the lookup, and this code decides which
 * outcomes count as valid.
 */
#include "sdk/events/types/preparation/event/packages_validator.h"

#include <fmt/format.h>

#include "sdk/events/types/preparation/analytics/event_preparation_analytics.h"
#include "sdk/events/types/preparation/assets/event_preparation_sprites_settings.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"

namespace Quillfern::Event::Preparation {

bool PackagesValidator::IsDataValidAndGetGroupsNames(const Events::Core::MasterConfigEventPackage& package,
                                                     std::uint32_t eventId, const std::vector<std::string>& itemIds,
                                                     const EventPreparationSpritesGroupsSettings* groups,
                                                     std::vector<std::string>& groupsNames) {
    // Cleared first, because names left from an earlier call would pass the emptiness test below.
    groupsNames.clear();
    // No item needs a picture: no group is needed.
    if (itemIds.empty()) return true;
    if (groups != nullptr) {
        // A lookup without a value and one with an empty list both end in the same report.
        if (auto names = groups->GetGroupsNames(itemIds)) groupsNames = std::move(*names);
    }
    if (!groupsNames.empty()) return true;
    EventPreparationAnalytics::GameHandledException(
        package, Events::Core::ExceptionReason::no_data, Constants::Common::ItemsSpritesGroupsSettings,
        fmt::format("event_id:{} error:groups_names_for_ids_is_null", eventId));
    return false;
}

}  // namespace Quillfern::Event::Preparation
