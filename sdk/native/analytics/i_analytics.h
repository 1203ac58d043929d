#pragma once
// The platform side of analytics: where finished events go.

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quillfern::Native {

class QuillFernAnalytics;

// One value of a ready parameter dictionary.
using AnalyticsValue = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string>;
// A parameter dictionary in its enumeration order.
using AnalyticsDictionary = std::vector<std::pair<std::string, AnalyticsValue>>;

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void SetCommonParam(const std::string& key, const std::string& value) = 0;
    virtual void RemoveCommonParam(const std::string& key) = 0;
    virtual void SendEvent(const std::string& eventId, const std::string& json, bool withConsentParams) = 0;
    // Opens the builder's object ("{").
    virtual void BeginEvent(QuillFernAnalytics& builder, const std::string& eventId) = 0;
    // Closes the builder's object ("}").
    virtual void CompleteBuilder(QuillFernAnalytics& builder) = 0;
    // Sends the dictionary as one flat JSON object.
    virtual void SendEvent(const std::string& eventId, const AnalyticsDictionary* dictionary) = 0;
    virtual void LogToFirebase(const std::string& log) = 0;
    virtual void SetFirebaseCustomValue(const std::string& key, const std::string& value) = 0;
};

}  // namespace Quillfern::Native
