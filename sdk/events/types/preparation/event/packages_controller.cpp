/*
 * Drives the packages of one preparation event through the host's package service and keeps the
 * event's packages record in step. DownloadBanner starts a chain in which each success handler
 * starts the next step, and the chain's end is announced through _resourcesLoaded. DownloadUpdates
 * works apart from the chain and only touches pending entries. The asset and balance look-ups go
 * through GetDownloadedPackage, so they find nothing until the current package is there. Clear
 * undoes it all and deletes the record.
 */
#include "sdk/events/types/preparation/event/packages_controller.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <utility>

#include "sdk/events/core/common/packages/master_config_event_package_ext.h"
#include "sdk/events/core/common/sounds/event_sound_settings_asset.h"
#include "sdk/events/core/common/themes/event_themes_provider_asset.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/types/preparation/analytics/event_preparation_analytics.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/services/localization/event_localization_files.h"

namespace Quillfern::Event::Preparation {

namespace {

using Events::Core::MasterConfigEventPackageExt;
using State = PreparationEventState;

// The package stores its type as a plain number, hence the cast of the enum.
bool IsOfType(const Events::Core::MasterConfigEventPackage& package, Events::Core::EventPackageType type) {
    return package.PackageType == static_cast<std::uint32_t>(type);
}

}  // namespace

// Members are built in the order the header declares them. _balance receives this controller while
// _resourcesLoaded and _alive do not exist yet, so the BalanceController constructor must not use
// either; _data is ready by then. The record comes from GetOrCreateController under the event id,
// the same id Clear later uses to find it.
PackagesController::PackagesController(PreparationEvent& event)
    : _event(event),
      _host(event.Host()),
      _eventId(event.EventId()),
      _data(EventPackagesDataController::GetOrCreateController(event.Host().Storage(), event.EventId())),
      _balance(event, *this) {}

PackagesController::~PackagesController() = default;

const PackagesController::Package* PackagesController::GetCurrentPackage(PackageType type) const {
    return MasterConfigEventPackageExt::GetPackage(&_data->PackagesCurrent(), type);
}

// The configuration may have no package list at all; GetPackage then gets a null list.
const PackagesController::Package* PackagesController::ConfigPackage(PackageType type) const {
    const auto& packages = _event.Config().Packages;
    return MasterConfigEventPackageExt::GetPackage(packages ? &*packages : nullptr, type);
}

const PackagesController::Package* PackagesController::PendingUpdate(PackageType type) const {
    return MasterConfigEventPackageExt::GetPackage(&_data->PackagesUpdate(), type);
}

bool PackagesController::IsPackageDownloaded(PackageType type) const {
    return GetDownloadedPackage(type) != nullptr;
}

// Null covers three cases: no current package of the type, no package service, or a package that
// is not downloaded. The pointer comes from the record's current list, so copy the package before
// doing anything that may change that list.
const PackagesController::Package* PackagesController::GetDownloadedPackage(PackageType type) const {
    const auto* package = GetCurrentPackage(type);
    auto* service = _event.Host().PackagesService();
    if (package == nullptr || service == nullptr) return nullptr;
    return service->IsPackageDownloaded(package, true) ? package : nullptr;
}

bool PackagesController::IsWaitingOrActive() const {
    return _event.State() == State::Wait || _event.State() == State::Active;
}

void PackagesController::AskForBannerAndPopup() {
    _event.Host().RequestShowBanner(_event);
    _event.Host().RequestShowPopup(_event);
}

// ---- the download chain: banner, resources, levels ---------------------------------------

void PackagesController::DownloadBanner() {
    DownloadStep(PackageType::Banner, &PackagesController::OnBannerLoaded, &PackagesController::OnBannerFailed);
}

void PackagesController::DownloadResources() {
    DownloadStep(PackageType::Resources, &PackagesController::OnResourcesLoaded,
                 &PackagesController::OnResourcesFailed);
}

void PackagesController::DownloadStep(PackageType type, void (PackagesController::*onSuccess)(),
                                      void (PackagesController::*onFailure)(Reason)) {
    // A missing entry or service goes to onFailure. For the banner that handler is empty, so the
    // chain ends there without raising _resourcesLoaded; for resources it raises the event with
    // the reason.
    const auto* current = GetCurrentPackage(type);
    auto* service = _event.Host().PackagesService();
    if (current == nullptr || service == nullptr) {
        (this->*onFailure)(Reason::Error);
        return;
    }
    // With the package already there, the handler runs inside this call. If banner, resources and
    // levels are all present, DownloadBanner runs the whole chain before it returns.
    if (service->IsPackageDownloaded(current, true)) {
        (this->*onSuccess)();
        return;
    }
    // A copy, so the calls below do not depend on the record's entry staying where it is.
    const Package package = *current;
    // An earlier request for the same package is aborted before the new one is made.
    service->AbortDownloadPackage(&package);
    // Reached only after the same check with true has said no, so this flag tells the request what
    // the check with false says.
    const bool coldUpdate = service->IsPackageDownloaded(&package, false);
    // Guarded drops the callback once this controller is destroyed; without it, a late answer
    // would use a dangling this.
    service->RequestDownloadPackage(&package, Guarded([this, onSuccess, onFailure](Reason reason) {
        if (reason == Reason::Success) {
            (this->*onSuccess)();
        } else {
            (this->*onFailure)(reason);
        }
    }),
                                    _event.AnalyticsMeta(), coldUpdate, false, nullptr);
}

void PackagesController::OnBannerLoaded() {
    // The flag in the record limits the state analytics to the first load while the event is Wait
    // or Active. The banner and popup requests and the next step run on every load.
    if (IsWaitingOrActive() && !_data->BannerLoaded()) {
        _data->SetBannerLoaded(true);
        EventPreparationAnalytics::EventStateChanged(_event, false);
    }
    AskForBannerAndPopup();
    DownloadResources();
}

void PackagesController::OnResourcesLoaded() {
    if (IsWaitingOrActive() && !_data->ResourcesLoaded()) {
        _data->SetResourcesLoaded(true);
        EventPreparationAnalytics::EventStateChanged(_event, false);
    }
    AskForBannerAndPopup();
    DownloadLevels();
}

void PackagesController::OnResourcesFailed(Reason reason) {
    _resourcesLoaded(reason);
}

// Levels come from the configuration, not from the record as banner and resources do. The record
// is brought into line first, then the package is downloaded or, if already there, the balance is
// set.
void PackagesController::DownloadLevels() {
    auto* service = _event.Host().PackagesService();
    const auto* configured = ConfigPackage(PackageType::Levels);
    if (service == nullptr || configured == nullptr) {
        _resourcesLoaded(Reason::Error);
        return;
    }
    const Package levels = *configured;
    // Only a different PackageId makes the old package leave the service. With current id 3 and
    // configured id 4, package 3 is aborted and removed here, and its entry is overwritten below.
    // With equal ids and another field changed, only the entry is overwritten.
    if (const auto* current = GetCurrentPackage(PackageType::Levels);
        current != nullptr && current->PackageId != levels.PackageId) {
        const Package old = *current;
        service->AbortDownloadPackage(&old);
        service->RemovePackage(&old);
    }
    // A levels package is switched to the configuration's version at once.
    auto packagesCurrent = _data->PackagesCurrent();
    bool replaced = false;
    for (auto& package : packagesCurrent) {
        if (IsOfType(package, PackageType::Levels)) {
            // Compares the whole package before overwriting it, and keeps an earlier true if
            // several entries have this type.
            replaced = replaced || package != levels;
            package = levels;
        }
    }
    // The record had no levels entry, so the loop above replaced nothing and the package is added.
    if (GetCurrentPackage(PackageType::Levels) == nullptr) {
        packagesCurrent.push_back(levels);
        replaced = true;
    }
    // The record is written only when its current list really changed; the pending list is passed
    // back as it was.
    if (replaced) _data->SetPackages(packagesCurrent, _data->PackagesUpdate());

    // _resourcesLoaded is not raised on this path yet; OnLevelsDownloaded does it when the
    // download answers.
    if (!service->IsPackageDownloaded(&levels, true)) {
        service->AbortDownloadPackage(&levels);
        service->RequestDownloadPackage(&levels, Guarded([this](Reason reason) { OnLevelsDownloaded(reason); }),
                                        _event.AnalyticsMeta(), false, false, nullptr);
        return;
    }
    // TrySetBalance comes first so that it runs in every state; its failure counts only while the
    // event is Active. A failed balance in Wait therefore still gives Success, in Active it gives
    // Error.
    const bool ok = _balance.TrySetBalance() || _event.State() != State::Active;
    if (ok) AskForBannerAndPopup();
    _resourcesLoaded(ok ? Reason::Success : Reason::Error);
}

void PackagesController::OnLevelsDownloaded(Reason reason) {
    if (reason == Reason::Success) {
        // A balance already in use is not replaced here, only marked as needing an update. Without
        // one, it is set now if the event is Active, and a failure turns the reported reason into
        // Error. In other states Success is passed on with no balance set.
        if (_data->IsBalanceSet()) {
            _data->SetNeedUpdateBalance(true);
        } else if (_event.State() == State::Active) {
            reason = _balance.TrySetBalance() ? Reason::Success : Reason::Error;
        }
    }
    _resourcesLoaded(reason);
    AskForBannerAndPopup();
}

// ---- pending updates -------------------------------------------------------------------------------

void PackagesController::DownloadUpdates() {
    bool changed = DownloadUpdate(PackageType::Banner);
    // The call stands left of || on purpose: with changed first, a true value would skip the
    // remaining types.
    changed = DownloadUpdate(PackageType::Resources) || changed;
    changed = DownloadUpdate(PackageType::Localization) || changed;
    // DownloadUpdate edits the pending list in place, so one SetPackages call covers all three
    // types.
    if (changed) _data->SetPackages(_data->PackagesCurrent(), _data->PackagesUpdate());
}

// Returns whether the pending list changed, not whether a download started. With current package 5
// and pending 6: configuration 5 drops 6 and gives true; configuration 6 keeps it and gives false;
// configuration 7 drops 6, adds 7 and gives true.
bool PackagesController::DownloadUpdate(PackageType type) {
    auto* service = _event.Host().PackagesService();
    if (service == nullptr) return false;
    const auto* config = ConfigPackage(type);
    const auto* pendingEntry = PendingUpdate(type);
    // Copied because dropPending erases the entry that pendingEntry points to, and the value is
    // still needed afterwards.
    const std::optional<Package> pending = pendingEntry ? std::optional<Package>(*pendingEntry) : std::nullopt;
    // Call it only when pending holds a value, since it dereferences it unchecked.
    auto dropPending = [&] {
        service->AbortDownloadPackage(&*pending);
        service->RemovePackageUpdate(&*pending);
        auto& updates = _data->PackagesUpdate();
        const auto found = std::find(updates.begin(), updates.end(), *pending);
        if (found != updates.end()) updates.erase(found);
    };
    // The current package already matches the configuration, so a pending one is out of date.
    if (MasterConfigEventPackageExt::IsEquals(config, GetCurrentPackage(type))) {
        if (!pending) return false;
        dropPending();
        return true;
    }
    if (pending && MasterConfigEventPackageExt::IsEquals(&*pending, config)) {
        // The right update is already recorded. It is asked for again if its download has not
        // finished, for instance after an interruption, and the list stays as it is.
        if (!service->IsPackageUpdateDownloaded(&*pending)) {
            service->RequestDownloadPackage(&*pending, nullptr, _event.AnalyticsMeta(), true, false, nullptr);
        }
        return false;
    }
    if (pending) dropPending();
    // A configuration without a package of the type leaves no entry: the
    // packages record has no empty entries.
    if (config == nullptr) return pending.has_value();
    const Package update = *config;
    _data->PackagesUpdate().push_back(update);
    // No callback is passed, so this controller does not react when an update finishes; the next
    // DownloadUpdates checks for it.
    service->RequestDownloadPackage(&update, nullptr, _event.AnalyticsMeta(), true, false, nullptr);
    return true;
}

// ---- look-ups and clean-up ---------------------------------------------------------------------------------

bool PackagesController::TryGetBalance(BalanceReader::Result& result) {
    // Reset first, so a failed look-up does not leave the caller with values from an earlier one.
    result = BalanceReader::Result{};
    auto* service = _event.Host().PackagesService();
    const auto* levels = GetDownloadedPackage(PackageType::Levels);
    if (service == nullptr || levels == nullptr) return false;
    const Package package = *levels;
    return BalanceReader::TryGetBalanceFull(*service, _event.EventId(), &package, _event.ContentSegment(),
                                            _event.EventData().VariantIndex(), result);
}

void PackagesController::RemovePackage(const Package* package) {
    auto* service = _event.Host().PackagesService();
    if (service != nullptr && package != nullptr) {
        // The pointer may lead into the record, as GetObject's does by way of AssetMissing, so the
        // service gets a copy. The record keeps its entry, which lets a later download step fetch
        // the package again.
        const Package copy = *package;
        service->RemovePackage(&copy);
    }
}

// The report comes before the removal, while the package is still in place.
void PackagesController::AssetMissing(const Package& package, const std::string& name) {
    EventPreparationAnalytics::GameHandledException(package, Events::Core::ExceptionReason::no_data, name,
                                                    fmt::format("event_id:{}", _eventId));
    RemovePackage(&package);
}

void PackagesController::AssetInvalid(const Package& package, const std::string& name, const std::string& error) {
    EventPreparationAnalytics::GameHandledException(package, Events::Core::ExceptionReason::invalid_value, name,
                                                    fmt::format("event_id:{}. error: {}", _eventId, error));
    RemovePackage(&package);
}

std::shared_ptr<EventPreparationData> PackagesController::GetResourcesData() {
    if (!_event.IsBalancePrepared()) return nullptr;
    const Package* package = nullptr;
    // package is non-null whenever data is: GetObject returns an asset only for a downloaded
    // package. A missing or invalid data asset has already been reported and its package removed
    // by then.
    auto data = GetObjectWithValidation<EventPreparationData>(PackageType::Resources,
                                                              Constants::Common::ResourcesDataName, &package);
    auto* service = _host.PackagesService();
    if (!data || service == nullptr) return nullptr;
    const auto paths = data->AssetPaths();
    std::map<std::string, bool> found;
    // Every path starts as false, so one the service does not mark counts as missing.
    for (const auto& path : paths) found.emplace(path, false);
    const std::string subject = Constants::Common::ResourcesDataName;
    // A failed check as a whole is reported under the data asset's name, a single missing path
    // further down under its own. Neither removes the package, unlike AssetMissing.
    if (!service->TryCheckBundleResourcesExists(package->PackageType, package->PackageId, _eventId, found)) {
        EventPreparationAnalytics::GameHandledException(*package, Events::Core::ExceptionReason::no_data, subject,
                                                        fmt::format("event_id:{}", _eventId));
        return nullptr;
    }
    // Goes by the asset's own list rather than the sorted map, so the first missing path in that
    // order is reported and the rest are not looked at.
    for (const auto& path : paths) {
        if (found[path]) continue;
        EventPreparationAnalytics::GameHandledException(*package, Events::Core::ExceptionReason::no_data, path,
                                                        fmt::format("event_id:{}", _eventId));
        return nullptr;
    }
    // Written only after all checks have passed, so incomplete resources leave the record's flag
    // alone.
    _data->SetNeedCustomActionSheet(data->NeedCustomActionSheet);
    return data;
}

bool PackagesController::TryAddLocalizationSettings(PackageType source) {
    // Registration is tracked per source, so banner and resources can each add their own texts. A
    // repeated call returns here without loading the asset, and so cannot report it missing or
    // remove its package.
    if (_event.HasSettings(SettingsType::Localization, source)) return true;
    const auto texts =
        GetObject<Localization::EventLocalizationFiles>(source, Constants::Common::LocalizationFilesName);
    if (!texts) return false;
    _event.AddLocalizationSettings(texts->Files, source);
    return true;
}

bool PackagesController::TryAddThemesSettings(PackageType source) {
    // Same order as for the texts: a theme already registered for this source counts as success
    // without a look-up.
    if (_event.HasSettings(SettingsType::Theme, source)) return true;
    const auto themes =
        GetObject<Events::Core::EventThemesProviderAsset>(source, Constants::Common::ThemesProviderName);
    if (!themes) return false;
    _event.AddThemeSettings(themes->Provider, source);
    return true;
}

bool PackagesController::TryAddSoundSettings(PackageType source) {
    // Sounds follow the same pattern, again per source.
    if (_event.HasSettings(SettingsType::Sound, source)) return true;
    const auto sounds =
        GetObject<Events::Core::EventSoundSettingsAsset>(source, Constants::Common::SoundEngineSettingsName);
    if (!sounds) return false;
    _event.AddSoundSettings(sounds->Settings, source);
    return true;
}

void PackagesController::Clear() {
    // Runs before the service check, so the settings are removed even when there is no package
    // service.
    for (const auto source : {PackageType::Banner, PackageType::Resources}) {
        _event.RemoveThemeLocalizationAndSoundSettings(source);
    }
    if (auto* service = _event.Host().PackagesService()) {
        for (const auto& package : _data->Packages()) {
            service->RemovePackage(&package);
            service->RemovePackageUpdate(&package);
        }
        // Current and pending entries are copied into one list first, so the service calls do not
        // run while iterating over the record's own lists.
        auto all = std::vector<Package>(_data->PackagesCurrent().begin(), _data->PackagesCurrent().end());
        const auto& updates = _data->PackagesUpdate();
        all.insert(all.end(), updates.begin(), updates.end());
        for (const auto& package : all) {
            // The download is aborted before the removal, so that it cannot bring the package back
            // afterwards.
            service->AbortDownloadPackage(&package);
            service->RemovePackage(&package);
            service->RemovePackageUpdate(&package);
        }
    }
    // Deletes the record and takes it out of the registry, with or without a service. _data still
    // shares ownership, so Data() stays a valid reference until this controller is destroyed.
    if (auto controller = EventPackagesDataController::Registry::Find(_event.EventId())) {
        controller->Delete();
        EventPackagesDataController::Registry::Remove(_event.EventId());
    }
}

}  // namespace Quillfern::Event::Preparation
