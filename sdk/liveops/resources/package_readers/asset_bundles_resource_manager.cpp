/*
 * Opens asset bundles by full path, keeps the open ones in a map, and reads banner packages
 * through them. Loading the same path twice returns the same bundle until it is unloaded.
 */
#include "sdk/liveops/resources/package_readers/asset_bundles_resource_manager.h"

#include <filesystem>

#include <fmt/format.h>

#include "sdk/liveops/core/settings/live_ops_log.h"

namespace Quillfern::ResourceManagers {

Bundle AssetBundlesResourceManager::LoadAssetBundle(const std::string& path) {
    if (const auto open = _bundles.find(path); open != _bundles.end()) return open->second;
    std::error_code ec;
    // With the error code overload, a path that cannot be examined counts as no file instead of
    // throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    auto loaded = Bundles::EventAssetBundle::LoadFromFile(path);
    if (!loaded.Ok()) return nullptr;
    _bundles.emplace(path, loaded.Value());
    return loaded.Value();
}

// Searches by pointer because the map is keyed by path; an unknown bundle is ignored. Only the
// map's reference is dropped, so a caller's own pointer keeps the bundle alive.
void AssetBundlesResourceManager::UnloadBundle(const Bundle& bundle) {
    for (auto it = _bundles.begin(); it != _bundles.end(); ++it) {
        if (it->second == bundle) {
            _bundles.erase(it);
            return;
        }
    }
}

std::pair<std::shared_ptr<LiveOps::LiveOpsBannerData>, std::shared_ptr<LiveOps::LiveOpsBannerTemplate>>
AssetBundlesResourceManager::LoadBannerDataAndView(const std::string& filePathName) {
    const auto bundle = LoadAssetBundle(GetFilePath(filePathName));
    if (!bundle) return {};
    auto data = LoadAsset<LiveOps::LiveOpsBannerData>(*bundle);
    std::shared_ptr<LiveOps::LiveOpsBannerTemplate> view;
    // The data must load first, since it names the template to look for.
    if (data) {
        view = LoadAsset<LiveOps::LiveOpsBannerTemplate>(*bundle, data->GetBannerPath());
        if (view) view->Name = data->GetBannerPath();
    }
    UnloadBundle(bundle);
    return {std::move(data), std::move(view)};
}

void AssetBundlesResourceManager::LogError(const std::string& message) {
    LiveOps::LiveOpsLog::LogError(fmt::format("{0}{1} error: {2}", "[liveops]", LogTag, message));
}

}  // namespace Quillfern::ResourceManagers
