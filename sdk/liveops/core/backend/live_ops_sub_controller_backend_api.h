#pragma once
// LiveOpsSubControllerBackendApi: the live-ops module's only network client.
// It asks the live-ops service for the event list and the CDN bases and the
// CDN for package files, over the plain HTTP provider, turns the answers into
// results or error records and keeps the requests in flight so that Dispose
// can abort them. It retries nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/fallback_data.h"
#include "sdk/liveops/core/backend/live_ops_sub_controller_base.h"
#include "sdk/liveops/core/config_data/live_ops_config.h"
#include "sdk/net/http/http_request_provider.h"
#include "sdk/persistence/stores/json_provider.h"

namespace LiveOps {

enum class ResponseCode : std::int32_t { Success = 200, NotModified = 304, BadRequest = 400, WrongResponseData = 1001 };

// A null config means not modified; hash is the new (or kept) ETag.
using LiveOpsConfigRequestResult = std::function<void(const LiveOpsConfig* config, const std::string& hash)>;
// A null list means not modified.
using LiveOpsCdnRequestResult = std::function<void(const std::vector<std::string>* urls, const std::string& hash)>;
using LiveOpsRequestError = Quillfern::Core::FallbackDelegate;

class LiveOpsSubControllerBackendApi : public LiveOpsSubControllerBase {
public:
    static constexpr const char* HeaderAppId = "x-quill-qaid";
    static constexpr const char* HeaderVersion = "x-quill-version";
    static constexpr const char* HeaderModuleVersion = "x-quill-module-version";
    static constexpr const char* HeaderScreenResolution = "x-quill-screen-resolution";
    static constexpr const char* HeaderEtag = "etag";
    static constexpr const char* HeaderKeepAlive = "keep-alive";
    static constexpr const char* EtagNew = "new";

    using LiveOpsSubControllerBase::LiveOpsSubControllerBase;
    ~LiveOpsSubControllerBackendApi() override;

    // Called once, before any request.
    void Initialize(std::function<int()> appIdGet, int timeoutConfig, int timeoutContent,
                    std::shared_ptr<Quillfern::Backend::IWebRequestProvider> provider,
                    std::shared_ptr<Quillfern::Json::IJsonProvider> jsonProvider);

    // True unless the platform reports the network as not reachable.
    [[nodiscard]] bool IsInternetConnection() const;

    // The event list at `url`. A 304 completes with no config and the hash
    // passed in; a success with the parsed list and the "etag" header.
    void RequestConfig(const std::string& url, const std::string& configHash, const std::string& appVersion,
                       LiveOpsRequestError onError, LiveOpsConfigRequestResult onComplete);
    // The CDN bases at `url`.
    void RequestCdn(const std::string& url, const std::string& previousHash, LiveOpsRequestError onError,
                    LiveOpsCdnRequestResult onComplete);
    // One package file; the callback gets the provider's answer unchanged.
    void RequestResource(const std::string& url, Quillfern::Backend::WebRequestCallback callback);
    // Aborts every request in flight and forgets them.
    void Dispose();

    [[nodiscard]] std::size_t RequestsInFlight() const { return _state->inFlight.size(); }

private:
    struct State {
        std::vector<Quillfern::Backend::WebRequestPtr> inFlight;
        void Remove(const Quillfern::Backend::WebRequestPtr& request);
    };
    // Set before the provider is called, cleared by the completion: a request
    // that completed inside Get is never listed.
    struct Pending {
        bool addToList = true;
    };
    using Completion = std::function<void(const Quillfern::Backend::WebRequestResponse&)>;

    void Send(const std::string& url, int timeout, const Quillfern::Backend::WebHeaders& headers,
              Completion completion);
    static std::shared_ptr<Quillfern::Core::ServerFallbackData> ServerError(const std::string& url,
                                                                            const std::string& message,
                                                                            std::int64_t code, int time1s);

    std::function<int()> _appIdGet;
    int _timeoutConfig = 0;
    int _timeoutContent = 0;
    std::shared_ptr<Quillfern::Backend::IWebRequestProvider> _provider;
    std::shared_ptr<Quillfern::Json::IJsonProvider> _jsonProvider;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace LiveOps
