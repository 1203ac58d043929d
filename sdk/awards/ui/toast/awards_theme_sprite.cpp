#include "sdk/awards/ui/toast/awards_theme_sprite.h"

#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/kit/themed_ui_targets.h"

namespace Quillfern::Awards {

std::shared_ptr<const Engine::Sprite> ThemeSprite(const char* key) {
    Themes::SpritePtr themed;
    if (!Themes::ThemeManager::GetSpriteStatic(key, themed) || !themed) return nullptr;
    return UI::Elements::ThemedUiImage::Resolve(*themed);
}

}  // namespace Quillfern::Awards
