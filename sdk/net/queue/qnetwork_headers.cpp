/*
 * Fills in a request's headers in a fixed order, with the caller's headers first and the app's own
 * after them. Only the caller's step can stop the request, and then none of the later steps run.
 * The keep-alive step reads back what the earlier steps left on the request, so it has to stay
 * last.
 */
#include "sdk/net/queue/qnetwork_headers.h"

namespace Quillfern::Network {

bool QNetworkHeaders::AssignHeaders(::Engine::HttpRequest& request, const QNetworkHeadersMap& headers,
                                    const IQNetworkAppController* app, const IQNetworkHeaderStrategy& strategy,
                                    const QNetworkAnalytics& analytics) {
    if (!AssignProvidedHeaders(request, headers, strategy, analytics)) {
        return false;
    }
    AssignAgentHeader(request, app);
    AssignIdsHeaders(request, app, analytics);
    AssignKeepAliveHeaders(request);
    return true;
}

bool QNetworkHeaders::AssignProvidedHeaders(::Engine::HttpRequest& request, const QNetworkHeadersMap& headers,
                                            const IQNetworkHeaderStrategy& strategy,
                                            const QNetworkAnalytics& analytics) {
    for (const auto& [key, value] : headers) {
        // An empty name is reported and skipped without asking the strategy, so it cannot abort
        // the request.
        if (key.empty()) {
            analytics.InvalidHeaderClient(request, key, value);
            continue;
        }
        if (!value.has_value() || !request.SetRequestHeader(key, *value)) {
            analytics.InvalidHeaderClient(request, key, value);
            // The strategy decides by header name whether a missing or refused value is fatal. On
            // abort the headers after this one are not tried.
            if (strategy.IsNeedAbortRequest(key)) {
                return false;
            }
        }
    }
    return true;
}

void QNetworkHeaders::AssignAgentHeader(::Engine::HttpRequest& request, const IQNetworkAppController* app) {
    std::string qaid;
    std::string version;
    if (app != nullptr) {
        // An unknown id leaves the part before the slash empty: id "abc" with version "1.2" gives
        // "abc/1.2", no id gives "/1.2", and a null app gives "/".
        qaid = app->Qaid().value_or("");
        version = app->AppVersion();
    }
    // Replaces a caller's "user-agent" of any case: every request names the app.
    request.SetRequestHeader("user-agent", qaid + "/" + version);
}

void QNetworkHeaders::AssignIdsHeaders(::Engine::HttpRequest& request, const IQNetworkAppController* app,
                                       const QNetworkAnalytics& analytics) {
    // Both headers are attempted even when an id is unknown, with an empty value. A refusal is
    // reported but does not stop the request.
    const std::pair<const char*, std::string> ids[] = {
        {"X-QUILL-QAID", app != nullptr ? app->Qaid().value_or("") : ""},
        {"X-QUILL-QUID", app != nullptr ? app->Quid().value_or("") : ""},
    };
    for (const auto& [key, value] : ids) {
        if (!request.SetRequestHeader(key, value)) {
            analytics.InvalidHeaderAuto(request, key, value);
        }
    }
}

void QNetworkHeaders::AssignKeepAliveHeaders(::Engine::HttpRequest& request) {
    // Empty means nobody chose a connection mode. A caller's other choice, such as "close", is
    // left alone and gets no keep-alive value from here.
    const std::string connection = request.GetRequestHeader("connection");
    if (connection.empty()) {
        request.SetRequestHeader("connection", "keep-alive");
        request.SetRequestHeader("keep-alive", KeepAliveValue);
    } else if (connection == "keep-alive") {
        request.SetRequestHeader("keep-alive", KeepAliveValue);
    }
}

}  // namespace Quillfern::Network
