#pragma once
// BackendControllerBase: the sender of one endpoint of the tournament
// service over the app's HTTP provider. Every answer's "X-Quill-Time" (or
// "X-Quill-Timestamp") is raised as the server time; every answer of a POST
// also raises the next update time ("X-Quill-Update-Time", else now plus the
// remote default hours).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/net/http/http_request_provider.h"
#include "sdk/net/http/server_settings.h"
#include "sdk/tournaments/backend/request_headers_builder.h"
#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::Tournaments {

class AppInfoProvider;
class TournamentsInitializationData;

class BackendControllerBase {
public:
    using Body = std::vector<std::uint8_t>;
    // Success, the body bytes and the response headers.
    using ResponseCallback =
        std::function<void(bool success, const std::optional<Body>& body, const std::optional<HeadersMap>& headers)>;

    // Throws Core::ArgumentException "[tournaments] [Backend] Invalid
    // endpoint: " for an empty endpoint. The link is the server settings'
    // link of "Tournaments", looked up now; without one nothing is sent.
    BackendControllerBase(std::string endPoint, const AppInfoProvider& appInfo,
                          std::shared_ptr<const TournamentsInitializationData> data);

    Core::Event<std::int64_t> OnTimeStampReceived;
    Core::Event<std::int64_t> OnNextUpdateTimeStampReceived;

    // A GET whose answer only feeds the server time; 0 when nothing was sent.
    std::int64_t RequestGet(const HeadersInfo& info);
    // POSTs the encoded record; 0 (and no callback) when it cannot be
    // encoded or there is no link.
    std::int64_t Request(const HeadersInfo& info, const TournamentsRequestData& request, ResponseCallback callback);
    std::int64_t Request(const RequestHeadersBuilder& headers, Body body, ResponseCallback callback);
    void Abort(std::int64_t requestId);
    // The response's body bytes, unchanged; none for no response.
    [[nodiscard]] static std::optional<Body> DeserializeResponse(const Backend::WebRequestResponse* response);

private:
    [[nodiscard]] std::string Url() const;
    void RaiseTimeStamp(const std::optional<HeadersMap>& headers) const;
    void RaiseNextUpdate(const std::optional<HeadersMap>& headers) const;

    std::string _endPoint;
    const AppInfoProvider& _appInfo;
    std::shared_ptr<const TournamentsInitializationData> _data;
    std::shared_ptr<Backend::BaseServerLink> _link;
    // Outlives a response that comes after this controller is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillfern::Tournaments
