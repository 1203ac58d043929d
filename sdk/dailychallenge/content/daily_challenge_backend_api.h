#pragma once
// DailyChallengeBackendApi: the daily challenge's only way onto the network.
// Sends the content request to the content service and turns its answer into
// a content response, downloads a pack from a CDN address and reads a
// packaged file through the same request path, all through the shared
// request queue. Keeps no state between requests; nothing is cancelled.
// Main thread only; failures reach the callbacks, never throws.
//
//   DailyChallengeBackendApi api(settings, &app, &ab, queue);
//   api.RequestContent(settings->Url(), etag, version, from, to, onError, onAttemptError,
//                      [](auto response, uint32_t serverTime, const std::string& hash) { ... });

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/fallback_data.h"
#include "sdk/dailychallenge/core/daily_challenge_settings.h"
#include "sdk/dailychallenge/records/daily_challenge_backend_models.h"
#include "sdk/net/queue/qnetwork.h"

namespace Quillfern::Native {
class IQuillAppController;
class IQuillAbController;
}  // namespace Quillfern::Native

namespace Quillfern::DailyChallenge {

// The end of a content request: no response for an unchanged answer (304).
using DailyChallengeConfigRequestResult = std::function<void(std::optional<DailyChallengeBackendResponseModel> response,
                                                             uint32_t serverTime, const std::string& hash)>;
using DailyChallengeErrorCallback = std::function<void(const std::shared_ptr<Core::IFallbackData>&)>;

class DailyChallengeBackendApi {
public:
    // The controllers may be null (their headers are then left out); all
    // given objects must outlive this one.
    DailyChallengeBackendApi(std::shared_ptr<const DailyChallengeSettings> settings,
                             Native::IQuillAppController* appController, Native::IQuillAbController* abController,
                             Network::QNetwork& network);

    // Exactly one of onComplete or onError ends the request; onAttemptError
    // reports each failed attempt that the queue retries. The window's ends
    // are signed seconds since 1970 (DateTimeExtensions::ToUnixSeconds).
    void RequestContent(const std::string& baseUrl, const std::string& hash, const std::string& appVersion,
                        int64_t fromDate, int64_t toDate, DailyChallengeErrorCallback onError,
                        DailyChallengeErrorCallback onAttemptError, DailyChallengeConfigRequestResult onComplete);
    [[nodiscard]] Network::QNetworkHeadersMap GetContentHeaders(const std::string& appVersion, const std::string& hash,
                                                                int64_t fromDate, int64_t toDate) const;
    // Decodes, validates and prepares the answer; false with an error record.
    bool TryParseContent(const Network::QNetworkRequestSucceedResult& result,
                         std::optional<DailyChallengeBackendResponseModel>& response, std::string& hash,
                         std::shared_ptr<Core::IFallbackData>& error) const;

    void RequestResource(const std::string& url, const std::string& appVersion,
                         Network::QNetworkRequestModel::SucceedCallback onSuccess,
                         Network::QNetworkRequestModel::FailedCallback onFailed);
    [[nodiscard]] Network::QNetworkHeadersMap GetResourceHeaders(const std::string& appVersion) const;
    // Reads a file of the app's packaged data (a file address, no internet check).
    void RequestLocalResource(const std::string& path, Network::QNetworkRequestModel::SucceedCallback onSuccess,
                              Network::QNetworkRequestModel::FailedCallback onFailed);

    // The base and the path with one "/" between them.
    [[nodiscard]] static std::string JoinUrl(const std::string& base, const std::string& path);
    // "{month}_{year}" of signed seconds since 1970.
    [[nodiscard]] static std::string MonthYear(int64_t date);
    // "X-Quill-Time" as unsigned decimal; 0 when missing or not a number.
    [[nodiscard]] static uint32_t ParseServerTime(const Network::QNetworkRequestSucceedResult& result);

private:
    [[nodiscard]] std::optional<std::string> UserAgent(const std::string& appVersion) const;
    [[nodiscard]] Network::QNetworkRequestModel BaseModel(std::string url) const;

    std::shared_ptr<const DailyChallengeSettings> _settings;
    Native::IQuillAppController* _app;
    Native::IQuillAbController* _ab;
    Network::QNetwork& _network;
};

}  // namespace Quillfern::DailyChallenge
