/*
 * Declares the typed reports for failed requests and refused headers around one sender that is
 * handed in at construction.
 */
#pragma once
// The queue's analytics: "qnetwork_request_error" for data-processing
// failures, "game_handled_exception" for refused headers.

#include <optional>
#include <string>

#include "engine/net/http_client.h"
#include "sdk/net/queue/qnetwork_dependencies.h"
#include "sdk/net/queue/qnetwork_request.h"

namespace Quillfern::Network {

class QNetworkAnalytics {
public:
    static constexpr const char* ModuleName = "qnetwork";
    static constexpr const char* ModuleVersion = "2.1.1";

    enum class AnalyticsEvents { qnetwork_request_error = 0, game_handled_exception = 1 };

    explicit QNetworkAnalytics(IQNetworkAnalyticsSender* sender) : _sender(sender) {}

    void RequestError(const QNetworkRequest& request) const;
    // The value is optional because a caller's header may come without one, and a missing value is
    // itself a reported case.
    void InvalidHeaderClient(const ::Engine::HttpRequest& request, const std::string& key,
                             const std::optional<std::string>& value) const;
    // For headers the queue sets itself, where a value exists even if it is empty.
    void InvalidHeaderAuto(const ::Engine::HttpRequest& request, const std::string& key,
                           const std::string& value) const;
    void InvalidHeader(const ::Engine::HttpRequest& request, const std::string& key,
                       const std::optional<std::string>& value, const std::string& message) const;

private:
    // Held as a plain pointer and not deleted by this class, so the sender must outlive this
    // object.
    IQNetworkAnalyticsSender* _sender;
};

}  // namespace Quillfern::Network
