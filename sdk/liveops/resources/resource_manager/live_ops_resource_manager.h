#pragma once
// LiveOpsResourceManager: everything the live-ops module downloads. It
// decides which packages of the queued events are missing or out of date in
// the versioned cache, downloads one package at a time from the CDN through
// a chain of checks (internet, CDN list, CDN base, free space, the package),
// stores each one in place or as a staged update, retries failures after
// 30, 60, 120 and 300 seconds, removes the packages of events that are
// gone, and loads assets, texts, bytes and images out of the stored
// packages. Main thread only; the controller owns the one manager.
//
// Package files lie under "<ops resources>/com.quillfern.liveops" as
// "<type name>/<id>" (".qfr" added for levels packages); the CDN list is
// stored under "LiveOpsResourceManager.Data".

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "sdk/core/exceptions.h"
#include "sdk/liveops/core/backend/live_ops_sub_controller_backend_api.h"
#include "sdk/liveops/core/settings/live_ops_settings.h"
#include "sdk/liveops/resources/cache/cache_manager.h"
#include "sdk/liveops/resources/package_readers/asset_bundles_resource_manager.h"
#include "sdk/liveops/resources/package_readers/qfr_resource_manager.h"
#include "sdk/liveops/resources/resource_manager/live_ops_chain.h"
#include "sdk/liveops/resources/resource_manager/live_ops_download_records.h"

namespace Quillfern::DataManagement {
class IDataProvider;
}
namespace Quillfern::Native {
class IQuillUtils;
}

namespace LiveOps::ResourceManager {

// How an image inside a levels package is encoded: Standard is a PNG or JPEG
// file the engine decodes, ETC a PVR texture file.
enum class QfrTextureType : std::int32_t { Standard = 0, ETC = 1 };

}  // namespace LiveOps::ResourceManager

namespace LiveOps {

using EventJob = std::shared_ptr<EventToDownload>;
using DownloadErrorDelegate =
    std::function<void(const EventJob&, const std::shared_ptr<Quillfern::Core::IFallbackData>&)>;
using PackageDownloadedDelegate = std::function<void(const EventJob&, LiveOpsResourceType)>;
using EventDownloadedDelegate = std::function<void(const EventJob&)>;

class LiveOpsResourceManager {
public:
    static constexpr const char* SaveKey = "LiveOpsResourceManager.Data";
    static constexpr const char* CacheFolder = "com.quillfern.liveops";
    static constexpr const char* OldCacheFolder = "LiveOps";
    static constexpr const char* StampFormat = "yyyy-MM-ddTHH:mm:ssZ";
    static constexpr int RetryDelays[] = {30, 60, 120, 300};
    static constexpr int SpritePixelsPerUnit = 300;

    struct Services {
        std::shared_ptr<Quillfern::DataManagement::IDataProvider> DataProvider;
        std::shared_ptr<Quillfern::Json::IJsonProvider> JsonProvider;
        std::shared_ptr<LiveOpsSubControllerBackendApi> BackendApi;
        LiveOpsSettings Settings;
        std::shared_ptr<Quillfern::Native::IQuillUtils> QuillUtils;
        // Where the delayed retries run (the controller's component).
        std::weak_ptr<Engine::Behaviour> RetryHost;
    };

    LiveOpsResourceManager(Services services, DownloadErrorDelegate onDownloadError,
                           PackageDownloadedDelegate onPackageDownloaded, EventDownloadedDelegate onDownloadComplete);
    ~LiveOpsResourceManager();
    LiveOpsResourceManager(const LiveOpsResourceManager&) = delete;
    LiveOpsResourceManager& operator=(const LiveOpsResourceManager&) = delete;

    [[nodiscard]] const EventJob& CurrentEvent() const { return _currentEvent; }
    [[nodiscard]] std::optional<std::string> CdnUrl() const;
    [[nodiscard]] const ResourceManagerData& Data() const { return _data; }
    [[nodiscard]] const std::vector<EventJob>& Queue() const { return _eventsToLoad; }
    [[nodiscard]] bool IsLoading() const { return _isLoading; }
    // True when the last free-space check failed (the banner reads it).
    static bool IsNoDiskSpace;

    // ---- download queue ----
    // Queues each event in order; the first counts as current. A job per event holds its four
    // packages (banner, resources, texts, levels, in that order); a package is fetched when the
    // cache lacks it or holds an earlier stamp, and staged as an update when an older version
    // is cached. Up-to-date kinds and updates are reported at once; a job with only updates is
    // reported downloaded at once and fetched in the background. The current event goes to the
    // head; one job per event id.
    void DownloadDependencies(const std::vector<LiveOpsEventConfig>& events);
    // Throws ArgumentNullException "eventConfig" for a null config.
    void DownloadDependencies(const LiveOpsEventConfig* eventConfig, bool isCurrent);
    void StartDownloadOnNewSession();
    void ClearDownloadQueue();
    void StartDownload(bool afterError);
    // After a download-failed report: network and storage failures are fixable and retry at the
    // current delay without counting; any other counts and waits 30, 60, 120, 300 s, then the
    // job is failed until StartDownloadOnNewSession. The CDN list is fetched once per queue
    // clearing; free space must be strictly more than the package size; a failed request moves
    // to the next CDN base when online.
    void Retry(bool isFixableReason);

    // ---- cache upkeep ----
    void ApplyUpdates();
    void ApplyUpdates(const std::vector<PackId>* packsToUpdate);
    // Deletes every cached package that neither the config's unfinished
    // events nor the current event use.
    void RemoveUnusedPackages(const LiveOpsEventConfig* currentEventConfig, const LiveOpsConfig* config,
                              const std::vector<int>& finished);
    // Moves the cache of module versions before 3.0.0 to the cache root.
    void MoveCacheFolder();
    [[nodiscard]] std::optional<std::string> GetResourceVersion(const PackId& id) const;
    [[nodiscard]] static std::string GetResourceName(const PackId& id);
    [[nodiscard]] static std::string GetResourceName(LiveOpsResourceType type, int id) {
        return GetResourceName(PackId{type, id});
    }
    [[nodiscard]] std::string GetResourceFile(int id, LiveOpsResourceType type) const;
    [[nodiscard]] const std::string& CacheRoot() const { return _cacheRoot; }
    [[nodiscard]] Quillfern::ResourceManagers::CacheManager& Cache() { return *_cacheManager; }

    // ---- loading (cache only) ----
    std::pair<std::shared_ptr<LiveOpsBannerData>, std::shared_ptr<LiveOpsBannerTemplate>> LoadBannerDataAndView(
        int packId, LiveOpsResourceType type);
    // Asset packages only: LevelsPack (or any other type) throws
    // ArgumentOutOfRangeException "resourceType".
    template <Quillfern::Bundles::BundleAsset M>
    std::shared_ptr<M> LoadResource(int packId, LiveOpsResourceType type) {
        return _rmAssetBundle->LoadAsset<M>(AssetPackName(packId, type));
    }
    template <Quillfern::Bundles::BundleAsset M>
    std::shared_ptr<M> LoadResource(const std::string& resourceUrl, int packId, LiveOpsResourceType type) {
        return _rmAssetBundle->LoadAsset<M>(AssetPackName(packId, type), resourceUrl);
    }
    // The resource's UTF-8 text by the hash of its name; "" when absent or
    // when the file is missing or unreadable.
    [[nodiscard]] std::string LoadQfrString(const std::string& resourceUrl, int id, LiveOpsResourceType type) const;
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> LoadQfrBytes(const std::string& resourceUrl, int id,
                                                                        LiveOpsResourceType type) const;
    // An open reader on the levels package, or null; the caller disposes it.
    [[nodiscard]] std::unique_ptr<Quillfern::QFR::QFRPackageParser> GetLevelPackParser(int id) const;
    // The record M parsed from the levels package's text resource named
    // M::LevelPackResourceName (or `path`); M's default for an empty or
    // malformed text.
    template <typename M>
    M LoadFromLevelPack(int id) const {
        return LoadFromLevelPack<M>(id, std::string(M::LevelPackResourceName));
    }
    template <typename M>
    M LoadFromLevelPack(int id, const std::string& path) const {
        const auto text = LoadQfrString(path, id, LiveOpsResourceType::LevelsPack);
        if (text.empty()) return M{};
        try {
            return _services.JsonProvider->template FromJson<M>(text);
        } catch (const std::exception&) {
            return M{};
        }
    }
    // An image made from package bytes, cached by the hash of
    // "<type name>/<id>/<resourceUrl>"; null without bytes.
    std::shared_ptr<Engine::Sprite> LoadQfrSprite(const std::string& resourceUrl, int id, LiveOpsResourceType type,
                                                  ResourceManager::QfrTextureType textureType);
    std::shared_ptr<Engine::Sprite> LoadLevelPreviewQfrSprite(const std::string& levelId, int packId) {
        return LoadQfrSprite("Preview/" + levelId, packId, LiveOpsResourceType::LevelsPack,
                             ResourceManager::QfrTextureType::Standard);
    }

    // ---- unloading ----
    // Drops every cached image and closes every open bundle.
    void UnloadResources(int eventId);
    // True when the image was cached (it is dropped from the cache).
    bool UnloadResource(const std::shared_ptr<Engine::Sprite>& sprite);
    // Gives back one asset loaded from a bundle. Bundles close after each
    // load, so the asset holds nothing else of its package; it goes with its
    // last holder.
    static void UnloadBundleResource(std::shared_ptr<const void> resource) { resource.reset(); }
    // UnloadResources, then the backend's requests are aborted.
    void Dispose();

    // A package's address: its "url" below the CDN base, leading slashes
    // dropped, so config data never replaces the base.
    [[nodiscard]] static std::string PackageUrl(const std::string& cdnBase, const std::string& url);

private:
    static std::string AssetPackName(int packId, LiveOpsResourceType type);
    [[nodiscard]] EventJob GetEventToDownload(const LiveOpsEventConfig& config) const;
    // A damaged cached stamp is fetched again as a first download, not staged.
    [[nodiscard]] static bool IsNewerVersion(const std::optional<std::string>& cached,
                                             const std::optional<std::string>& offered, bool& cachedDamaged);
    void StartNext(bool afterError);
    void FinishJob(const EventJob& job);
    void SaveData();
    void OnChainEnd(const std::shared_ptr<Quillfern::Core::IFallbackData>& result);
    void CheckInternet(LiveOpsResultDelegate done);
    void UpdateCdn(LiveOpsResultDelegate done);
    void CheckCdn(LiveOpsResultDelegate done);
    void CheckFreeSpace(LiveOpsResultDelegate done);
    void DownloadPackage(LiveOpsResultDelegate done);
    void StopPendingRetry();

    Services _services;
    DownloadErrorDelegate _onDownloadError;
    PackageDownloadedDelegate _onPackageDownloaded;
    EventDownloadedDelegate _onDownloadComplete;
    std::string _cacheRoot;
    ResourceManagerData _data;
    std::shared_ptr<Quillfern::ResourceManagers::CacheManager> _cacheManager;
    std::unique_ptr<Quillfern::ResourceManagers::AssetBundlesResourceManager> _rmAssetBundle;
    std::unique_ptr<Quillfern::ResourceManagers::QfrResourceManager> _rmQfr;
    std::map<std::uint32_t, std::shared_ptr<Engine::Sprite>> _cachedSprites;
    std::vector<EventJob> _eventsToLoad;
    bool _isCdnUpdated = false;
    EventJob _currentEvent;
    bool _isLoading = false;
    Engine::RoutineHandle _retryRoutine;
    std::shared_ptr<LiveOpsChain> _downloadChain;
    // Answers that arrive after destruction are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace LiveOps
