#pragma once
// EffectSprites: the packaged effect art (art/effects/effects atlas made by
// tools/art): glows, the card outline, arc dots, particles, tap rings.

#include <memory>
#include <string>

#include "engine/render/sprite_atlas.h"

namespace Harrowdeck::GameView {

class EffectSprites {
public:
    // Null with `error` naming the file when the atlas is missing or damaged.
    static std::shared_ptr<EffectSprites> Load(const std::string& artDir, std::string& error);
    // The named sprite, or null.
    [[nodiscard]] std::shared_ptr<const Engine::Sprite> Get(const std::string& name) const;

private:
    std::shared_ptr<Engine::SpriteAtlas> _atlas;
};

}  // namespace Harrowdeck::GameView
