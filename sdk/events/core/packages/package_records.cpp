/*
 * Gives analytics a text for a package type number, by name where one is known.
 */
#include "sdk/events/core/packages/package_records.h"

namespace Quillfern::Events::Core {

std::string EventPackageTypeCategory(std::uint32_t packageType) {
    switch (static_cast<EventPackageType>(packageType)) {
        case EventPackageType::Banner:
            return "banner";
        case EventPackageType::Resources:
            return "resources";
        case EventPackageType::Localization:
            return "localization";
        case EventPackageType::Levels:
            return "levels";
    }
    // The cast accepts numbers that have no enumerator: 7 fits no case and gives "7".
    return std::to_string(packageType);
}

}  // namespace Quillfern::Events::Core
