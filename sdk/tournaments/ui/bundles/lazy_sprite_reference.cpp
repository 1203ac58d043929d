/*
 * Connects the sprite source interface to the app's resource store; the store's error text is
 * dropped, so a caller learns of a failed load only from a null sprite.
 */
#include "sdk/tournaments/ui/bundles/lazy_sprite_reference.h"

#include "engine/assets/resources.h"
#include "engine/render/sprite.h"

namespace Quillfern::Tournaments {

void ResourcesSpriteSource::LoadSprite(const std::string& name, std::function<void(LazySprite)> done) {
    _resources.LoadAsync<Engine::Sprite>(
        name, [done = std::move(done)](std::shared_ptr<Engine::Sprite> sprite, const std::string&) { done(sprite); });
}

void ResourcesSpriteSource::UnloadSprite(const std::string& name) {
    (void)_resources.Release<Engine::Sprite>(name);
}

}  // namespace Quillfern::Tournaments
