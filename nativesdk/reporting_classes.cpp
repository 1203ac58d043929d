// Analytics, metrics and crash reports: each call becomes one JSON line in
// the data folder.

#include "nativesdk/internal/java_lang.h"
#include "nativesdk/internal/json_checks.h"
#include "nativesdk/internal/stand_in_class.h"
#include "nativesdk/native_sdk.h"

namespace NativeSdk {

using Engine::Android::ArgAt;
using Engine::Android::FromJava;
using Engine::Android::JavaArgs;
using Engine::Android::JavaObjectPtr;
using Engine::Android::JavaValue;

namespace {

JavaValue Void() {
    return JavaValue{};
}

// The text as sent, plus its parsed form when it is JSON, so lines stay
// readable and tests can compare the exact bytes.
nlohmann::json WithParsed(nlohmann::json line, const char* key, const std::string& text) {
    line[key] = text;
    auto parsed = ParseBounded(text);
    line[std::string(key) + "_parsed"] = parsed ? std::move(*parsed) : nlohmann::json();
    return line;
}

void AddAnalytics(ClassList& classes) {
    auto analytics = std::make_shared<StandInClass>("com.quillfern.analytics.engine.AnalyticsPlugin");
    analytics
        ->On("AnalyticsSendEvent",
             [](NativeSdk& sdk, const JavaArgs& args) {
                 nlohmann::json line = {{"event", ArgAt<std::string>(args, 0)}, {"consent", false}};
                 sdk.Recorder().WriteLine(EventRecorder::AnalyticsFile,
                                          WithParsed(std::move(line), "json", ArgAt<std::string>(args, 1)));
                 return Void();
             })
        .On("AnalyticsSetProperty",
            [](NativeSdk& sdk, const JavaArgs& args) {
                sdk.Recorder().WriteLine(EventRecorder::AnalyticsFile, {{"set_property", ArgAt<std::string>(args, 0)},
                                                                        {"value", ArgAt<std::string>(args, 1)}});
                return Void();
            })
        .On("AnalyticsRemoveProperty", [](NativeSdk& sdk, const JavaArgs& args) {
            sdk.Recorder().WriteLine(EventRecorder::AnalyticsFile, {{"remove_property", ArgAt<std::string>(args, 0)}});
            return Void();
        });
    classes.push_back(analytics);
}

void AddMetrics(ClassList& classes) {
    auto metrics = std::make_shared<StandInClass>("com.quillfern.metrics.engine.MetricsPlugin");
    metrics
        ->On("RegisterMetrics",
             [](NativeSdk& sdk, const JavaArgs& args) {
                 sdk.Recorder().WriteLine(EventRecorder::MetricsFile, WithParsed({{"call", "RegisterMetrics"}}, "json",
                                                                                 ArgAt<std::string>(args, 0)));
                 return Void();
             })
        .On("UnregisterMetric",
            [](NativeSdk& sdk, const JavaArgs& args) {
                sdk.Recorder().WriteLine(EventRecorder::MetricsFile,
                                         {{"call", "UnregisterMetric"}, {"key", ArgAt<std::string>(args, 0)}});
                return Void();
            })
        .On("IncMetric",
            [](NativeSdk& sdk, const JavaArgs& args) {
                sdk.Recorder().WriteLine(EventRecorder::MetricsFile, {{"call", "IncMetric"},
                                                                      {"key", ArgAt<std::string>(args, 0)},
                                                                      {"value", ArgAt<std::string>(args, 1)}});
                return Void();
            })
        .On("SetMetric",
            [](NativeSdk& sdk, const JavaArgs& args) {
                sdk.Recorder().WriteLine(EventRecorder::MetricsFile,
                                         {{"call", "SetMetric"},
                                          {"key", ArgAt<std::string>(args, 0)},
                                          {"value", Engine::Android::ToDebugString(args.at(1))}});
                return Void();
            })
        .On("ResetMetrics", [](NativeSdk& sdk, const JavaArgs&) {
            sdk.Recorder().WriteLine(EventRecorder::MetricsFile, {{"call", "ResetMetrics"}});
            return Void();
        });
    classes.push_back(metrics);
}

void AddCrashlytics(ClassList& classes) {
    auto crashlytics = std::make_shared<StandInClass>("com.quillfern.wrappers.Crashlytics");
    crashlytics
        ->On("LogEngineException",
             [](NativeSdk& sdk, const JavaArgs& args) {
                 auto exception = FromJava<JavaObjectPtr>(args.at(0));
                 nlohmann::json line = {{"kind", "engine_exception"}};
                 if (auto* e = dynamic_cast<ExceptionObject*>(exception.get())) line["exception"] = e->ToJson();
                 sdk.Recorder().WriteLine(EventRecorder::CrashesFile, line);
                 return Void();
             })
        .On("LogToFirebase",
            [](NativeSdk& sdk, const JavaArgs& args) {
                sdk.Recorder().WriteLine(EventRecorder::CrashesFile,
                                         {{"kind", "log"}, {"text", ArgAt<std::string>(args, 0)}});
                return Void();
            })
        .On("SetFirebaseCustomValue", [](NativeSdk& sdk, const JavaArgs& args) {
            sdk.Recorder().WriteLine(EventRecorder::CrashesFile, {{"kind", "custom_value"},
                                                                  {"key", ArgAt<std::string>(args, 0)},
                                                                  {"value", ArgAt<std::string>(args, 1)}});
            return Void();
        });
    classes.push_back(crashlytics);
}

}  // namespace

void AddReportingClasses(ClassList& classes) {
    AddAnalytics(classes);
    AddMetrics(classes);
    AddCrashlytics(classes);
}

}  // namespace NativeSdk
