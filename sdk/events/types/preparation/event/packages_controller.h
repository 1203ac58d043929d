#pragma once
// PackagesController: one preparation event's packages. Downloads banner,
// resources and levels in that order, keeps the event's record of current
// and pending packages, takes newer banner, resources and localization
// packages as pending updates (they become current when the event is next
// built), switches a levels package at once, and reads the event's balance
// out of the current levels package. A configuration without a package of a
// type leaves no pending entry for it (the packages record has no empty
// entries). Main thread only.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/core/network/sub_controller_network.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/types/preparation/assets/event_preparation_data_assets.h"
#include "sdk/events/types/preparation/data/event_packages_data_controller.h"
#include "sdk/events/types/preparation/event/balance_controller.h"
#include "sdk/events/types/preparation/event/balance_reader.h"
#include "sdk/events/types/preparation/event/i_preparation_event_host.h"

namespace Quillfern::Event::Preparation {

class PreparationEvent;

class PackagesController {
public:
    using Package = Events::Core::MasterConfigEventPackage;
    using PackageType = Events::Core::EventPackageType;
    using Reason = Events::Core::PackageCallbackReason;

    explicit PackagesController(PreparationEvent& event);
    ~PackagesController();
    PackagesController(const PackagesController&) = delete;
    PackagesController& operator=(const PackagesController&) = delete;

    [[nodiscard]] EventPackagesDataController& Data() const { return *_data; }
    [[nodiscard]] BalanceController& Balance() { return _balance; }
    Quillfern::Core::Event<Reason>& ResourcesLoaded() { return _resourcesLoaded; }

    // The current package of the type, or null.
    [[nodiscard]] const Package* GetCurrentPackage(PackageType type) const;
    [[nodiscard]] bool IsPackageDownloaded(PackageType type) const;
    [[nodiscard]] const Package* GetDownloadedPackage(PackageType type) const;
    [[nodiscard]] bool IsBannerLoaded() const { return IsPackageDownloaded(PackageType::Banner); }
    [[nodiscard]] bool IsLevelsLoaded() const { return IsPackageDownloaded(PackageType::Levels); }
    [[nodiscard]] bool IdResourcesAndLevelsLoaded() const {
        return IsPackageDownloaded(PackageType::Resources) && IsLevelsLoaded();
    }
    [[nodiscard]] bool IsAllPackagesLoaded() const { return IsBannerLoaded() && IdResourcesAndLevelsLoaded(); }

    void DownloadBanner();
    void DownloadResources();
    void DownloadLevels();
    void DownloadUpdates();

    // The balance look-up on the downloaded current levels package, with the
    // saved variant and segment.
    bool TryGetBalance(BalanceReader::Result& result);
    void RemovePackage(const Package* package);

    // A named asset of the downloaded current package of the type; a missing
    // one is reported and costs the package its downloaded copy.
    template <typename T>
    std::shared_ptr<T> GetObject(PackageType type, const std::string& name, const Package** package = nullptr) {
        const auto* downloaded = GetDownloadedPackage(type);
        if (package != nullptr) *package = downloaded;
        auto* service = _host.PackagesService();
        if (downloaded == nullptr || service == nullptr) return nullptr;
        auto asset = service->GetBundleResource<T>(downloaded->PackageType, downloaded->PackageId, _eventId, name);
        if (!asset) AssetMissing(*downloaded, name);
        return asset;
    }
    // A named asset of the downloaded current package of the type, or null; a missing one is left at that
    // (for what the package may leave out).
    template <typename T>
    std::shared_ptr<T> FindObject(PackageType type, const std::string& name) {
        const auto* downloaded = GetDownloadedPackage(type);
        auto* service = _host.PackagesService();
        if (downloaded == nullptr || service == nullptr) return nullptr;
        return service->GetBundleResource<T>(downloaded->PackageType, downloaded->PackageId, _eventId, name);
    }
    // The same, and the asset must pass its own check.
    template <typename T>
    requires std::derived_from<T, IPreparationEventValidation> std::shared_ptr<T> GetObjectWithValidation(
        PackageType type, const std::string& name, const Package** package = nullptr) {
        const Package* found = nullptr;
        auto asset = GetObject<T>(type, name, &found);
        if (package != nullptr) *package = found;
        std::string error;
        if (asset && !asset->IsDataValid(error)) {
            AssetInvalid(*found, name, error);
            return nullptr;
        }
        return asset;
    }
    // The event's resources data once its named assets are all in the
    // resources package; none without a prepared balance.
    std::shared_ptr<EventPreparationData> GetResourcesData();
    // The texts, theme or sounds of the downloaded current package of the
    // type, by their fixed asset names, registered for the event unless they
    // already are; false when the asset is missing (reported, and the package
    // loses its downloaded copy).
    bool TryAddLocalizationSettings(PackageType source);
    bool TryAddThemesSettings(PackageType source);
    bool TryAddSoundSettings(PackageType source);
    // The themes, texts and sounds of the banner and resources packages leave
    // the framework; every package and pending update of the event leaves the
    // registry; the packages record is deleted.
    void Clear();

private:
    // Banner and resources steps: download unless there, then `onSuccess`.
    void DownloadStep(PackageType type, void (PackagesController::*onSuccess)(),
                      void (PackagesController::*onFailure)(Reason));
    void OnBannerLoaded();
    void OnResourcesLoaded();
    void OnResourcesFailed(Reason reason);
    void OnBannerFailed(Reason /*reason*/) {}
    void OnLevelsDownloaded(Reason reason);
    bool DownloadUpdate(PackageType type);
    void AskForBannerAndPopup();
    // The event is Wait or Active.
    [[nodiscard]] bool IsWaitingOrActive() const;
    // A callback that runs only while this controller lives.
    template <typename F>
    auto Guarded(F f) {
        return [alive = std::weak_ptr<int>(_alive), f = std::move(f)](auto... args) {
            if (alive.lock()) f(args...);
        };
    }
    [[nodiscard]] const Package* ConfigPackage(PackageType type) const;
    void AssetMissing(const Package& package, const std::string& name);
    void AssetInvalid(const Package& package, const std::string& name, const std::string& error);
    [[nodiscard]] const Package* PendingUpdate(PackageType type) const;

    PreparationEvent& _event;
    IPreparationEventHost& _host;
    std::uint32_t _eventId;
    std::shared_ptr<EventPackagesDataController> _data;
    BalanceController _balance;
    Quillfern::Core::Event<Reason> _resourcesLoaded;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Quillfern::Event::Preparation
