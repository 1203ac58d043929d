/*
 * Turns messages from the pump into data callbacks for the A/B groups and the config. Both Android
 * feeds register their listener first and only then start their native module, so an early answer
 * is not missed. The A/B text passes through unchanged, while the config text is unwrapped from a
 * JSON envelope.
 */
#include "sdk/native/config/data_updaters.h"

#include <nlohmann/json.hpp>

#include "sdk/native/analytics/quill_fern_analytics.h"
#include "sdk/native/bridge/android_invoker.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/config/quill_config.h"

namespace Quillfern::Native {

void AnDataUpdaterAndroid::OnInitialize() {
    // Kept in a member because the pump holds listeners weakly: a local pointer would expire when
    // this method returns.
    _listener = QuillDispatcher::MakeListener([this](const std::string& message, const std::string& data) {
        if (message == "QABTestUpdated") OnDataReceived(data);
    });
    QuillDispatcher::RegisterListener(_listener);
    AndroidInvoker::CallStatic(AndroidModule::Ab, "AbTestInit", QuillAbController::Tag);
}

void ConfigDataUpdaterBase::OnInitialize() {
    // The virtual call lets a subclass filter by message name; without an override every message
    // of the pump gets through.
    _listener = QuillDispatcher::MakeListener(
        [this](const std::string& message, const std::string& data) { OnNativeCallback(message, data); });
    QuillDispatcher::RegisterListener(_listener);
}

void ConfigDataUpdaterBase::OnNativeCallback(const std::string&, const std::string& data) {
    OnDataReceived(data);
}

std::optional<ConfigDataUpdaterAndroid::Config> ConfigDataUpdaterAndroid::ReadEnvelope(const std::string& data) {
    // With exceptions off, malformed text gives a discarded value instead of throwing into the
    // dispatch.
    const auto envelope = nlohmann::json::parse(data, nullptr, false);
    if (envelope.is_discarded() || !envelope.is_object()) return std::nullopt;
    Config config;
    const auto it = envelope.find("config");
    // {"config":"x"} reads as x and {"config":5} as the empty text, while [1] was already turned
    // away above.
    if (it != envelope.end() && it->is_string()) config.config = it->get<std::string>();
    return config;
}

void ConfigDataUpdaterAndroid::OnInitialize() {
    ConfigDataUpdaterBase::OnInitialize();
    AndroidInvoker::CallStatic(AndroidModule::Config, "ConfigInit", QuillConfig::Tag);
}

void ConfigDataUpdaterAndroid::OnNativeCallback(const std::string& message, const std::string& data) {
    if (message != "QConfigReceived") return;
    // An unreadable envelope leaves the current config as it is.
    const auto envelope = ReadEnvelope(data);
    if (!envelope) {
        QuillFernAnalytics::WrappersException(QuillConfig::Tag, HandledExceptionReason::parse_error, "QConfigReceived",
                                              "config envelope is not a JSON object");
        return;
    }
    // An empty config text is passed on too.
    OnDataReceived(envelope->config);
}

std::unique_ptr<DataUpdater> AbDataUpdaterFactory::GetImplementation() {
    return std::make_unique<AnDataUpdaterAndroid>();
}

std::unique_ptr<DataUpdater> ConfigDataUpdaterFactory::GetImplementation() {
    return std::make_unique<ConfigDataUpdaterAndroid>();
}

}  // namespace Quillfern::Native
