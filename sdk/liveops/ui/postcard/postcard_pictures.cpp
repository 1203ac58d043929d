/*
 * Looks up the picture for one award quality in the controller's current event, taking a ready
 * sprite if the award has one and otherwise loading and decoding bytes from the event's resource
 * pack.
 */
#include "sdk/liveops/ui/postcard/postcard_pictures.h"

#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/resources/package_readers/live_ops_bundle_data.h"
#include "sdk/liveops/resources/resource_manager/live_ops_resource_manager.h"
#include "sdk/liveops/resources/utils/live_ops_utils.h"
#include "sdk/net/bundles/event_asset_bundle.h"

namespace LiveOps::Postcard {

std::shared_ptr<Engine::Sprite> GetCustomAward(const LiveOpsController* controller, int quality) {
    const auto event = controller ? controller->CurrentEvent() : nullptr;
    if (!event || !event->BundleData) return nullptr;
    for (const auto& award : event->BundleData->GetCustomAwards()) {
        // The first award of the quality decides the result; a later duplicate is not tried, even
        // if this one yields no picture.
        if (award.Quality != quality) continue;
        // With neither a sprite nor a name this returns the empty sprite pointer, so callers get
        // null.
        if (award.Sprite || award.SpriteName.empty()) return award.Sprite;
        const auto& manager = controller->ResourceManager();
        if (!manager || !event->Config().resource_pack) return nullptr;
        const auto bytes = manager->LoadResource<Quillfern::Bundles::BytesBundleAsset>(
            award.SpriteName, event->Config().resource_pack->id, LiveOpsResourceType::ResourcePack);
        if (!bytes) return nullptr;
        // The sprite is not written back to the award, so the next call for it takes the load and
        // conversion path again.
        return LiveOpsUtils::ToSprite(bytes->Bytes, false, LiveOpsResourceManager::SpritePixelsPerUnit);
    }
    return nullptr;
}

}  // namespace LiveOps::Postcard
