/*
 * Carries metric and app-update calls to their native modules through AndroidInvoker. QuillMetrics
 * converts records to JSON and forwards to the platform object that Initialize makes; the update
 * calls need no set-up, because their implementation is a static object built on first use.
 */
#include "sdk/native/metrics/quill_metrics.h"

#include <stdexcept>

#include "sdk/core/exceptions.h"
#include "sdk/native/bridge/android_invoker.h"

namespace Quillfern::Native {

namespace {
constexpr const char* MetricsTag = "[ads]";
}

void QuillMetricsAndroid::RegisterMetrics(const std::string& json) {
    AndroidInvoker::CallStatic(AndroidModule::MetricsPlugin, "RegisterMetrics", MetricsTag, json);
}
void QuillMetricsAndroid::UnregisterMetric(const std::string& key) {
    AndroidInvoker::CallStatic(AndroidModule::MetricsPlugin, "UnregisterMetric", MetricsTag, key);
}
// The native method is called "IncMetric", unlike this one; the string must match the native side.
void QuillMetricsAndroid::IncrementMetric(const std::string& key, const std::string& increment) {
    AndroidInvoker::CallStatic(AndroidModule::MetricsPlugin, "IncMetric", MetricsTag, key, increment);
}
void QuillMetricsAndroid::SetMetric(const std::string& key, const std::string& value) {
    AndroidInvoker::CallStatic(AndroidModule::MetricsPlugin, "SetMetric", MetricsTag, key, value);
}
void QuillMetricsAndroid::ResetMetrics() {
    AndroidInvoker::CallStatic(AndroidModule::MetricsPlugin, "ResetMetrics", MetricsTag);
}

void QuillMetrics::RegisterMetrics(const std::vector<Metric>& metrics) {
    Platform().RegisterMetrics(MetricConversions::ConvertMetricsToJson(metrics));
}

IQuillMetricsImplementation& QuillMetrics::Platform() {
    // Every metric operation comes through here, so this one check covers a use before Initialize.
    if (!_implementation) throw Core::QNotInitializedException("QuillMetrics");
    return *_implementation;
}

// The platform side is stored before the event is raised, so a subscriber can use the metrics at
// once. A repeated call destroys the previous platform object, and references obtained from
// Platform() end with it.
void QuillMetrics::Initialize() {
    _implementation = CreateImplementation();
    _initialized.Raise(*this);
}

bool InAppUpdateAndroid::IsUpdateReadyToInstall(const std::string& tag) {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::AppUpdatePlugin, "IsUpdateReadyToInstall", tag);
}
// The native name is "InstallUpdate"; its answer is passed back unchanged.
bool InAppUpdateAndroid::TryToInstallUpdate(const std::string& tag) {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::AppUpdatePlugin, "InstallUpdate", tag);
}

namespace {
IInAppUpdate& UpdateImplementation() {
    static InAppUpdateAndroid implementation;
    return implementation;
}
}  // namespace

bool InAppUpdate::IsUpdateReadyToInstall(const std::string& tag) {
    return UpdateImplementation().IsUpdateReadyToInstall(tag);
}
bool InAppUpdate::TryToInstallUpdate(const std::string& tag) {
    return UpdateImplementation().TryToInstallUpdate(tag);
}

}  // namespace Quillfern::Native
