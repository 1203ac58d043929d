/*
 * Turns reports of handled errors and resource-state changes into analytics events and hands them
 * to the sender. A report made through the main-thread entry point or for a resource state waits
 * in the helper's queue, while the direct exception call sends at once on the calling thread.
 * Resource-state reports also depend on an atomic flag, refreshed from the config at Init and on
 * each config update.
 */
#include "sdk/net/vexa/vexa_analytics.h"

#include "sdk/net/vexa/records/vexa_records.h"

namespace Quillfern::VEXA {

// Names are found by the enumerator's number, so the list must keep the order of
// GameHandledException: parse_error is 2 and gives names[2].
const char* Name(GameHandledException reason) {
    static const char* const names[] = {"no_data",          "invalid_value",     "parse_error",     "serialize_error",
                                        "no_file",          "read_exception",    "write_exception", "download_error",
                                        "delete_exception", "migration_exeption"};
    return names[static_cast<int>(reason)];
}

const char* Name(ResourceState state) {
    static const char* const names[] = {"downloaded", "updated", "invalidated", "deleted_expired",
                                        "deleted_cache_failed"};
    return names[static_cast<int>(state)];
}

Analytics::Analytics(RequestHelper& helper, Network::IQNetworkAnalyticsSender* sender, std::string appVersion)
    : _helper(helper), _sender(sender), _appVersion(std::move(appVersion)) {}

Analytics::~Analytics() {
    if (_config != nullptr) {
        _configToken.Reset();
    }
}

// With a null config there is no subscription, and the flag keeps its value, which starts as off.
void Analytics::Init(Network::IQNetworkConfigController* config) {
    _config = config;
    if (_config != nullptr) {
        _configToken = _config->ConfigUpdated.Subscribe([this] { UpdateResourceStateAnalyticsEnabledParam(); });
    }
    // Picks up the value already in force, without waiting for the next update.
    UpdateResourceStateAnalyticsEnabledParam();
}

void Analytics::UpdateResourceStateAnalyticsEnabledParam() {
    if (_config == nullptr) {
        return;
    }
    // Only an exact 1 turns the reports on; 0 is the fallback.
    _sendingResourceState = _config->GetConfigValue(ResourceStateAnalyticsEnabledKey, 0) == 1;
}

void Analytics::SendGameHandledExceptionMainTread(GameHandledException reason, std::optional<std::string> object,
                                                  std::optional<std::string> message) {
    // The closure owns the strings, since it runs after this call has returned; `this` must still
    // exist then.
    _helper.Enqueue([this, reason, object = std::move(object), message = std::move(message)] {
        SendGameHandledException(Source, reason, object, message);
    });
}

void Analytics::SendGameHandledException(const std::string& source, GameHandledException reason,
                                         const std::optional<std::string>& object,
                                         const std::optional<std::string>& message) {
    if (_sender == nullptr) {
        return;
    }
    Network::AnalyticsParameters parameters{
        {"module", Constants::ModuleName},
        {"version", Constants::PackageVersion},
        {"source", source},
        {"reason", Name(reason)},
    };
    // An absent object or message leaves its key out of the event, while an empty string is still
    // sent.
    if (object) {
        parameters.emplace_back("object", *object);
    }
    if (message) {
        parameters.emplace_back("message", *message);
    }
    _sender->SendEvent("game_handled_exception", parameters, "SendGameHandledException");
}

void Analytics::SendResourceStateChanged(const std::string& object, ResourceState state) {
    // Tested when the change is reported, not when it is sent: an event already queued still goes
    // out if the reports are turned off meanwhile.
    if (!_sendingResourceState.load()) {
        return;
    }
    _helper.Enqueue([this, object, state] {
        if (_sender == nullptr) {
            return;
        }
        _sender->SendEvent("vexa_resource_state",
                           {{"module_ver", Constants::PackageVersion},
                            {"version", _appVersion},
                            {"object", object},
                            {"state", Name(state)}},
                           "SendResourceStateChanged");
    });
}

}  // namespace Quillfern::VEXA
