#pragma once
// What the package cache and its readers report: handled file errors and
// saved downloads. EventsCorePackagesReporter hands them to the framework's
// analytics sender.

#include <cstdint>
#include <string>

#include "sdk/events/core/analytics/analytics_types.h"

namespace Quillfern::Events::Core {

class IPackagesReporter {
public:
    virtual ~IPackagesReporter() = default;
    // A handled failure of the framework itself; the caller goes on.
    virtual void GameHandledExceptionInternal(const std::string& source, ExceptionReason reason,
                                              const std::string& object, const std::string& message) = 0;
    // A downloaded package was registered; `diskSpaceMb` is the free storage
    // in MiB, `isUpdate` whether it waits as a cold update.
    virtual void DownloadSuccess(const AnalyticsEventMeta& meta, float diskSpaceMb, std::uint32_t packageType,
                                 bool isUpdate) = 0;
};

// Sends the reports as "game_handled_exception" (module "events.core") and
// "lo_package_download_success".
class EventsCorePackagesReporter final : public IPackagesReporter {
public:
    void GameHandledExceptionInternal(const std::string& source, ExceptionReason reason, const std::string& object,
                                      const std::string& message) override;
    void DownloadSuccess(const AnalyticsEventMeta& meta, float diskSpaceMb, std::uint32_t packageType,
                         bool isUpdate) override;
};

}  // namespace Quillfern::Events::Core
