#pragma once
// AwardArt: the awards module's pictures. Every catalog award has a
// thumbnail and a full-screen picture, each an asset bundle of one PNG on the
// catalog's CDN bases, loaded through the module's content provider (which
// keeps the CRC-checked disk cache) and decoded into one sprite per content
// path. A loaded sprite is shared by all its users with a use count: every
// user that receives it calls ReleaseSprite once, and the last release frees
// it. At most one load per path runs; later users join it. A damaged or
// missing picture fails every waiting user (the views show their
// placeholder), never more. Main thread only.
//
//   AwardArt art(catalog, contentProvider, manager.AwardLoadFail);
//   art.ProvideSprite(id, AwardResourceType::Thumbnail,
//                     [&](const SpritePtr& s) { cell.Show(s); }, [&] { cell.ShowNoWifi(); });
//   ...
//   art.ReleaseSprite(shown);

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "sdk/awards/core/art/award_resource_type.h"
#include "sdk/awards/formats/catalog/awards_meta_manager.h"
#include "sdk/awards/formats/records/abstract_award_model.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/net/qfcs/qfcs_content_provider.h"

namespace Quillfern::Awards {

using DataModels::AbstractAwardModel;
using SpritePtr = std::shared_ptr<Engine::Sprite>;
using SpriteCallback = std::function<void(const SpritePtr&)>;

// The waiting users of one load.
struct SpriteRequest {
    std::vector<SpriteCallback> OnSuccess;
    std::vector<std::function<void()>> OnFailed;
    int Subscribers = 0;  // 0 for a load that only fills the disk cache
};

class AwardArt {
public:
    using CatalogEntry = AwardsSystem::RequestsModels::AwardsCatalogResponseAwardModel;
    using AwardLoadFailEvent = Core::Event<DataTypes::AwardType, std::uint32_t>;

    // `awardLoadFail` is the manager's event that the trophy-room form raises.
    AwardArt(AwardsSystem::AwardsMetaManager& catalog, QFCS::QFCSContentProvider& contentProvider,
             AwardLoadFailEvent& awardLoadFail);
    AwardArt(const AwardArt&) = delete;
    AwardArt& operator=(const AwardArt&) = delete;

    // A single-attempt load of the kind's picture; a kind without a suffix
    // calls nothing.
    void ProvideSprite(std::uint32_t awardId, AwardResourceType type, SpriteCallback callback,
                       std::function<void()> failed);
    // Gives the sprite (one more use) to `callback`, joins a running load,
    // or starts one; `failed` at once without a suffix or a catalog record.
    // `forceSingleRequest`: one attempt, and a running load of the path
    // makes its current attempt its last.
    void ProvideSprite(std::uint32_t awardId, const std::string& suffix, int crcIndex, SpriteCallback callback,
                       std::function<void()> failed, bool forceSingleRequest);
    // Downloads the picture into the disk cache only, unless a load of it
    // runs; nothing stays in memory.
    void CacheSprite(std::uint32_t awardId, AwardResourceType type);
    void CacheSprite(std::uint32_t awardId, const std::string& suffix, int crcIndex);
    // Drops one use; the last one frees the sprite.
    void ReleaseSprite(const SpritePtr& sprite);
    // The trophy-room form: a single-attempt load whose failure raises
    // AwardLoadFail (type, id) and then calls back with no sprite. The
    // record is handed back as given and must outlive the load (the module's
    // own records do).
    void GetAwardSpriteAsync(const AbstractAwardModel& award, AwardResourceType type,
                             std::function<void(const AbstractAwardModel&, const SpritePtr&)> callback);

    // The record's "res", "/" and the suffix.
    [[nodiscard]] static std::string GetContentRelativePath(const CatalogEntry& entry, const std::string& suffix);

    // --- state, for the views and diagnostics -----------------------------------
    [[nodiscard]] bool IsLoading(const std::string& contentPath) const { return _loadingSprites.contains(contentPath); }
    // The users holding a sprite; 0 for one that is not (or no longer) held.
    [[nodiscard]] int UseCount(const SpritePtr& sprite) const;

private:
    using RequestPtr = std::shared_ptr<SpriteRequest>;
    struct Loaded {
        SpritePtr Sprite;
        int Usages = 0;
    };

    void LoadSpriteFromAssetBundle(const std::string& contentPath, std::uint32_t crc, RequestPtr request,
                                   std::optional<std::vector<int>> retryDelays);
    void OnBundleLoaded(const std::string& contentPath, const std::shared_ptr<QFCS::AssetBundle>& bundle);
    void OnBundleFailed(const std::string& contentPath);
    [[nodiscard]] SpritePtr SpriteFromBundle(const std::string& contentPath, QFCS::AssetBundle& bundle) const;
    void Fail(const std::string& contentPath);

    AwardsSystem::AwardsMetaManager& _catalog;
    QFCS::QFCSContentProvider& _contentProvider;
    AwardLoadFailEvent& _awardLoadFail;
    // Content path -> the sprite loaded for it; the entry outlives the sprite.
    std::map<std::string, std::weak_ptr<Engine::Sprite>> _loadedSprites;
    // Sprite -> the sprite and its users; the last release erases the entry.
    std::map<const Engine::Sprite*, Loaded> _loadedSpritesUsages;
    // Content path -> the load in flight.
    std::map<std::string, RequestPtr> _loadingSprites;
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::Awards
