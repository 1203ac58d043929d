/*
 * Passes each report, arguments unchanged, to the EventsCoreAnalytics function of the same name.
 * The class keeps no state, so code that needs other handling, such as a test, can supply its own
 * IPackagesReporter.
 */
#include "sdk/events/core/packages/i_packages_reporter.h"

#include "sdk/events/core/analytics/events_core_analytics.h"

namespace Quillfern::Events::Core {

void EventsCorePackagesReporter::GameHandledExceptionInternal(const std::string& source, ExceptionReason reason,
                                                              const std::string& object, const std::string& message) {
    EventsCoreAnalytics::GameHandledExceptionInternal(source, reason, object, message);
}

void EventsCorePackagesReporter::DownloadSuccess(const AnalyticsEventMeta& meta, float diskSpaceMb,
                                                 std::uint32_t packageType, bool isUpdate) {
    EventsCoreAnalytics::DownloadSuccess(meta, diskSpaceMb, packageType, isUpdate);
}

}  // namespace Quillfern::Events::Core
