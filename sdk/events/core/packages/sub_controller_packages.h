/*
 * Declares the one object through which event types reach downloaded packages, composed of a cache
 * that owns the downloader and two readers for the package contents. Download, abort, remove and
 * test calls take a package configuration and go to the cache. Resource calls take plain type and
 * id numbers and go to a reader, so they need no configuration object. Initialize comes first,
 * since it loads the registry the cache works from. The order of the private members matters for
 * construction and destruction.
 */
#pragma once
// SubControllerPackages: the packages service the event types call:
// download, abort, test and remove packages, and read resources out of them
// as asset bundles or QFR resource packages. A null package is reported as
// invalid_value and answers false (tests), Error (downloads) or nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/subscription.h"
#include "sdk/events/core/event/i_event_sub_controllers.h"
#include "sdk/events/core/packages/asset_bundle_reader.h"
#include "sdk/events/core/packages/packages_caching_controller.h"
#include "sdk/events/core/packages/qfr_reader.h"

namespace Quillfern::Native {
// A forward declaration is enough because this header merely takes a reference; the source file
// includes the full type to subscribe.
class IQuillAppController;
}

namespace Quillfern::Events::Core::SubControllers {

class SubControllerPackages final : public ISubControllerPackages {
public:
    // Takes over the downloader and shares the reporter, which may be null: reports made by this
    // class are then dropped.
    SubControllerPackages(std::shared_ptr<IPackagesReporter> reporter, std::unique_ptr<IPackagesDownloader> downloader);

    // Loads the registry and applies waiting updates, then hands every play
    // session start (state started) to the downloader.
    void Initialize(Native::IQuillAppController& appController, Native::IQuillUtils& utilities) override;

    // `onDone` may be empty. For a null package it receives Error before the call returns;
    // otherwise the cache takes over both callbacks.
    void RequestDownloadPackage(const MasterConfigEventPackage* package,
                                const EventPackageDownloadCallbackDelegate& onDone, const AnalyticsEventMeta& meta,
                                bool useColdUpdate, bool isOnNewSession,
                                const EventPackageDownloadCallbackDelegate& onAttemptFailed);
    // A null package is ignored without a report, also in the three calls that follow.
    void RequestForceLastAttempt(const MasterConfigEventPackage* package, const AnalyticsEventMeta& meta);
    void AbortDownloadPackage(const MasterConfigEventPackage* package);
    void RemovePackage(const MasterConfigEventPackage* package);
    void RemovePackageUpdate(const MasterConfigEventPackage* package);

    // A null package is reported and answers false.
    bool IsPackageDownloaded(const MasterConfigEventPackage* package, bool withVersionCheck);
    // Whether the exact version is in use or waits as an update.
    bool IsPackageUpdateDownloaded(const MasterConfigEventPackage* package);

    // `names` is passed by reference straight to the bundle reader, so its values can change; the
    // caller's map is not copied here.
    bool TryCheckBundleResourcesExists(std::uint32_t packageType, std::uint32_t packageId, std::uint32_t eventId,
                                       std::map<std::string, bool>& names) const {
        return _bundles.TryCheckResourcesExists(packageType, packageId, eventId, names);
    }
    // Defined in the header because the compiler needs the body wherever an event type picks its
    // own T.
    template <typename T>
    std::shared_ptr<T> GetBundleResource(std::uint32_t packageType, std::uint32_t packageId,
                                         std::uint32_t eventId) const {
        return _bundles.GetResource<T>(packageType, packageId, eventId);
    }
    // The same lookup narrowed to one named resource of the bundle.
    template <typename T>
    std::shared_ptr<T> GetBundleResource(std::uint32_t packageType, std::uint32_t packageId, std::uint32_t eventId,
                                         const std::string& name) const {
        return _bundles.GetResource<T>(packageType, packageId, eventId, name);
    }

    // Hashes the name and then reads as the hash overload does. The text is empty for a missing
    // resource and also after a reported failure.
    [[nodiscard]] std::string GetQfrResourceString(std::uint32_t packageType, std::uint32_t packageId,
                                                   const std::string& resourceName) const;
    [[nodiscard]] std::string GetQfrResourceString(std::uint32_t packageType, std::uint32_t packageId,
                                                   std::uint32_t resourceHash) const;
    // Use the bytes form where an empty resource must be told from a missing one: the first gives
    // an empty vector, the second no value.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> GetQfrResourceBytes(std::uint32_t packageType,
                                                                               std::uint32_t packageId,
                                                                               const std::string& resourceName) const;
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> GetQfrResourceBytes(std::uint32_t packageType,
                                                                               std::uint32_t packageId,
                                                                               std::uint32_t resourceHash) const;

    // A reference into this object, valid as long as the object lives. Calls made through it
    // bypass the null checks and reports above.
    [[nodiscard]] PackagesCachingController& Caching() { return _caching; }

private:
    void ReportNullPackage(const std::string& source) const;

    // Checked before use, as it may be null.
    std::shared_ptr<IPackagesReporter> _reporter;
    // Members are built in this order whatever the constructor's list says, so the cache exists
    // before the readers.
    PackagesCachingController _caching;
    QfrReader _qfr;
    AssetBundleReader _bundles;
    // Declared last and so destroyed first: its callback uses `_caching`, which must still exist
    // while the subscription does.
    Quillfern::Core::Subscription _onSessionStateChanged;
};

}  // namespace Quillfern::Events::Core::SubControllers
