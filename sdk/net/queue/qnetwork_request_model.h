#pragma once
// What a client hands the request queue (QNetworkRequestModel) and what comes
// back through the model's callbacks.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/download_handler.h"

namespace Quillfern::Network {

using ::Engine::DownloadHandler;
using DownloadHandlerPtr = std::shared_ptr<DownloadHandler>;
// Makes a fresh response sink for one attempt.
using DownloadHandlerProvider = std::function<DownloadHandlerPtr()>;
// Caller headers in order; a nullopt value is a missing one.
using QNetworkHeadersMap = std::vector<std::pair<std::string, std::optional<std::string>>>;

enum class QNetworkRequestType { Get = 0, Post = 1, Delete = 2 };

enum class QNetworkRequestFailedReason {
    Undefined = 0,
    DownloadHandlerDisposed = 1,
    TimeOut = 2,
    NoInternet = 3,
    ResponseCode = 4,
    MaxRetryAttemptsAchieved = 5,
    ConnectionError = 6,
    DataProcessingError = 7,
    InvalidHeaders = 8,
};

[[nodiscard]] const char* QNetworkRequestFailedReasonName(QNetworkRequestFailedReason reason);

// Flags read from the remote-config key "qnetwork_settings".
enum class QNetworkConfigSettings : std::uint32_t {
    UseRetryOnDataProcessingError = 1,
    UseAnalyticsOnDataProcessingError = 2,
    DefaultValue = 3,
};

[[nodiscard]] inline bool HasFlag(std::uint32_t settings, QNetworkConfigSettings flag) {
    return (settings & static_cast<std::uint32_t>(flag)) != 0;
}

struct QNetworkRequestFailedResult {
    // A failure of a sent request.
    QNetworkRequestFailedResult(std::string url, QNetworkRequestFailedReason reason, int attempt,
                                std::int64_t responseCode = -1, std::optional<std::string> message = {},
                                DownloadHandlerPtr handler = nullptr)
        : Url(std::move(url)),
          Reason(reason),
          ResponseCode(responseCode),
          Attempt(attempt),
          Message(std::move(message)),
          DownloadHandler(std::move(handler)) {}
    // A client's own failure, without a request.
    explicit QNetworkRequestFailedResult(QNetworkRequestFailedReason reason, std::int64_t responseCode = -1,
                                         std::string url = "not_set", int attempt = -1,
                                         std::optional<std::string> message = {})
        : Url(std::move(url)),
          Reason(reason),
          ResponseCode(responseCode),
          Attempt(attempt),
          Message(std::move(message)) {}

    std::string Url;
    QNetworkRequestFailedReason Reason;
    std::int64_t ResponseCode;
    int Attempt;
    std::optional<std::string> Message;
    DownloadHandlerPtr DownloadHandler;
};

struct QNetworkRequestSucceedResult {
    std::string Url;
    std::map<std::string, std::string> ResponseHeaders;
    std::int64_t ResponseCode = 0;
    int RetriesDone = 0;
    float LastAttemptSeconds = 0;
    DownloadHandlerPtr DownloadHandler;
};

// Whether a refused caller header stops the request.
class IQNetworkHeaderStrategy {
public:
    virtual ~IQNetworkHeaderStrategy() = default;
    [[nodiscard]] virtual bool IsNeedAbortRequest(const std::string& key) const = 0;
};

class QNetworkHeaderStrategyAbort final : public IQNetworkHeaderStrategy {
public:
    [[nodiscard]] bool IsNeedAbortRequest(const std::string&) const override { return true; }
};

// The immutable description of one request. Everything but Url is optional;
// set fields on a copy before handing it to the queue.
struct QNetworkRequestModel {
    using SucceedCallback = std::function<void(const QNetworkRequestSucceedResult&)>;
    using FailedCallback = std::function<void(const QNetworkRequestFailedResult&)>;

    // 60, 120, 240 and 300 seconds: five attempts.
    static const std::vector<int>& DefaultDelays();

    explicit QNetworkRequestModel(std::string url) : Url(std::move(url)) {}

    std::string Url;
    Network::DownloadHandlerProvider DownloadHandlerProvider;
    std::int32_t Priority = 0;
    QNetworkHeadersMap Headers;
    std::vector<std::uint8_t> Data;
    float TimeOutSeconds = 0;
    SucceedCallback OnSuccess;
    FailedCallback OnFailed;
    bool InternetCheck = true;
    bool DisposeDownloadHandlerAfterSuccess = true;
    // nullopt: DefaultDelays(). Entries past the 254th are never used (255 attempts at most).
    std::optional<std::vector<int>> RetryDelays;
    FailedCallback OnFailedAttempt;
    std::shared_ptr<IQNetworkHeaderStrategy> HeaderStrategy;
    bool DisposeDownloadHandlerAfterFailByProtocol = true;

    [[nodiscard]] const std::vector<int>& Delays() const { return RetryDelays ? *RetryDelays : DefaultDelays(); }
};

// Sink factories for models.
struct QNetworkDownloadHandlerProviders {
    // One shared factory making a new in-memory buffer per attempt.
    static const DownloadHandlerProvider& BufferHandlerProvider();
    // A factory making, per attempt, a sink that streams into path, stops a
    // body once it passes maxBytes (the size the caller was told to expect)
    // and removes the file when the attempt is aborted.
    static DownloadHandlerProvider FileHandlerProvider(std::string path, std::uint64_t maxBytes);
};

}  // namespace Quillfern::Network
