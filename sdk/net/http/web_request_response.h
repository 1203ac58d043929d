#pragma once
// The handle and the single result of one request of the plain HTTP provider.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http_client.h"

namespace Quillfern::Backend {

using ResponseHeaders = std::map<std::string, std::string>;

// The caller's handle. Progress and Url read the live platform request.
class WebRequest {
public:
    WebRequest(std::int64_t id, std::weak_ptr<::Engine::HttpRequest> request) : _id(id), _request(std::move(request)) {}

    [[nodiscard]] std::int64_t Id() const { return _id; }
    [[nodiscard]] float DownloadProgress() const;
    [[nodiscard]] float UploadProgress() const;
    [[nodiscard]] std::optional<std::string> Url() const;

private:
    std::int64_t _id;
    std::weak_ptr<::Engine::HttpRequest> _request;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

struct WebRequestResponse {
    WebRequestResponse(bool success, std::optional<ResponseHeaders> headers,
                       std::optional<std::vector<std::uint8_t>> bytes, WebRequestPtr request,
                       bool clientTimedOut = false, bool serverTimedOut = false, std::int64_t code = 0,
                       std::optional<std::string> error = std::nullopt)
        : Success(success),
          Headers(std::move(headers)),
          Bytes(std::move(bytes)),
          ClientTimedOut(clientTimedOut),
          ServerTimedOut(serverTimedOut),
          Code(code),
          Error(std::move(error)),
          Request(std::move(request)) {}

    bool Success;
    std::optional<ResponseHeaders> Headers;
    std::optional<std::vector<std::uint8_t>> Bytes;
    bool ClientTimedOut;
    bool ServerTimedOut;
    std::int64_t Code;
    std::optional<std::string> Error;
    WebRequestPtr Request;

    // The body as UTF-8 text, "" when there is none.
    [[nodiscard]] std::string GetText() const;
    // The header's value, the name matched in any letter case; "" when absent.
    [[nodiscard]] std::string GetHeader(const std::string& key) const;
};

using WebRequestCallback = std::function<void(const WebRequestResponse&)>;

}  // namespace Quillfern::Backend
