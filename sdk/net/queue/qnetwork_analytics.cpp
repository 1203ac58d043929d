/*
 * Turns request failures and rejected headers into named analytics events with text parameters.
 * Both kinds of event go through the one sender, and without a sender every call returns before
 * building anything. The two public header methods differ only in the message they pass to
 * InvalidHeader.
 */
#include "sdk/net/queue/qnetwork_analytics.h"

namespace Quillfern::Network {

void QNetworkAnalytics::RequestError(const QNetworkRequest& request) const {
    if (_sender == nullptr) {
        return;
    }
    const auto& web = request.WebRequest;
    // The handler can be absent even when the web request exists, so each is tested separately
    // below.
    const auto& sink = web != nullptr ? web->GetDownloadHandler() : nullptr;
    // Sends an empty error as "null", the same text used when the request or handler is absent.
    const auto orNull = [](const std::string& text) { return text.empty() ? std::string("null") : text; };
    AnalyticsParameters parameters{
        {"url", request.Model.Url},
        {"result", web != nullptr ? ::Engine::HttpResultName(web->Result()) : "null"},
        {"message", web != nullptr ? orNull(web->Error()) : "null"},
        {"object", sink != nullptr ? sink->TypeName() : "null"},
        {"reason", sink != nullptr ? orNull(sink->Error()) : "null"},
        {"module_ver", ModuleVersion},
    };
    _sender->SendEvent("qnetwork_request_error", parameters, "RequestError");
}

void QNetworkAnalytics::InvalidHeaderClient(const ::Engine::HttpRequest& request, const std::string& key,
                                            const std::optional<std::string>& value) const {
    InvalidHeader(request, key, value, "invalid header (client)");
}

void QNetworkAnalytics::InvalidHeaderAuto(const ::Engine::HttpRequest& request, const std::string& key,
                                          const std::string& value) const {
    InvalidHeader(request, key, value, "invalid header (auto)");
}

void QNetworkAnalytics::InvalidHeader(const ::Engine::HttpRequest& request, const std::string& key,
                                      const std::optional<std::string>& value, const std::string& message) const {
    if (_sender == nullptr) {
        return;
    }
    // A missing value is written as an empty one: key "X-Id" without a value gives 'X-Id':'' as
    // the object.
    AnalyticsParameters parameters{
        {"module", ModuleName},
        {"version", ModuleVersion},
        {"source", request.Url()},
        {"reason", "invalid_value"},
        {"object", "'" + key + "':'" + value.value_or("") + "'"},
        {"message", message},
    };
    _sender->SendEvent("game_handled_exception", parameters, "InvalidHeader");
}

}  // namespace Quillfern::Network
