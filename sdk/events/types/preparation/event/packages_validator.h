#pragma once
// PackagesValidator: checks of a preparation event's package assets that more
// than one view runs. Each failure is reported as a handled exception with
// source "package_<type>_<id>" of the package the asset came from, and the
// check answers false.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/events/core/master_config/master_config.h"

namespace Quillfern::Event::Preparation {

class EventPreparationSpritesGroupsSettings;

class PackagesValidator {
public:
    // The names of the sprite groups that hold the item ids, in order of first
    // need; no ids need no names. Without names (no groups settings, or an id no
    // group holds) the failure is reported (subject
    // "EventPreparationItemsSpritesGroupsSettings", "event_id:{0}
    // error:groups_names_for_ids_is_null") and the answer is false.
    static bool IsDataValidAndGetGroupsNames(const Events::Core::MasterConfigEventPackage& package,
                                             std::uint32_t eventId, const std::vector<std::string>& itemIds,
                                             const EventPreparationSpritesGroupsSettings* groups,
                                             std::vector<std::string>& groupsNames);
};

}  // namespace Quillfern::Event::Preparation
