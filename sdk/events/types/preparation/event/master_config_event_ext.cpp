/*
 * Decides whether a preparation event's configuration can be used and tells the analytics why not.
 * IsValid takes the specific data, the packages and the awards in turn and stops at the first one
 * missing or empty; only then does it look for the three required packages. Reports carry the
 * event id, or 0 when the configuration has no Meta.
 */
#include "sdk/events/types/preparation/event/master_config_event_ext.h"

#include <fmt/format.h>

#include "sdk/events/core/common/packages/master_config_event_package_ext.h"
#include "sdk/events/types/preparation/analytics/event_preparation_analytics.h"

namespace Quillfern::Event::Preparation {

namespace {

using Events::Core::EventPackageType;
using Reason = Events::Core::ExceptionReason;

// The result is false every time, so a check can report and reject in one return statement.
bool Fail(Reason reason, const char* text, std::uint32_t eventId) {
    EventPreparationAnalytics::GameHandledException("config", reason, "MasterConfigEvent",
                                                    fmt::format("{} EventId: {}", text, eventId));
    return false;
}

// Present and not empty, or reported.
template <typename List>
bool HasItems(const List& list, const char* name, std::uint32_t eventId) {
    // An absent list counts as no_data and a present but empty one as invalid_value, which keeps
    // the two apart in the reports.
    if (!list) return Fail(Reason::no_data, fmt::format("{} are null.", name).c_str(), eventId);
    if (list->empty()) return Fail(Reason::invalid_value, fmt::format("{} are empty.", name).c_str(), eventId);
    return true;
}

}  // namespace

bool MasterConfigEventExt::IsValid(const Events::Core::MasterConfigEvent* config) {
    // A null configuration is rejected without a report.
    if (config == nullptr) return false;
    const auto eventId = config->Meta ? config->Meta->EventId : 0;
    if (!config->SpecificConfigData || config->SpecificConfigData->empty()) {
        return Fail(Reason::no_data, "Specific config data is null or empty.", eventId);
    }
    if (!HasItems(config->Packages, "Packages", eventId) || !HasItems(config->Awards, "Awards", eventId)) {
        return false;
    }
    // Each look-up gets its own variable before the &&. Chained calls would stop at the first
    // missing package and leave the others unreported.
    const bool banner = IsPackageValid(*config, EventPackageType::Banner);
    const bool resources = IsPackageValid(*config, EventPackageType::Resources);
    const bool levels = IsPackageValid(*config, EventPackageType::Levels);
    return banner && resources && levels;
}

bool MasterConfigEventExt::IsPackageValid(const Events::Core::MasterConfigEvent& config, EventPackageType type) {
    const auto& packages = config.Packages;
    if (Events::Core::MasterConfigEventPackageExt::GetPackage(packages ? &*packages : nullptr, type) != nullptr) {
        return true;
    }
    const char* name = EventPreparationAnalytics::PackageTypeName(type);
    EventPreparationAnalytics::GameHandledException(
        type, Reason::no_data, "MasterConfigEventPackage",
        fmt::format("event_id:{} package:{} - package is null", config.Meta ? config.Meta->EventId : 0, name));
    return false;
}

}  // namespace Quillfern::Event::Preparation
