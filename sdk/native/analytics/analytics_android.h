#pragma once
// The native analytics module as the platform side of analytics.

#include "sdk/native/analytics/i_analytics.h"
#include "sdk/native/bridge/android_invoker.h"

namespace Quillfern::Native {

class AnalyticsAndroid final : public IAnalytics {
public:
    // Takes the analytics module's class handle; fails when the native side
    // has no such class.
    AnalyticsAndroid();

    void SetCommonParam(const std::string& key, const std::string& value) override;
    void RemoveCommonParam(const std::string& key) override;
    void SendEvent(const std::string& eventId, const std::string& json, bool withConsentParams) override;
    void BeginEvent(QuillFernAnalytics& builder, const std::string& eventId) override;
    void CompleteBuilder(QuillFernAnalytics& builder) override;
    void SendEvent(const std::string& eventId, const AnalyticsDictionary* dictionary) override;
    void LogToFirebase(const std::string& log) override;
    void SetFirebaseCustomValue(const std::string& key, const std::string& value) override;

private:
    IAndroidNativeInvoker& _analytics;
};

}  // namespace Quillfern::Native
