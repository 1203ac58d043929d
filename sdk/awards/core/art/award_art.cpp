/*
 * Turns an award id and a picture kind into a shared, counted sprite. A request looks first for a
 * sprite in memory, then for a running load of the same content path to join, and only then asks
 * the content provider for the bundle. The provider's answer arrives in OnBundleLoaded or
 * OnBundleFailed, which take the load off the running list before calling the users who waited.
 * Each sprite handed to a user carries one use, and ReleaseSprite gives it back.
 */
#include "sdk/awards/core/art/award_art.h"

#include <exception>
#include <span>
#include <utility>

namespace Quillfern::Awards {

AwardArt::AwardArt(AwardsSystem::AwardsMetaManager& catalog, QFCS::QFCSContentProvider& contentProvider,
                   AwardLoadFailEvent& awardLoadFail)
    : _catalog(catalog), _contentProvider(contentProvider), _awardLoadFail(awardLoadFail) {}

// A record folder "art/5" with the suffix "thumbnail" gives "art/5/thumbnail". The same string is
// the key of the loaded and loading maps, so requests share work only when their paths match
// exactly.
std::string AwardArt::GetContentRelativePath(const CatalogEntry& entry, const std::string& suffix) {
    return entry.Res() + "/" + suffix;
}

void AwardArt::ProvideSprite(std::uint32_t awardId, AwardResourceType type, SpriteCallback callback,
                             std::function<void()> failed) {
    // A kind must appear in both tables, since the suffix builds the path and the index picks the
    // CRC out of the record's list.
    const auto suffix = AwardResourceTypes().find(type);
    const auto index = AwardResourceCrcIndex().find(type);
    if (suffix == AwardResourceTypes().end() || index == AwardResourceCrcIndex().end()) {
        return;
    }
    ProvideSprite(awardId, suffix->second, index->second, std::move(callback), std::move(failed), true);
}

void AwardArt::ProvideSprite(std::uint32_t awardId, const std::string& suffix, int crcIndex, SpriteCallback callback,
                             std::function<void()> failed, bool forceSingleRequest) {
    // An empty suffix skips the catalog lookup and ends like an unknown award: `failed` runs
    // before this call returns.
    const CatalogEntry* entry = suffix.empty() ? nullptr : _catalog.ProvideResponseAwardModel(awardId);
    if (entry == nullptr) {
        if (failed) failed();
        return;
    }
    const std::string path = GetContentRelativePath(*entry, suffix);
    if (const auto loaded = _loadedSprites.find(path); loaded != _loadedSprites.end()) {
        // A live sprite is not enough, because someone may still hold it after its last counted
        // use was released. Without a usage entry the path entry is dropped and the picture is
        // loaded afresh.
        const SpritePtr sprite = loaded->second.lock();
        const auto usage = sprite ? _loadedSpritesUsages.find(sprite.get()) : _loadedSpritesUsages.end();
        if (usage != _loadedSpritesUsages.end()) {
            ++usage->second.Usages;
            if (callback) callback(sprite);
            return;
        }
        _loadedSprites.erase(loaded);
    }
    if (const auto loading = _loadingSprites.find(path); loading != _loadingSprites.end()) {
        SpriteRequest& request = *loading->second;
        if (callback) request.OnSuccess.push_back(std::move(callback));
        if (failed) request.OnFailed.push_back(std::move(failed));
        // Counted apart from the callbacks, because this number becomes the sprite's use count. It
        // also turns a load started by CacheSprite, with 0 subscribers, into one that produces a
        // sprite.
        ++request.Subscribers;
        if (forceSingleRequest) {
            _contentProvider.ForceUseLastAttemptRequestContent(path);
        }
        return;
    }
    auto request = std::make_shared<SpriteRequest>();
    if (callback) request->OnSuccess.push_back(std::move(callback));
    if (failed) request->OnFailed.push_back(std::move(failed));
    request->Subscribers = 1;
    // An empty list of retry delays leaves a single attempt, while nullopt leaves the retries to
    // the provider.
    LoadSpriteFromAssetBundle(path, entry->GetCrc(crcIndex), std::move(request),
                              forceSingleRequest ? std::optional<std::vector<int>>(std::vector<int>{}) : std::nullopt);
}

void AwardArt::CacheSprite(std::uint32_t awardId, AwardResourceType type) {
    const auto suffix = AwardResourceTypes().find(type);
    const auto index = AwardResourceCrcIndex().find(type);
    if (suffix == AwardResourceTypes().end() || index == AwardResourceCrcIndex().end()) {
        return;
    }
    CacheSprite(awardId, suffix->second, index->second);
}

void AwardArt::CacheSprite(std::uint32_t awardId, const std::string& suffix, int crcIndex) {
    if (awardId == 0 || suffix.empty()) {
        return;
    }
    const CatalogEntry* entry = _catalog.ProvideResponseAwardModel(awardId);
    if (entry == nullptr) {
        return;
    }
    const std::string path = GetContentRelativePath(*entry, suffix);
    // Only a running load stops this one; a sprite already in memory does not.
    if (_loadingSprites.contains(path)) {
        return;
    }
    // The empty request has no subscribers, so OnBundleLoaded drops the bundle undecoded unless a
    // user joins in the meantime.
    LoadSpriteFromAssetBundle(path, entry->GetCrc(crcIndex), std::make_shared<SpriteRequest>(), std::nullopt);
}

void AwardArt::ReleaseSprite(const SpritePtr& sprite) {
    if (!sprite) {
        return;
    }
    // The lookup goes by address, which cannot be reused while the entry exists because the entry
    // itself owns the sprite. A sprite that is not counted here is ignored.
    const auto usage = _loadedSpritesUsages.find(sprite.get());
    if (usage == _loadedSpritesUsages.end()) {
        return;
    }
    if (usage->second.Usages > 0) {
        --usage->second.Usages;
    }
    if (usage->second.Usages == 0) {
        // The module's reference goes; the sprite and its texture go with the
        // last holder, which is this one when every user released it.
        _loadedSpritesUsages.erase(usage);
    }
}

int AwardArt::UseCount(const SpritePtr& sprite) const {
    const auto usage = sprite ? _loadedSpritesUsages.find(sprite.get()) : _loadedSpritesUsages.end();
    return usage == _loadedSpritesUsages.end() ? 0 : usage->second.Usages;
}

void AwardArt::GetAwardSpriteAsync(const AbstractAwardModel& award, AwardResourceType type,
                                   std::function<void(const AbstractAwardModel&, const SpritePtr&)> callback) {
    if (!AwardResourceTypes().contains(type)) {
        return;
    }
    const std::uint32_t id = award.AwardId();
    const DataTypes::AwardType awardType = award.Type();
    // For an award the catalog lacks, the event and the empty callback both run before this call
    // returns.
    ProvideSprite(
        id, type,
        [&award, callback](const SpritePtr& sprite) {
            if (callback) callback(award, sprite);
        },
        _lifetime.Guard([this, &award, callback, id, awardType] {
            _awardLoadFail.Raise(awardType, id);
            if (callback) callback(award, nullptr);
        }));
}

void AwardArt::LoadSpriteFromAssetBundle(const std::string& contentPath, std::uint32_t crc, RequestPtr request,
                                         std::optional<std::vector<int>> retryDelays) {
    // Registered first: a bundle in the disk cache is answered during the call.
    _loadingSprites[contentPath] = std::move(request);
    // The handlers capture the path by copy, since the answer may come after the caller's string
    // is gone.
    _contentProvider.RequestContent(contentPath, {},
                                    _lifetime.Guard([this, contentPath](std::shared_ptr<QFCS::AssetBundle> bundle) {
                                        OnBundleLoaded(contentPath, bundle);
                                    }),
                                    _lifetime.Guard([this, contentPath] { OnBundleFailed(contentPath); }), crc,
                                    _catalog.ProvideCdns(), {}, 0, true, true, 0, std::move(retryDelays));
}

SpritePtr AwardArt::SpriteFromBundle(const std::string& contentPath, QFCS::AssetBundle& bundle) const {
    // With no asset or several there is no telling which one is the picture, so only a bundle of
    // exactly one is accepted.
    const auto assets = bundle.GetAllAssetHashes();
    if (assets.size() != 1) {
        return nullptr;
    }
    const auto bytes = bundle.GetAsset(assets.front());
    if (!bytes) {
        return nullptr;
    }
    std::string error;
    auto texture = Engine::Texture::DecodePng(std::span<const std::uint8_t>(*bytes), contentPath, error);
    if (!texture) {
        return nullptr;
    }
    texture->SetName(contentPath);
    return Engine::Sprite::FromTexture(std::move(texture), 100, contentPath);
}

void AwardArt::OnBundleLoaded(const std::string& contentPath, const std::shared_ptr<QFCS::AssetBundle>& bundle) {
    const auto loading = _loadingSprites.find(contentPath);
    if (loading == _loadingSprites.end()) {
        if (bundle) bundle->Unload();
        return;
    }
    // This copy keeps the request alive after its map entry is erased, as the callbacks are still
    // to be called from it.
    const RequestPtr request = loading->second;
    if (request->Subscribers == 0 || request->OnSuccess.empty()) {
        if (bundle) bundle->Unload();
        _loadingSprites.erase(loading);
        return;
    }
    SpritePtr sprite;
    // An exception while reading or decoding counts as a bad picture, so the waiting users still
    // get their failure call.
    try {
        sprite = bundle ? SpriteFromBundle(contentPath, *bundle) : nullptr;
    } catch (const std::exception&) {
        sprite = nullptr;
    }
    if (bundle) bundle->Unload();
    if (!sprite) {
        // A bundle of no or several assets, or one that is not a picture: the
        // disk copy goes too, so the next request downloads again.
        Fail(contentPath);
        return;
    }
    // The users are counted before they are called, so that one releasing
    // the sprite inside its callback is counted off.
    _loadedSprites[contentPath] = sprite;
    // Erased before the callbacks run, so a callback asking for the same path finds the loaded
    // sprite instead of adding itself to the list being walked.
    _loadingSprites.erase(contentPath);
    Loaded& usage = _loadedSpritesUsages[sprite.get()];
    usage.Sprite = sprite;
    // Two waiting users make 2 uses; if the first releases inside its callback, 1 is left and the
    // entry stays for the second.
    usage.Usages += request->Subscribers;
    for (const auto& onSuccess : request->OnSuccess) {
        onSuccess(sprite);
    }
}

void AwardArt::Fail(const std::string& contentPath) {
    // The disk copy is dropped before the users hear of the failure, so one that asks again from
    // its callback does not get the same bad bundle.
    _contentProvider.InvalidateContent(contentPath);
    OnBundleFailed(contentPath);
}

void AwardArt::OnBundleFailed(const std::string& contentPath) {
    const auto loading = _loadingSprites.find(contentPath);
    if (loading == _loadingSprites.end()) {
        return;
    }
    const RequestPtr request = loading->second;
    // With the entry gone first, a failure callback that asks again starts a new load. A load that
    // only fills the cache has no callbacks and ends silently.
    _loadingSprites.erase(loading);
    for (const auto& onFailed : request->OnFailed) {
        onFailed();
    }
}

}  // namespace Quillfern::Awards
