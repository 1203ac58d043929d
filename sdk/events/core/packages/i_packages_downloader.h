#pragma once
// The package downloader as the package cache drives it: it fetches a
// package version into its update file and hands it back through one of the
// two registration callbacks.
//
// PackagesDownloader (sdk/events/core/downloads/) implements it; a package
// cache made without one answers downloads it cannot serve from disk with
// Error.

#include <functional>

#include "sdk/events/core/analytics/analytics_types.h"
#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/core/network/sub_controller_network.h"

namespace Quillfern::Native {
class IQuillUtils;
}

namespace Quillfern::Events::Core {

using EventPackageDownloadCallbackDelegate = std::function<void(PackageCallbackReason)>;
// Registers a downloaded package version; false when it could not be moved
// into place.
using PackageCallback = std::function<bool(const MasterConfigEventPackage&, const AnalyticsEventMeta&)>;

class IPackagesDownloader {
public:
    virtual ~IPackagesDownloader() = default;
    // Keeps the utilities and the two callbacks and asks for the CDN list.
    virtual void Initialize(Native::IQuillUtils* utilities, PackageCallback addToRegistry,
                            PackageCallback addToUpdate) = 0;
    virtual void Download(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta,
                          EventPackageDownloadCallbackDelegate onDone, bool useColdUpdate, bool isOnNewSession,
                          EventPackageDownloadCallbackDelegate onAttemptFailed) = 0;
    virtual void ForceRunLastAttempt(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta) = 0;
    virtual void AbortDownload(const MasterConfigEventPackage& package) = 0;
    // A play session started.
    virtual void OnSessionChanged() = 0;
};

}  // namespace Quillfern::Events::Core
