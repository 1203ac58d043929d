/*
 * Loads an atlas from an image and a JSON file sharing one base path and finds sprites in it by
 * name. Get uses the atlas unchecked, which holds for instances made by Load.
 */
#include "game/table/effects/effect_sprites.h"

namespace Harrowdeck::GameView {

std::shared_ptr<EffectSprites> EffectSprites::Load(const std::string& artDir, std::string& error) {
    const std::string base = artDir + "/effects/effects";
    auto atlas = Engine::SpriteAtlas::Load(base + ".png", base + ".json", error);
    if (!atlas) return nullptr;
    auto sprites = std::make_shared<EffectSprites>();
    sprites->_atlas = std::move(atlas);
    return sprites;
}

std::shared_ptr<const Engine::Sprite> EffectSprites::Get(const std::string& name) const {
    return _atlas->GetSprite(name);
}

}  // namespace Harrowdeck::GameView
