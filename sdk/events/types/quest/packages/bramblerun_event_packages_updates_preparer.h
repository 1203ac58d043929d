#pragma once
// BramblerunEventPackagesUpdatesPreparer: turns a new configuration's
// packages into the event's pending updates, per type in the order banner,
// resources, localization, levels: the configured package equal to the
// current one drops a pending update of its type; a different one replaces
// the pending update of its type unless that already is it.

#include <functional>
#include <vector>

#include "sdk/events/types/quest/data/bramblerun_common_data.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunEventPackagesUpdatesPreparer {
public:
    // `save` runs once when the update list changed. True when it changed.
    static bool Prepare(BramblerunEventPackagesData& packages,
                        const std::vector<Core::MasterConfigEventPackage>* configPackages,
                        const std::function<void()>& save);
};

}  // namespace Quillfern::Events::Bramblerun
