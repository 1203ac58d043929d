#pragma once
// CommonEventPackagesInitialSelector: when an event is set up, decides for
// each package the configuration names which stored copy the event plays
// with (its current package) and which version downloads beside it as the
// pending update, and drops the stored copies nobody needs any more.
//
// "Downloaded" means the packages service holds that very version. With
// autoRemove the copies go at once (the packages service's RemovePackage,
// and RemovePackageUpdate for a stored update, so that a copy that still
// waits as a cold update goes too); otherwise they are listed in toRemove.

#include <optional>
#include <set>
#include <vector>

#include "sdk/events/core/master_config/master_config.h"

namespace Quillfern::Events::Core {

namespace SubControllers {
class SubControllerPackages;
}

class CommonEventPackagesInitialSelector {
public:
    using Packages = std::vector<MasterConfigEventPackage>;

    // `current`, `updates`, `config` and `ignoredTypes` may be null. The new
    // current list follows the configuration's order; an ignored type keeps
    // its stored current (nothing when it has none).
    static void SelectPackages(const Packages* current, const Packages* updates, const Packages* config,
                               SubControllers::SubControllerPackages& packages, Packages& newCurrent,
                               Packages& newUpdates, std::optional<Packages>& toRemove,
                               const std::set<EventPackageType>* ignoredTypes, bool autoRemove);
};

}  // namespace Quillfern::Events::Core
