#pragma once
// The header step run before every attempt: the caller's headers (refusals
// reported and judged by the model's strategy), then the user agent, the two
// id headers and the keep-alive headers. The user agent and the id headers
// replace a caller's header of the same name (names compared without case),
// so every request carries the app's own install and user ids.

#include "engine/net/http_client.h"
#include "sdk/net/queue/qnetwork_analytics.h"
#include "sdk/net/queue/qnetwork_dependencies.h"
#include "sdk/net/queue/qnetwork_request_model.h"

namespace Quillfern::Network {

class QNetworkHeaders {
public:
    static constexpr const char* KeepAliveValue = "timeout=600, max=1000";

    // False when the request must not be sent.
    static bool AssignHeaders(::Engine::HttpRequest& request, const QNetworkHeadersMap& headers,
                              const IQNetworkAppController* app, const IQNetworkHeaderStrategy& strategy,
                              const QNetworkAnalytics& analytics);

    static bool AssignProvidedHeaders(::Engine::HttpRequest& request, const QNetworkHeadersMap& headers,
                                      const IQNetworkHeaderStrategy& strategy, const QNetworkAnalytics& analytics);
    static void AssignAgentHeader(::Engine::HttpRequest& request, const IQNetworkAppController* app);
    static void AssignIdsHeaders(::Engine::HttpRequest& request, const IQNetworkAppController* app,
                                 const QNetworkAnalytics& analytics);
    static void AssignKeepAliveHeaders(::Engine::HttpRequest& request);
};

}  // namespace Quillfern::Network
