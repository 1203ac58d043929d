#include "sdk/native/analytics/analytics_android.h"

#include "sdk/native/analytics/quill_fern_analytics.h"

namespace Quillfern::Native {

using Engine::Android::MakeArgs;

AnalyticsAndroid::AnalyticsAndroid() : _analytics(AndroidInvoker::GetNativeClass(AndroidModule::Analytics)) {}

void AnalyticsAndroid::SetCommonParam(const std::string& key, const std::string& value) {
    _analytics.CallStatic("AnalyticsSetProperty", MakeArgs(key, value));
}

void AnalyticsAndroid::RemoveCommonParam(const std::string& key) {
    _analytics.CallStatic("AnalyticsRemoveProperty", MakeArgs(key));
}

void AnalyticsAndroid::SendEvent(const std::string& eventId, const std::string& json, bool withConsentParams) {
    if (withConsentParams) {
        // The consent module sends the event by id with its own parameters.
        AndroidInvoker::CallStatic(AndroidModule::Consent, "SendEventWithConsentParams", QuillFernAnalytics::Tag,
                                   eventId);
        return;
    }
    _analytics.CallStatic("AnalyticsSendEvent", MakeArgs(eventId, json));
}

void AnalyticsAndroid::BeginEvent(QuillFernAnalytics& builder, const std::string&) {
    builder.AppendRaw("{");
}

void AnalyticsAndroid::CompleteBuilder(QuillFernAnalytics& builder) {
    builder.AppendRaw("}");
}

void AnalyticsAndroid::SendEvent(const std::string& eventId, const AnalyticsDictionary* dictionary) {
    std::string json;
    json.reserve(QuillFernAnalytics::DefaultBuilderCapacity);
    json += '{';
    if (dictionary) {
        bool first = true;
        for (const auto& [key, value] : *dictionary) {
            if (!first) json += ',';
            first = false;
            json += '"';
            json += key;
            json += "\":";
            std::visit([&](const auto& v) { AnalyticsDetail::AppendValue(json, v); }, value);
        }
    }
    json += '}';
    _analytics.CallStatic("AnalyticsSendEvent", MakeArgs(eventId, json));
}

void AnalyticsAndroid::LogToFirebase(const std::string& log) {
    AndroidInvoker::CallStatic(AndroidModule::Crashlytics, "LogToFirebase", QuillFernAnalytics::Tag, log);
}

void AnalyticsAndroid::SetFirebaseCustomValue(const std::string& key, const std::string& value) {
    AndroidInvoker::CallStatic(AndroidModule::Crashlytics, "SetFirebaseCustomValue", QuillFernAnalytics::Tag, key,
                               value);
}

}  // namespace Quillfern::Native
