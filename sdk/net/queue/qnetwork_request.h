#pragma once
// The queue's record of one submitted model.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/net/http_client.h"
#include "sdk/net/queue/qnetwork_request_model.h"

namespace Quillfern::Network {

struct QNetworkRequest {
    static constexpr std::size_t MaxAttempts = 255;

    QNetworkRequest(std::uint64_t id, QNetworkRequestType type, QNetworkRequestModel model)
        : Id(id), Type(type), Model(std::move(model)) {
        // The count is 8-bit: a list of 255 or more delays is held at 255
        // attempts instead of wrapping round to a small number.
        AttemptsLimit = static_cast<std::uint8_t>(std::min<std::size_t>(Model.Delays().size() + 1, MaxAttempts));
        DownloadHandlerAssigned = static_cast<bool>(Model.DownloadHandlerProvider);
    }

    std::uint64_t Id;
    QNetworkRequestType Type;
    std::uint8_t AttemptsLimit = 1;
    std::uint8_t AttemptNumber = 0;
    bool IsForceLastAttempt = false;
    bool IsAborted = false;
    QNetworkRequestModel Model;
    std::shared_ptr<::Engine::HttpRequest> WebRequest;
    std::optional<float> TimeOutSecondsLast;
    float LastAttemptSeconds = 0;
    std::optional<float> AttemptDelaySeconds;
    bool DownloadHandlerAssigned = false;

    [[nodiscard]] bool TimedOut() const { return TimeOutSecondsLast && *TimeOutSecondsLast < 0; }
    [[nodiscard]] bool IsReadyToNewAttempt() const { return AttemptDelaySeconds && *AttemptDelaySeconds < 0; }
    [[nodiscard]] bool HasTries() const { return AttemptNumber < AttemptsLimit; }
};

using QNetworkRequestPtr = std::shared_ptr<QNetworkRequest>;

}  // namespace Quillfern::Network
