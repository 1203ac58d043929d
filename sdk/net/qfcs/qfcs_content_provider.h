#pragma once
// QFCSContentProvider: fetches asset bundles by relative path from a list of
// CDN bases (tried in order; each gets the request queue's own attempts),
// keeps them in a CRC-checked disk cache, and answers every caller that
// asked for a path with the one bundle. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/download_handler.h"
#include "sdk/core/lifetime.h"
#include "sdk/net/qfcs/qfcs_cache_controller.h"
#include "sdk/net/queue/qnetwork.h"

namespace Quillfern::QFCS {

using BundleCallback = std::function<void(std::shared_ptr<AssetBundle>)>;

struct QFCSAccumulatedContentRequest {
    std::uint64_t ContentRequestId = 0;
    std::function<void()> OnCached;
    BundleCallback OnSuccess;
    std::function<void()> OnFailed;
    bool CacheAvailable = true;
};

struct QFCSContentRequestModel {
    std::vector<QFCSAccumulatedContentRequest> Requests;
    std::uint64_t NetworkRequestId = 0;
    std::string ContentRelativePath;
    int Priority = 0;
    int CdnIndex = 0;
    std::uint32_t Crc = 0;
    std::optional<std::vector<std::string>> CdnCollection;
    bool InternetCheck = true;
    float TimeOutSeconds = 0;
    std::optional<std::vector<int>> RetryDelays;

    [[nodiscard]] bool AnyRequestUsesCache() const;
    [[nodiscard]] bool IsSilent() const;
};

class QFCSContentProvider {
public:
    static constexpr const char* ModuleName = "qfcs";
    static constexpr const char* ModuleVersion = "1.3.0";
    static constexpr const char* CacheFolderName = "com.quillfern.qfcs";
    // The most a content file may hold, cached to a file or kept in memory:
    // a body that passes it is stopped (the content's records announce no size).
    static constexpr std::uint64_t MaxContentBytes = ::Engine::DownloadHandlerBuffer::DefaultMaxBytes;

    // rootFolder: the data type's root; the cache folder is
    // rootFolder/"com.quillfern.qfcs"/subfolder.
    QFCSContentProvider(const Network::IQNetworkAppController* app, Network::QNetwork& network,
                        const std::string& rootFolder, const std::string& subfolder,
                        Network::IQNetworkAnalyticsSender* analytics = nullptr);
    virtual ~QFCSContentProvider();

    virtual void RequestContent(const std::string& contentRelativePath,
                                const std::function<void(std::uint64_t)>& onRegister, BundleCallback onSuccess,
                                std::function<void()> onFailed, std::uint32_t crc,
                                std::optional<std::vector<std::string>> cdnCollection,
                                std::function<void()> onCached = {}, int priority = 0, bool cacheAvailable = true,
                                bool internetCheck = true, float timeOutSeconds = 0,
                                std::optional<std::vector<int>> retryDelays = std::nullopt);
    virtual void ForceUseLastAttemptRequestContent(const std::string& contentRelativePath);
    virtual void InvalidateContent(const std::string& contentRelativePath);

    std::unique_ptr<QFCSCacheController> CacheController;

    [[nodiscard]] std::size_t RequestsInProcess() const { return _contentRequestsInProcess.size(); }

private:
    using ModelPtr = std::shared_ptr<QFCSContentRequestModel>;

    void RequestContentFromServer(const ModelPtr& model);
    void HandleFileSucceed(const ModelPtr& model);
    void HandleMemorySucceed(const ModelPtr& model, const Network::DownloadHandlerPtr& handler);
    void BundleReady(const ModelPtr& model, std::shared_ptr<AssetBundle> bundle);
    void HandleRequestFailed(const ModelPtr& model, bool moveOn);
    void FinishSilently(const ModelPtr& model);
    bool CrcMatches(const ModelPtr& model, std::optional<std::uint32_t> computed);
    // Whether the cached copy of the request's path (if any) is the one the
    // request's CRC names. A copy of other bytes (the picture behind the
    // path changed, or the file was damaged on disk) is not served: the
    // download replaces it. Without an expected CRC any copy serves.
    bool CachedCopyMatches(const ModelPtr& model);
    void Report(const std::string& reason, const std::optional<std::string>& object,
                const std::optional<std::string>& message);

    const Network::IQNetworkAppController* _app;
    Network::QNetwork& _network;
    Network::IQNetworkAnalyticsSender* _analytics;
    std::mutex _analyticsMutex;
    std::map<std::uint64_t, ModelPtr> _contentRequestsInProcess;
    std::uint64_t _contentRequestsCreated = 0;
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::QFCS
