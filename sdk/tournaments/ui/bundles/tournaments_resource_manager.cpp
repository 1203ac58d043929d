/*
 * Fetches content by id through the provider and mirrors the fetched ids in a persisted list, so
 * that cached copies can be deleted by id later. Construction opens the list and sweeps it before
 * a download can add to it. A successful download lists its id first and hands over the bytes
 * second. Changes to the list are followed by an asynchronous write whose result is ignored.
 */
#include "sdk/tournaments/ui/bundles/tournaments_resource_manager.h"

#include "sdk/net/vexa/resources_provider.h"
#include "sdk/tournaments/analytics/tournaments_analytics.h"
#include "sdk/tournaments/files/tournaments_file_wrappers.h"

namespace Quillfern::Tournaments {

TournamentsResourceManager::TournamentsResourceManager(std::shared_ptr<VEXA::ResourcesProvider> resources,
                                                       LocalData::LocalStorage& storage, const std::string& appVersion,
                                                       const std::string& directory)
    : _resources(std::move(resources)), _dataWrapper(CachedResourcesDataWrapper::Create(storage, directory)) {
    InvalidateResourcesFromOldVersion(appVersion);
}

void TournamentsResourceManager::InvalidateResourcesFromOldVersion(const std::string& appVersion) {
    auto& data = _dataWrapper->Data();
    // Tested for equality, not order, so going back to an older version sweeps too.
    if (data.CachedAppVersion == appVersion) return;
    // Calls InvalidateResource rather than UnloadVexaResource, which would remove entries from the
    // vector this loop is walking.
    for (const auto& id : data.CachedResources) InvalidateResource(id);
    data.CachedResources.clear();
    data.CachedAppVersion = appVersion;
    (void)_dataWrapper->WriteAsync();
}

void TournamentsResourceManager::DownloadResource(const std::string& resourceId, const std::string& tournamentName,
                                                  std::function<void(const Bytes&)> onSuccess,
                                                  std::function<void(const std::string&)> onFailure) {
    // Fails synchronously: onFailure runs before DownloadResource returns.
    if (resourceId.empty() || !_resources) {
        if (onFailure) onFailure(resourceId);
        return;
    }
    // The provider may answer after the manager is destroyed. The callbacks hold this weak flag
    // and test it before they touch `this` or call back, so a late answer is dropped silently.
    const std::weak_ptr<bool> alive = _alive;
    _resources->GetResourceAsBytesArray(
        resourceId,
        [this, alive, resourceId, onSuccess](const VEXA::Bytes& bytes) {
            if (alive.expired()) return;
            AddToCachedResource(resourceId);
            if (onSuccess) onSuccess(Bytes(bytes.begin(), bytes.end()));
        },
        [alive, resourceId, tournamentName, onFailure] {
            if (alive.expired()) return;
            TournamentsAnalytics::DownLoadError(tournamentName, "");
            if (onFailure) onFailure(resourceId);
        },
        {}, 0);
}

void TournamentsResourceManager::UnloadVexaResource(const std::string& resourceId) {
    if (resourceId.empty()) return;
    InvalidateResource(resourceId);
    RemoveFromCachedResources(resourceId);
}

void TournamentsResourceManager::InvalidateResource(const std::string& resourceId) {
    if (!resourceId.empty() && _resources) _resources->InvalidateResource(resourceId);
}

void TournamentsResourceManager::AddToCachedResource(const std::string& resourceId) {
    _dataWrapper->Add(resourceId);
    (void)_dataWrapper->WriteAsync();
}

void TournamentsResourceManager::RemoveFromCachedResources(const std::string& resourceId) {
    if (resourceId.empty()) return;
    _dataWrapper->Remove(resourceId);
    (void)_dataWrapper->WriteAsync();
}

const std::vector<std::string>& TournamentsResourceManager::CachedResources() const {
    return _dataWrapper->Data().CachedResources;
}

}  // namespace Quillfern::Tournaments
