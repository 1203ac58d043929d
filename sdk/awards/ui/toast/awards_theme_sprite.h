#pragma once
// A sprite of the current theme by key, as the engine draws it, for the awards
// templates' icons; null when the theme has no such sprite or it does not resolve.

#include <memory>

#include "engine/render/sprite.h"

namespace Quillfern::Awards {

[[nodiscard]] std::shared_ptr<const Engine::Sprite> ThemeSprite(const char* key);

}  // namespace Quillfern::Awards
