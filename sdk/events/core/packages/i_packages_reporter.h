#pragma once
// What the package cache and its readers report: handled file errors and
// saved downloads. The framework's analytics sender implements it.
//
// FIXME: joined with the framework's analytics sender, which sends these as
// "game_handled_exception" (module "events.core") and
// "lo_package_download_success".

#include <string>

#include "sdk/events/core/packages/package_records.h"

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

}  // namespace Quillfern::Events::Core
