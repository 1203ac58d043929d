#pragma once
// The records that the package cache shares with the configuration, the
// downloader and analytics: a configured package, the analytics identity of
// its event, the download outcome and the handled-error reasons.
//
// FIXME: the master configuration, network and analytics modules own these
// records; they stay here, with the same names and fields, until those
// modules are joined with this one.

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/native/analytics/handled_exception_reason.h"

namespace Quillfern::Events::Core {

// Banner 1, Resources 2, Localization 3, Levels 4.
enum class EventPackageType : std::uint32_t { Banner = 1, Resources = 2, Localization = 3, Levels = 4 };

// The type's name in lower case ("banner" ...), as analytics sends it; the
// decimal number for a value outside the list.
std::string EventPackageTypeCategory(std::uint32_t packageType);

// One downloadable package of a configured event.
struct MasterConfigEventPackage {
    std::uint32_t PackageType = 0;
    std::uint32_t PackageId = 0;
    std::uint32_t UpdatedAtUnix = 0;  // the package's version
    std::uint32_t SizeBytes = 0;
    std::string Url;
    std::uint32_t Crc = 0;
};

// The analytics identity of one event; Url and Time are filled in by the
// downloader after a successful download.
struct AnalyticsEventMeta {
    std::string AnalyticsId;
    std::uint32_t EventId = 0;
    std::string EventTypeName;
    std::string ModuleVersion;
    std::string Url;
    std::uint32_t Time = 0;
};

enum class PackageCallbackReason : std::int32_t { Success = 0, NoInternet = 1, NoSpace = 2, BadFile = 3, Error = 4 };

// The reasons of handled-error reports, as the native analytics names them.
using ExceptionReason = Native::GameHandledReason;

}  // namespace Quillfern::Events::Core
