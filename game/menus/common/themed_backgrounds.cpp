/*
 * Makes images follow the theme by pairing two kinds of component on one object: a target that
 * applies a value to the image, and a themed component that holds the key to look up.
 * ThemeBackdrop builds on ThemeBackgroundColor and adds a sprite pair under the same key.
 */
#include "game/menus/common/themed_backgrounds.h"

#include "engine/ui/image.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/services/themes/themed_component.h"
#include "sdk/ui/kit/themed_ui_targets.h"

namespace Harrowdeck::Menus {

void ThemeBackgroundColor(Engine::GameObject& o, const char* key) {
    // A colour target already on the object is reused, while a themed colour component is added on
    // each call.
    if (!o.GetComponent<Quillfern::UI::Elements::UiGraphicThemeTarget>())
        o.AddComponent<Quillfern::UI::Elements::UiGraphicThemeTarget>();
    o.AddComponent<Quillfern::Themes::ThemedColorCommon>()->SetKey(key);
}

void ThemeBackdrop(Engine::GameObject& o, const char* key) {
    if (auto image = o.GetComponent<Engine::UI::Image>()) image->SetType(Engine::UI::Image::Type::Tiled);
    ThemeBackgroundColor(o, key);
    o.AddComponent<Quillfern::UI::Elements::UiImageThemeTarget>();
    o.AddComponent<Quillfern::Themes::ThemedSpriteCommon>()->SetKey(key);
}

void ThemePicture(Engine::GameObject& o, const char* key) {
    o.AddComponent<Quillfern::UI::Elements::UiImageThemeTarget>();
    o.AddComponent<Quillfern::Themes::ThemedSpriteCommon>()->SetKey(key);
}

std::shared_ptr<const Engine::Sprite> ThemeSprite(const char* key) {
    Quillfern::Themes::SpritePtr sprite;
    // A lookup that succeeds can still yield a null sprite, so both are checked before the
    // dereference.
    if (!Quillfern::Themes::ThemeManager::GetSpriteStatic(key, sprite) || !sprite) return nullptr;
    return Quillfern::UI::Elements::ThemedUiImage::Resolve(*sprite);
}

}  // namespace Harrowdeck::Menus
