/*
 * Settles each configured package type on its own, from its stored current, its stored update and
 * what the device holds. SelectPackages resets the outputs and walks the configuration; for each
 * type that is not ignored, Choice returns the pair to go on with and disposes of the losing
 * copies on the way. The configuration drives the loop, so a stored type it does not name appears
 * in none of the outputs.
 */
#include "sdk/events/core/common/packages/common_event_packages_initial_selector.h"

#include "sdk/events/core/common/packages/master_config_event_package_ext.h"
#include "sdk/events/core/packages/sub_controller_packages.h"

namespace Quillfern::Events::Core {
namespace {

using Ext = MasterConfigEventPackageExt;

// One package type's choice, with the removals it makes.
class Choice {
public:
    // Keeps references only. Without autoRemove the list must already hold a value, because the
    // removals dereference it unchecked.
    Choice(SubControllers::SubControllerPackages& packages, std::optional<std::vector<MasterConfigEventPackage>>& list,
           bool autoRemove)
        : _packages(packages), _list(list), _autoRemove(autoRemove) {}

    bool Downloaded(const MasterConfigEventPackage* p) const { return _packages.IsPackageDownloaded(p, true); }
    void RemoveCurrent(const MasterConfigEventPackage& p) const {
        if (_autoRemove) {
            _packages.RemovePackage(&p);
        } else {
            _list->push_back(p);
        }
    }
    void RemoveUpdate(const MasterConfigEventPackage& p) const {
        if (_autoRemove) {
            _packages.RemovePackageUpdate(&p);
        } else {
            // Listed updates and currents share one list, so an entry does not tell which of the
            // two it was.
            _list->push_back(p);
        }
    }

    // (new current; new update or none).
    std::pair<MasterConfigEventPackage, std::optional<MasterConfigEventPackage>> Select(
        const MasterConfigEventPackage* current, const MasterConfigEventPackage* update,
        const MasterConfigEventPackage& config) const {
        if (current == nullptr) return {config, std::nullopt};
        if (Ext::IsEquals(current, &config)) {
            if (Downloaded(current)) {
                if (update != nullptr) RemoveUpdate(*update);
                return {config, std::nullopt};
            }
            if (update == nullptr) return {config, std::nullopt};
            if (update->PackageId != config.PackageId) {
                RemoveUpdate(*update);
                return {config, std::nullopt};
            }
            // The configured version is missing but an update of the same package is here: with
            // version 11 configured and 10 downloaded, the event plays 10 while 11 is pending.
            if (Downloaded(update)) return {*update, config};
            return {config, std::nullopt};
        }
        // The stored current differs from the configuration.
        const MasterConfigEventPackage* wanted = &config;
        const MasterConfigEventPackage* playing = current;
        if (update != nullptr) {
            if (Ext::IsEquals(update, &config)) {
                wanted = update;
            } else if (update->PackageId == config.PackageId && Downloaded(update)) {
                // A downloaded update takes over from the current even if it is not the configured
                // version: current 10, update 12, configuration 11 removes 10 and plays 12.
                RemoveCurrent(*current);
                playing = update;
            } else {
                RemoveUpdate(*update);
            }
        }
        // Switch at once when the wanted version is here, when it is another package, or when
        // there is nothing to play meanwhile. Otherwise version 10 on the device stays current and
        // a missing 11 becomes its update.
        if (Downloaded(wanted) || playing->PackageId != wanted->PackageId || !Downloaded(playing)) {
            RemoveCurrent(*playing);
            return {*wanted, std::nullopt};
        }
        return {*playing, *wanted};
    }

private:
    SubControllers::SubControllerPackages& _packages;
    std::optional<std::vector<MasterConfigEventPackage>>& _list;
    bool _autoRemove;
};

}  // namespace

void CommonEventPackagesInitialSelector::SelectPackages(
    const Packages* current, const Packages* updates, const Packages* config,
    SubControllers::SubControllerPackages& packages, Packages& newCurrent, Packages& newUpdates,
    std::optional<Packages>& toRemove, const std::set<EventPackageType>* ignoredTypes, bool autoRemove) {
    // The outputs must not be the same vectors as the inputs, which would be emptied here before
    // they are read.
    newCurrent.clear();
    newUpdates.clear();
    toRemove.reset();
    // Has a value in list mode even if nothing is removed, and none with autoRemove.
    if (!autoRemove) toRemove.emplace();
    const Choice choice(packages, toRemove, autoRemove);
    if (config == nullptr) return;
    for (const auto& configured : *config) {
        const auto* stored = Ext::GetPackage(current, configured.PackageType);
        const auto* update = Ext::GetPackage(updates, configured.PackageType);
        if (ignoredTypes != nullptr && ignoredTypes->contains(static_cast<EventPackageType>(configured.PackageType))) {
            if (stored != nullptr) newCurrent.push_back(*stored);
            if (update != nullptr) choice.RemoveUpdate(*update);
            continue;
        }
        auto [chosen, pending] = choice.Select(stored, update, configured);
        newCurrent.push_back(std::move(chosen));
        // Can be shorter than newCurrent, so match the two lists by package type, not by index.
        if (pending) newUpdates.push_back(std::move(*pending));
    }
}

}  // namespace Quillfern::Events::Core
