/*
 * Resolves the key through ThemedUiImage, so that templates need not include the themed targets.
 */
#include "sdk/awards/ui/toast/awards_theme_sprite.h"

#include "sdk/ui/kit/themed_ui_targets.h"

namespace Quillfern::Awards {

std::shared_ptr<const Engine::Sprite> ThemeSprite(const char* key) {
    return UI::Elements::ThemedUiImage::ResolveKey(key);
}

}  // namespace Quillfern::Awards
