#pragma once
// AssetBundlesResourceManager: typed assets out of the asset-bundle packages
// in the live-ops cache (resources, texts and banner packages). File names
// are relative to the cache root. Each load opens the bundle, takes what it
// asks for and closes the bundle again; assets taken stay valid, so no
// bundle file stays open while an event runs. Nothing is written. Main
// thread only.
//
// A missing file or one that is not a bundle gives nothing silently; an
// asset that does not make its type is logged as
// "[liveops][AssetBundlesResourceManager] error: <reason>" and gives nothing.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "sdk/liveops/resources/cache/cache_manager.h"
#include "sdk/liveops/resources/package_readers/live_ops_bundle_data.h"
#include "sdk/net/bundles/event_asset_bundle.h"

namespace Quillfern::ResourceManagers {

using Bundle = std::shared_ptr<Bundles::EventAssetBundle>;

class AssetBundlesResourceManager {
public:
    static constexpr std::string_view LogTag = "[AssetBundlesResourceManager]";

    explicit AssetBundlesResourceManager(std::shared_ptr<CacheManager> cacheManager)
        : _cache(std::move(cacheManager)) {}

    [[nodiscard]] std::string GetFilePath(const std::string& filePathName) const {
        return _cache->GetFilePath(filePathName);
    }

    // The bundle at a full path (the open one when it is open already);
    // null when there is no file or it is not a bundle.
    Bundle LoadAssetBundle(const std::string& path);
    // Closes the bundle; assets taken from it stay valid.
    void UnloadBundle(const Bundle& bundle);

    // The first asset of type M that the bundle lists, or the one of type M
    // named `assetName`; null when there is none.
    template <Bundles::BundleAsset M>
    std::shared_ptr<M> LoadAsset(const Bundles::EventAssetBundle& bundle) const {
        return Make<M>(bundle, bundle.Find(std::string(M::BundleAssetType)));
    }
    template <Bundles::BundleAsset M>
    std::shared_ptr<M> LoadAsset(const Bundles::EventAssetBundle& bundle, const std::string& assetName) const {
        return Make<M>(bundle, bundle.Find(std::string(M::BundleAssetType), &assetName));
    }

    // Open, load, close, by file name under the cache root.
    template <Bundles::BundleAsset M>
    std::shared_ptr<M> LoadAsset(const std::string& filePathName) {
        const auto bundle = LoadAssetBundle(GetFilePath(filePathName));
        if (!bundle) return nullptr;
        auto asset = LoadAsset<M>(*bundle);
        UnloadBundle(bundle);
        return asset;
    }
    template <Bundles::BundleAsset M>
    std::shared_ptr<M> LoadAsset(const std::string& filePathName, const std::string& assetName) {
        const auto bundle = LoadAssetBundle(GetFilePath(filePathName));
        if (!bundle) return nullptr;
        auto asset = LoadAsset<M>(*bundle, assetName);
        UnloadBundle(bundle);
        return asset;
    }

    // The package's first banner data and the banner template it names for
    // this device; either may be null.
    std::pair<std::shared_ptr<LiveOps::LiveOpsBannerData>, std::shared_ptr<LiveOps::LiveOpsBannerTemplate>>
    LoadBannerDataAndView(const std::string& filePathName);

    // Closes every open bundle.
    void UnloadAll() { _bundles.clear(); }
    [[nodiscard]] std::size_t OpenBundles() const { return _bundles.size(); }

private:
    template <Bundles::BundleAsset M>
    std::shared_ptr<M> Make(const Bundles::EventAssetBundle& bundle,
                            const Bundles::EventAssetBundle::Asset* asset) const {
        if (asset == nullptr) return nullptr;
        auto bytes = bundle.Bytes(*asset);
        std::string error = "the package cannot deliver the asset";
        auto made = bytes ? M::FromBundleBytes(std::move(*bytes), error) : nullptr;
        if (!made) LogError("asset '" + asset->Name + "': " + error);
        return made;
    }
    static void LogError(const std::string& message);

    std::shared_ptr<CacheManager> _cache;
    std::map<std::string, Bundle> _bundles;
};

}  // namespace Quillfern::ResourceManagers
