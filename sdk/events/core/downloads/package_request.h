#pragma once
// One download of one package version, from its creation until it succeeds
// or is aborted; failed passes keep it waiting for the next start pass.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/core/event.h"
#include "sdk/events/core/analytics/analytics_types.h"
#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/core/packages/i_packages_downloader.h"

namespace Quillfern::Events::Core {

struct PackageRequest {
    MasterConfigEventPackage Config;
    AnalyticsEventMeta AnalyticsMeta;
    std::vector<EventPackageDownloadCallbackDelegate> Callbacks;         // the outcome of each pass
    std::vector<EventPackageDownloadCallbackDelegate> CallbacksAttempt;  // every failed attempt
    bool UseColdUpdate = false;                                          // once asked for, it stays
    bool IsStarted = false;
    std::vector<std::string> Cdn;  // the bases, taken when the pass starts
    std::size_t CdnIndex = 0;
    Engine::DateTime StartTime;
    std::uint64_t RequestId = 0;  // the queue's id of the running attempt
    std::uint64_t Attempt = 0;    // which start of the downloader the running attempt is

    // A request stands for a package's type, id and version together.
    [[nodiscard]] bool IsFor(const MasterConfigEventPackage& package) const {
        return Config.PackageType == package.PackageType && Config.PackageId == package.PackageId &&
               Config.UpdatedAtUnix == package.UpdatedAtUnix;
    }
};

using PackageRequestAborted = Quillfern::Core::Event<const PackageRequest&>;

}  // namespace Quillfern::Events::Core
