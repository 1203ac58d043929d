#pragma once
// TournamentsResourceManager: downloads tournament bundles from the content
// service and keeps, in "cached_resources", the ids the module has put into
// the content cache, so that an app update can delete them all. Main thread
// only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillfern::LocalData {
class LocalStorage;
}

namespace Quillfern::VEXA {
class ResourcesProvider;
}

namespace Quillfern::Tournaments {

class CachedResourcesDataWrapper;

class TournamentsResourceManager {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Opens "cached_resources" (in `directory`, by default the module's) and
    // runs the old-version sweep for `appVersion`: when the stored version
    // differs, every listed id is deleted from the content cache, the list is
    // emptied and the version stored (written asynchronously).
    TournamentsResourceManager(std::shared_ptr<VEXA::ResourcesProvider> resources, LocalData::LocalStorage& storage,
                               const std::string& appVersion, const std::string& directory = {});

    // Fetches `resourceId` at priority 0. An empty id fails at once without a
    // report; a failed download sends "tournaments_download_error" for
    // `tournamentName` and runs `onFailure` with the id. On success the id is
    // listed (written asynchronously) before `onSuccess` runs.
    void DownloadResource(const std::string& resourceId, const std::string& tournamentName,
                          std::function<void(const Bytes&)> onSuccess,
                          std::function<void(const std::string&)> onFailure);
    // Deletes the cached copy and removes the id from the list; an empty id
    // does nothing.
    void UnloadVexaResource(const std::string& resourceId);
    // Deletes the cached copy only; an empty id does nothing.
    void InvalidateResource(const std::string& resourceId);
    void AddToCachedResource(const std::string& resourceId);
    void RemoveFromCachedResources(const std::string& resourceId);

    [[nodiscard]] const std::vector<std::string>& CachedResources() const;

private:
    void InvalidateResourcesFromOldVersion(const std::string& appVersion);

    std::shared_ptr<VEXA::ResourcesProvider> _resources;
    std::shared_ptr<CachedResourcesDataWrapper> _dataWrapper;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillfern::Tournaments
