/*
 * Puts theme values onto their targets. Activation subscribes to theme changes and then calls
 * Apply, which looks for the target once and runs the derived OnApply if the manager's theme index
 * differs from the last one applied. Theme events take the same path. A key the theme lacks leaves
 * the target as it was.
 */
#include "sdk/services/themes/themed_component.h"

#include "engine/core/handle.h"
#include "sdk/core/q_debug.h"

namespace Quillfern::Themes {

void ThemedComponent::Initialize() {
    if (_isInitialized) return;
    OnInitialize();
    _isInitialized = true;
}

void ThemedComponent::Apply() {
    Initialize();
    const int theme = ThemeManager::ThemeStatic();
    // The index is recorded whatever OnApply managed to do, so key and target must be in place
    // before the first Apply for a theme.
    if (_theme != theme) OnApply();
    _theme = theme;
}

void ThemedComponent::Subscribe() {
    if (_isSubscribed) return;
    Engine::Handle<ThemedComponent> self(*this);
    // The callback holds a handle rather than this, and does nothing once the handle no longer
    // yields the component.
    _token = ThemeManager::OnThemeChanged().Subscribe([self] {
        if (auto alive = self.Get()) alive->Apply();
    });
    _isSubscribed = true;
}

void ThemedComponent::Unsubscribe() {
    if (!_isSubscribed) return;
    _token.Reset();
    _isSubscribed = false;
}

void ThemedComponent::OnEnable() {
    Subscribe();
    Apply();
}

void ThemedColorBase::SelectItem() {
    if (_graphic) return;
    _graphic = FindOwnOrChild<IThemedGraphic>();
    _selected = _graphic != nullptr;
}

void ThemedColorBase::OnApply() {
    if (!_graphic) {
        Core::QDebug::LogError("[ThemeManager] ThemedColor. Try Apply without graphic object");
        return;
    }
    Color color;
    if (!ThemeManager::GetColorStatic(_key, color)) return;
    // A theme colour with alpha 1 on a graphic at 0.5 is shown at 0.5.
    if (!_useAlpha) color.a = _graphic->GetColor().a;
    _graphic->SetColor(color);
}

void ThemedSpriteBase::SelectItem() {
    if (_image) return;
    _image = FindOwnOrChild<IThemedImage>();
    _selected = _image != nullptr;
}

void ThemedSpriteBase::OnApply() {
    if (!_image) {
        Core::QDebug::LogError("[ThemeManager] ThemedSprite. Try Apply without image");
        return;
    }
    SpritePtr sprite;
    float ppu = 1;
    if (!ThemeManager::GetSpriteExtendedStatic(_key, sprite, ppu)) return;
    _image->SetSprite(sprite);
    if (_usePPU) _image->SetPixelsPerUnitMultiplier(ppu == 0 ? 1 : ppu);
}

void ThemedColorList::Apply(ThemedColorData& element) {
    Color color;
    // Add calls this directly, past the theme index check, so a new element is painted even when
    // the list has already applied this theme.
    if (!element.Graphic || !ThemeManager::GetColorStatic(element.Key, color)) return;
    if (!element.UseAlpha) color.a = element.Graphic->GetColor().a;
    element.Graphic->SetColor(color);
}

void ThemedSpriteList::Apply(ThemedSpriteData& element) {
    SpritePtr sprite;
    float ppu = 1;
    if (!element.Image || !ThemeManager::GetSpriteExtendedStatic(element.Key, sprite, ppu)) return;
    element.Image->SetSprite(sprite);
    if (element.UsePPU) element.Image->SetPixelsPerUnitMultiplier(ppu == 0 ? 1 : ppu);
    // Comes last so that it runs with the new sprite and multiplier in place.
    if (element.IsSetNativeSize) element.Image->SetNativeSize();
}

void ThemedStateList::Apply(ThemedStateData& element) {
    bool state = false;
    // An unknown key leaves the object's active flag alone instead of switching it off.
    if (!element.Object || !ThemeManager::GetStateStatic(element.Key, state)) return;
    element.Object->SetActive(state);
}

void ThemedComponentStateList::Apply(ThemedComponentStateData& element) {
    bool state = false;
    if (!element.Component || !ThemeManager::GetStateStatic(element.Key, state)) return;
    element.Component->SetEnabled(state);
}

void ThemedColorPropertyList::OnApply() {
    if (!_target || _properties.empty()) return;
    for (const auto& property : _properties) {
        Color color;
        // One unusable entry is skipped without stopping the rest.
        if (property.Name.empty() || !ThemeManager::GetColorStatic(property.Key, color)) continue;
        _target->TrySetColorProperty(property.Name, color);
    }
}

}  // namespace Quillfern::Themes
