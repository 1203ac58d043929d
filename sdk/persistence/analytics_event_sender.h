#pragma once
// The narrow view of the analytics event builder that persistence reports go
// through: one event id, its text parameters in order, whether consent
// parameters are added, and the caller's name. The composition root binds the
// application's analytics here; without a sender, reports are dropped.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillfern::Persistence {

struct AnalyticsParam {
    std::string Key;
    std::string Value;
    bool operator==(const AnalyticsParam&) const = default;
};

class IAnalyticsEventSender {
public:
    virtual ~IAnalyticsEventSender() = default;
    virtual void Send(std::string_view eventId, const std::vector<AnalyticsParam>& params, bool withConsentParameters,
                      std::string_view callerName) = 0;
};

// Process-wide sender used by the static serializer reports. Thread-safe.
void SetAnalyticsEventSender(std::shared_ptr<IAnalyticsEventSender> sender);
[[nodiscard]] std::shared_ptr<IAnalyticsEventSender> GetAnalyticsEventSender();

}  // namespace Quillfern::Persistence
