/*
 * Puts one event type's id in front of theme calls and passes them to SubControllerThemes, so
 * callers name only the event and, where wanted, the part. Initialize stores the framework pointer
 * that the other calls depend on and relays the framework's theme change to this controller's own
 * event. Until then lookups go to the Miss overloads, which write the defaults and return false,
 * while adds and removes do nothing. No provider is kept here: storage and fallback are left to
 * the framework object.
 */
#include "sdk/events/core/common/themes/common_event_themes_controller.h"

namespace Quillfern::Events::Core {

void CommonEventThemesController::Initialize(SubControllerThemes& themes) {
    // Kept as a plain pointer, so the themes object must outlive this controller's use of it.
    // Providers passed in before this assignment are not stored for later; they have to be added
    // again.
    _themes = &themes;
    // The callback captures this, which stays valid as long as the object does because copying is
    // deleted and there is no move. Listeners attach to _themeChanged and not to the framework's
    // event, so they can subscribe before or after Initialize; a change reaches them only once
    // this relay is in place.
    _onThemeChanged = themes.ThemeChanged().Subscribe([this] { _themeChanged.Raise(); });
}

bool CommonEventThemesController::Miss(Themes::Color& color) {
    color = Themes::TransparentBlack;
    return false;
}

// One overload serves both sprite lookups: GetSprite has no scale to reset and passes nullptr,
// GetSpriteExtended passes its output's address so that the caller gets 1 and not a leftover
// value.
bool CommonEventThemesController::Miss(Themes::SpritePtr& sprite, float* pixelsPerUnit) {
    sprite.reset();
    if (pixelsPerUnit) *pixelsPerUnit = 1;
    return false;
}

bool CommonEventThemesController::Miss(bool& state) {
    state = false;
    return false;
}

void CommonEventThemesController::AddThemesProvider(std::uint32_t eventId, std::uint32_t part,
                                                    const std::shared_ptr<IEventThemesProvider>& provider) {
    if (_themes) _themes->AddThemesProvider(_eventTypeId, eventId, part, provider);
}

void CommonEventThemesController::AddThemesProvider(std::uint32_t eventId,
                                                    const std::shared_ptr<IEventThemesProvider>& provider) {
    if (_themes) _themes->AddThemesProvider(_eventTypeId, eventId, provider);
}

void CommonEventThemesController::RemoveThemesProvider(std::uint32_t eventId, std::uint32_t part) {
    if (_themes) _themes->RemoveThemesProvider(_eventTypeId, eventId, part);
}

void CommonEventThemesController::RemoveThemesProvider(std::uint32_t eventId) {
    if (_themes) _themes->RemoveThemesProvider(_eventTypeId, eventId);
}

bool CommonEventThemesController::GetColor(std::uint32_t eventId, const std::string& key, Themes::Color& color,
                                           bool useGlobalFallback, bool usePartsFallback) {
    // Tells the caller the key was not found, with (0, 0, 0, 0) in color, even when both fallback
    // flags are true, since this method only hands the flags on to the framework.
    if (!_themes) return Miss(color);
    return _themes->GetColor(_eventTypeId, eventId, key, color, useGlobalFallback, usePartsFallback);
}

bool CommonEventThemesController::GetColor(std::uint32_t eventId, std::uint32_t part, const std::string& key,
                                           Themes::Color& color, bool useGlobalFallback, bool useLocalRootFallback) {
    if (!_themes) return Miss(color);
    return _themes->GetColor(_eventTypeId, eventId, part, key, color, useGlobalFallback, useLocalRootFallback);
}

bool CommonEventThemesController::GetSprite(std::uint32_t eventId, const std::string& key, Themes::SpritePtr& sprite,
                                            bool useGlobalFallback, bool usePartsFallback) {
    if (!_themes) return Miss(sprite, nullptr);
    return _themes->GetSprite(_eventTypeId, eventId, key, sprite, useGlobalFallback, usePartsFallback);
}

bool CommonEventThemesController::GetSprite(std::uint32_t eventId, std::uint32_t part, const std::string& key,
                                            Themes::SpritePtr& sprite, bool useGlobalFallback,
                                            bool useLocalRootFallback) {
    if (!_themes) return Miss(sprite, nullptr);
    return _themes->GetSprite(_eventTypeId, eventId, part, key, sprite, useGlobalFallback, useLocalRootFallback);
}

bool CommonEventThemesController::GetSpriteExtended(std::uint32_t eventId, const std::string& key,
                                                    Themes::SpritePtr& sprite, float& pixelsPerUnit,
                                                    bool useGlobalFallback, bool usePartsFallback) {
    if (!_themes) return Miss(sprite, &pixelsPerUnit);
    return _themes->GetSpriteExtended(_eventTypeId, eventId, key, sprite, pixelsPerUnit, useGlobalFallback,
                                      usePartsFallback);
}

bool CommonEventThemesController::GetSpriteExtended(std::uint32_t eventId, std::uint32_t part, const std::string& key,
                                                    Themes::SpritePtr& sprite, float& pixelsPerUnit,
                                                    bool useGlobalFallback, bool useLocalRootFallback) {
    if (!_themes) return Miss(sprite, &pixelsPerUnit);
    return _themes->GetSpriteExtended(_eventTypeId, eventId, part, key, sprite, pixelsPerUnit, useGlobalFallback,
                                      useLocalRootFallback);
}

bool CommonEventThemesController::GetState(std::uint32_t eventId, const std::string& key, bool& state,
                                           bool useGlobalFallback, bool usePartsFallback) {
    if (!_themes) return Miss(state);
    return _themes->GetState(_eventTypeId, eventId, key, state, useGlobalFallback, usePartsFallback);
}

bool CommonEventThemesController::GetState(std::uint32_t eventId, std::uint32_t part, const std::string& key,
                                           bool& state, bool useGlobalFallback, bool useLocalRootFallback) {
    if (!_themes) return Miss(state);
    return _themes->GetState(_eventTypeId, eventId, part, key, state, useGlobalFallback, useLocalRootFallback);
}

}  // namespace Quillfern::Events::Core
