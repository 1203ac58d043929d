// Cache upkeep and the loading of assets, texts, bytes and images.
#include <algorithm>
#include <filesystem>

#include "engine/platform/app_paths.h"
#include "engine/platform/file_system.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/resources/resource_manager/live_ops_resource_manager.h"
#include "sdk/liveops/resources/utils/live_ops_utils.h"
#include "sdk/net/qfr/qfr_package_parser.h"

namespace LiveOps {

using ResourceManager::QfrTextureType;

void LiveOpsResourceManager::ApplyUpdates() {
    _cacheManager->ApplyUpdates();
}

// A null list returns before the cache manager is touched, while an empty one is still passed on
// as an empty list of names. PackId{LevelsPack, 11} goes in as "LevelsPack/11.qfr", the name its
// version is also looked up by.
void LiveOpsResourceManager::ApplyUpdates(const std::vector<PackId>* packsToUpdate) {
    if (packsToUpdate == nullptr) return;
    std::vector<std::string> names;
    names.reserve(packsToUpdate->size());
    for (const auto& id : *packsToUpdate) names.push_back(GetResourceName(id));
    _cacheManager->ApplyUpdates(names);
}

// Builds the list of package names to keep and leaves the removal to the cache manager. With no
// config and no current event that list is empty, so nothing is protected.
void LiveOpsResourceManager::RemoveUnusedPackages(const LiveOpsEventConfig* currentEventConfig,
                                                  const LiveOpsConfig* config, const std::vector<int>& finished) {
    std::vector<const LiveOpsEventConfig*> kept;
    if (config && config->content) {
        for (const auto& event : *config->content) {
            // Holds pointers into config->content, so the config must stay unchanged until the
            // names are collected below.
            if (std::find(finished.begin(), finished.end(), event.id) == finished.end()) kept.push_back(&event);
        }
    }
    // Added without looking at the finished list or the config, so the packages of the running
    // event survive even when its id is in both or neither. An event that is also in the config
    // just puts its names in twice.
    if (currentEventConfig) kept.push_back(currentEventConfig);
    std::vector<std::string> used;
    for (const auto* event : kept) {
        for (const auto& id : event->GetPackIds()) used.push_back(GetResourceName(id));
    }
    _cacheManager->RemoveUnusedCache(used);
}

// Works in three stages with a try block each, so that the reported stage tells which one failed.
// Exceptions derived from std::exception are reported and end here.
void LiveOpsResourceManager::MoveCacheFolder() {
    namespace fs = std::filesystem;
    const std::string oldFolder = Engine::FileSystem::Combine(Engine::AppPaths::PersistentDataPath(), OldCacheFolder);
    const std::string& opsFolder = Quillfern::Core::ApplicationUtils::OpsResources();
    const auto report = [](const std::string& stage, const std::exception& e) {
        LiveOpsAnalytics::HandledException("resource_manager", "cache_directory", stage, e);
    };
    try {
        std::error_code ec;
        const bool exists = fs::is_directory(oldFolder, ec);
        if (ec) throw fs::filesystem_error("exists", oldFolder, ec);
        if (!exists) return;
    } catch (const std::exception& e) {
        report("on check old directory. path: '" + oldFolder + "'", e);
        return;
    }
    // A failure here is reported but does not return, so the move below is still tried.
    try {
        std::string error;
        if (!Quillfern::Core::ApplicationUtils::CreateDirectory(opsFolder, error)) throw std::runtime_error(error);
    } catch (const std::exception& e) {
        report("on check/create ops directory: '" + opsFolder + "'", e);
    }
    try {
        std::error_code ec;
        // A whole-folder move never merges into an existing root.
        if (fs::exists(_cacheRoot, ec)) {
            // Caught by this block's own handler, so a refusal is reported like a failed rename
            // and the old folder stays in place. Without the check, a POSIX rename would silently
            // replace an empty cache root.
            throw fs::filesystem_error("the target exists", oldFolder, _cacheRoot,
                                       std::make_error_code(std::errc::file_exists));
        }
        fs::rename(oldFolder, _cacheRoot);
    } catch (const std::exception& e) {
        report("on move. from: '" + oldFolder + "', to: '" + _cacheRoot + "'", e);
    }
}

std::optional<std::string> LiveOpsResourceManager::GetResourceVersion(const PackId& id) const {
    return _cacheManager->GetVersion(GetResourceName(id));
}

// The result serves both as the cache key and as the path below the cache root. For id 11 a levels
// pack gives "LevelsPack/11.qfr" and a resource pack "ResourcePack/11".
std::string LiveOpsResourceManager::GetResourceName(const PackId& id) {
    return ToString(id) + (id.Type == LiveOpsResourceType::LevelsPack ? ".qfr" : "");
}

// Only joins the path; whether the file exists is not checked.
std::string LiveOpsResourceManager::GetResourceFile(int id, LiveOpsResourceType type) const {
    return Engine::FileSystem::Combine(_cacheRoot, GetResourceName(type, id));
}

// Lets through the types that are read as asset bundles. A levels pack, or a value outside the
// enum, drops out of the switch to the throw.
std::string LiveOpsResourceManager::AssetPackName(int packId, LiveOpsResourceType type) {
    switch (type) {
        case LiveOpsResourceType::ResourcePack:
        case LiveOpsResourceType::Localization:
        case LiveOpsResourceType::Banner:
            return GetResourceName(type, packId);
        case LiveOpsResourceType::LevelsPack:
            break;
    }
    throw Quillfern::Core::ArgumentOutOfRangeException("resourceType");
}

std::pair<std::shared_ptr<LiveOpsBannerData>, std::shared_ptr<LiveOpsBannerTemplate>>
LiveOpsResourceManager::LoadBannerDataAndView(int packId, LiveOpsResourceType type) {
    return _rmAssetBundle->LoadBannerDataAndView(AssetPackName(packId, type));
}

// Resources inside a package are found by the hash of their name, so the text must match the one
// used when the package was written.
std::string LiveOpsResourceManager::LoadQfrString(const std::string& resourceUrl, int id,
                                                  LiveOpsResourceType type) const {
    return _rmQfr->GetResourceString(GetResourceName(type, id), Quillfern::QFR::HashValue::Hash(resourceUrl));
}

std::optional<std::vector<std::uint8_t>> LiveOpsResourceManager::LoadQfrBytes(const std::string& resourceUrl, int id,
                                                                              LiveOpsResourceType type) const {
    return _rmQfr->GetResourceBytes(GetResourceName(type, id), Quillfern::QFR::HashValue::Hash(resourceUrl));
}

// Ownership of the parser passes to the caller.
std::unique_ptr<Quillfern::QFR::QFRPackageParser> LiveOpsResourceManager::GetLevelPackParser(int id) const {
    return _rmQfr->GetPackageParser(GetResourceName(LiveOpsResourceType::LevelsPack, id));
}

// Looks in the sprite cache first, then reads the bytes and converts them. The texture type is
// checked only once bytes are found, so a cached sprite or a missing resource returns before an
// invalid type can throw.
std::shared_ptr<Engine::Sprite> LiveOpsResourceManager::LoadQfrSprite(const std::string& resourceUrl, int id,
                                                                      LiveOpsResourceType type,
                                                                      QfrTextureType textureType) {
    // Type and id are part of the key because two packs may hold the same resource name:
    // "Preview/lvl_3" in levels pack 5 is hashed as "LevelsPack/5/Preview/lvl_3".
    const std::uint32_t key = Quillfern::QFR::HashValue::Hash(std::string(ResourceTypeName(type)) + "/" +
                                                              std::to_string(id) + "/" + resourceUrl);
    if (const auto cached = _cachedSprites.find(key); cached != _cachedSprites.end()) {
        if (cached->second) return cached->second;
        _cachedSprites.erase(cached);
    }
    const auto bytes = LoadQfrBytes(resourceUrl, id, type);
    if (!bytes) return nullptr;
    if (textureType != QfrTextureType::Standard && textureType != QfrTextureType::ETC) {
        throw Quillfern::Core::ArgumentOutOfRangeException("textureType");
    }
    auto sprite = LiveOpsUtils::ToSprite(*bytes, textureType == QfrTextureType::ETC, SpritePixelsPerUnit);
    // A null result is not stored, so the next call tries the conversion again.
    if (sprite) _cachedSprites[key] = sprite;
    return sprite;
}

// The event id is ignored: sprites and bundles of all events are released. A caller that still
// holds a sprite keeps it alive through its own shared pointer.
void LiveOpsResourceManager::UnloadResources(int /*eventId*/) {
    _cachedSprites.clear();
    _rmAssetBundle->UnloadAll();
}

// Searches by pointer, since the map's hash keys cannot be derived from a sprite. Returns false
// for null and for a sprite that was already dropped.
bool LiveOpsResourceManager::UnloadResource(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!sprite) return false;
    for (auto it = _cachedSprites.begin(); it != _cachedSprites.end(); ++it) {
        if (it->second == sprite) {
            _cachedSprites.erase(it);
            return true;
        }
    }
    return false;
}

void LiveOpsResourceManager::Dispose() {
    UnloadResources(0);
    if (_services.BackendApi) _services.BackendApi->Dispose();
}

}  // namespace LiveOps
