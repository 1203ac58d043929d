/*
 * Puts the current level's picture from the event's levels package into the bubble and remembers
 * the loaded sprites, so that they can be released together when the screen hides.
 */
#include "sdk/liveops/ui/preview/live_ops_in_pack_preview_controller.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/resources/resource_manager/live_ops_resource_manager.h"

namespace LiveOps {

void LiveOpsInPackPreviewController::SetPreviewData() {
    std::shared_ptr<Engine::Sprite> sprite;
    const auto* level = Level();
    if (level && EventsController)
        sprite = EventsController->GetSpriteFromLevelsPack(std::string(PreviewFolder) + "/" + level->LevelId);
    // Listed once however often the level comes back, so UnloadPreviews does not release the same
    // sprite twice.
    if (sprite && std::find(_previewSprites.begin(), _previewSprites.end(), sprite) == _previewSprites.end())
        _previewSprites.push_back(sprite);
    // Set even when null, so a level without a picture does not keep showing the previous one's.
    if (_previewImage) _previewImage->SetSprite(sprite);
}

void LiveOpsInPackPreviewController::UnloadPreviews() {
    if (_previewImage) _previewImage->SetSprite(nullptr);
    for (const auto& sprite : _previewSprites)
        if (ResourceManager) ResourceManager->UnloadResource(sprite);
    _previewSprites.clear();
}

}  // namespace LiveOps
