/*
 * Brings an event's pending package updates in line with a configuration. Prepare makes sure the
 * Update list exists and runs PrepareType once for each of four package types; each run edits that
 * list in place and tells whether it changed. Current is only read. The save callback comes after
 * the last type, so it sees the finished list.
 */
#include "sdk/events/types/quest/packages/bramblerun_event_packages_updates_preparer.h"

#include <algorithm>

#include "sdk/events/core/common/packages/master_config_event_package_ext.h"

namespace Quillfern::Events::Bramblerun {

namespace {

using Core::MasterConfigEventPackage;
using PackageExt = Core::MasterConfigEventPackageExt;

// One type's step; true when the update list changed.
bool PrepareType(BramblerunEventPackagesData& packages, const std::vector<MasterConfigEventPackage>* configPackages,
                 Core::EventPackageType type) {
    std::vector<MasterConfigEventPackage> current;
    if (packages.Current) current.assign(packages.Current->begin(), packages.Current->end());
    auto& updates = *packages.Update;
    const auto* config = PackageExt::GetPackage(configPackages, type);
    const auto* inUse = PackageExt::GetPackage(&current, type);
    const auto* pending = PackageExt::GetPackage(&updates, type);
    // Do not read `pending` after calling this: the erase changes the list it was looked up in.
    const auto dropPending = [&] {
        const auto at = std::find_if(updates.begin(), updates.end(), [&](const MasterConfigEventPackage& p) {
            return p.PackageType == static_cast<std::uint32_t>(type);
        });
        if (at == updates.end()) return false;
        updates.erase(at);
        return true;
    };
    if (PackageExt::IsEquals(config, inUse)) return dropPending();
    if (PackageExt::IsEquals(pending, config)) return false;
    dropPending();
    if (config != nullptr) updates.push_back(*config);
    return true;
}

}  // namespace

bool BramblerunEventPackagesUpdatesPreparer::Prepare(BramblerunEventPackagesData& packages,
                                                     const std::vector<MasterConfigEventPackage>* configPackages,
                                                     const std::function<void()>& save) {
    // PrepareType dereferences Update without a check, so it has to exist first, even if it stays
    // empty.
    if (!packages.Update) packages.Update.emplace();
    bool changed = false;
    for (const auto type : {Core::EventPackageType::Banner, Core::EventPackageType::Resources,
                            Core::EventPackageType::Localization, Core::EventPackageType::Levels}) {
        // The call stands left of ||, so it runs for each type even after an earlier one has
        // changed the list.
        changed = PrepareType(packages, configPackages, type) || changed;
    }
    if (changed && save) save();
    return changed;
}

}  // namespace Quillfern::Events::Bramblerun
