#include "sdk/events/core/themes/sub_controller_themes.h"

#include "sdk/services/themes/theme_manager.h"

namespace Quillfern::Events::Core {

using Themes::ThemeManager;

void SubControllerThemes::Initialize() {
    _currentThemeName = ThemeManager::ThemeName().value_or(std::string());
    _onAppThemeChanged = ThemeManager::OnThemeChanged().Subscribe([this] { OnThemeChanged(); });
}

void SubControllerThemes::OnThemeChanged() {
    _currentThemeName = ThemeManager::ThemeName().value_or(std::string());
    // Copies: a provider may add or remove providers while it switches.
    const auto providers = _providers;
    for (const auto& [key, entry] : providers) {
        if (entry.Self) entry.Self->SetTheme(_currentThemeName);
        for (const auto& [part, provider] : entry.Parts) {
            if (provider) provider->SetTheme(_currentThemeName);
        }
    }
    _themeChanged.Raise();
}

void SubControllerThemes::AddThemesProvider(std::uint32_t type, std::uint32_t id,
                                            const std::shared_ptr<IEventThemesProvider>& provider) {
    if (!provider) return;
    _providers[{type, id}].Self = provider;
    provider->SetTheme(_currentThemeName);
}

void SubControllerThemes::AddThemesProvider(std::uint32_t type, std::uint32_t id, std::uint32_t part,
                                            const std::shared_ptr<IEventThemesProvider>& provider) {
    if (!provider) return;
    _providers[{type, id}].Parts[part] = provider;
    provider->SetTheme(_currentThemeName);
}

void SubControllerThemes::RemoveThemesProvider(std::uint32_t type, std::uint32_t id, std::uint32_t part) {
    const auto found = _providers.find({type, id});
    if (found != _providers.end()) found->second.Parts.erase(part);
}

void SubControllerThemes::RemoveThemesProvider(std::uint32_t type, std::uint32_t id) {
    _providers.erase({type, id});
}

bool SubControllerThemes::LookupEvent(const Key& key, const Ask& ask, const AskGlobal& global, bool useGlobalFallback,
                                      bool usePartsFallback) const {
    if (const auto found = _providers.find(key); found != _providers.end()) {
        const auto& entry = found->second;
        if (entry.Self && ask(*entry.Self)) return true;
        if (usePartsFallback) {
            for (const auto& [part, provider] : entry.Parts) {
                if (provider && ask(*provider)) return true;
            }
        }
    }
    return useGlobalFallback && global();
}

bool SubControllerThemes::LookupPart(const Key& key, std::uint32_t part, const Ask& ask, const AskGlobal& global,
                                     bool useGlobalFallback, bool useLocalRootFallback) const {
    if (const auto found = _providers.find(key); found != _providers.end()) {
        const auto& entry = found->second;
        if (const auto provider = entry.Parts.find(part);
            provider != entry.Parts.end() && provider->second && ask(*provider->second)) {
            return true;
        }
        if (useLocalRootFallback && entry.Self && ask(*entry.Self)) return true;
    }
    return useGlobalFallback && global();
}

namespace {

// Every failed source leaves the output as the defaults, whatever it wrote.
template <typename F>
bool OrDefault(bool found, F reset) {
    if (!found) reset();
    return found;
}

}  // namespace

bool SubControllerThemes::GetColor(std::uint32_t type, std::uint32_t id, const std::string& key, Themes::Color& color,
                                   bool useGlobalFallback, bool usePartsFallback) const {
    return OrDefault(LookupEvent(
                         {type, id}, [&](IEventThemesProvider& p) { return p.GetColor(key, color); },
                         [&] { return ThemeManager::GetColorStatic(key, color); }, useGlobalFallback, usePartsFallback),
                     [&] { color = Themes::TransparentBlack; });
}

bool SubControllerThemes::GetColor(std::uint32_t type, std::uint32_t id, std::uint32_t part, const std::string& key,
                                   Themes::Color& color, bool useGlobalFallback, bool useLocalRootFallback) const {
    return OrDefault(
        LookupPart(
            {type, id}, part, [&](IEventThemesProvider& p) { return p.GetColor(key, color); },
            [&] { return ThemeManager::GetColorStatic(key, color); }, useGlobalFallback, useLocalRootFallback),
        [&] { color = Themes::TransparentBlack; });
}

bool SubControllerThemes::GetSprite(std::uint32_t type, std::uint32_t id, const std::string& key,
                                    Themes::SpritePtr& sprite, bool useGlobalFallback, bool usePartsFallback) const {
    return OrDefault(
        LookupEvent(
            {type, id}, [&](IEventThemesProvider& p) { return p.GetSprite(key, sprite); },
            [&] { return ThemeManager::GetSpriteStatic(key, sprite); }, useGlobalFallback, usePartsFallback),
        [&] { sprite.reset(); });
}

bool SubControllerThemes::GetSprite(std::uint32_t type, std::uint32_t id, std::uint32_t part, const std::string& key,
                                    Themes::SpritePtr& sprite, bool useGlobalFallback,
                                    bool useLocalRootFallback) const {
    return OrDefault(
        LookupPart(
            {type, id}, part, [&](IEventThemesProvider& p) { return p.GetSprite(key, sprite); },
            [&] { return ThemeManager::GetSpriteStatic(key, sprite); }, useGlobalFallback, useLocalRootFallback),
        [&] { sprite.reset(); });
}

bool SubControllerThemes::GetSpriteExtended(std::uint32_t type, std::uint32_t id, const std::string& key,
                                            Themes::SpritePtr& sprite, float& pixelsPerUnit, bool useGlobalFallback,
                                            bool usePartsFallback) const {
    return OrDefault(
        LookupEvent(
            {type, id}, [&](IEventThemesProvider& p) { return p.GetSpriteExtended(key, sprite, pixelsPerUnit); },
            [&] { return ThemeManager::GetSpriteExtendedStatic(key, sprite, pixelsPerUnit); }, useGlobalFallback,
            usePartsFallback),
        [&] {
            sprite.reset();
            pixelsPerUnit = 1;
        });
}

bool SubControllerThemes::GetSpriteExtended(std::uint32_t type, std::uint32_t id, std::uint32_t part,
                                            const std::string& key, Themes::SpritePtr& sprite, float& pixelsPerUnit,
                                            bool useGlobalFallback, bool useLocalRootFallback) const {
    return OrDefault(
        LookupPart(
            {type, id}, part, [&](IEventThemesProvider& p) { return p.GetSpriteExtended(key, sprite, pixelsPerUnit); },
            [&] { return ThemeManager::GetSpriteExtendedStatic(key, sprite, pixelsPerUnit); }, useGlobalFallback,
            useLocalRootFallback),
        [&] {
            sprite.reset();
            pixelsPerUnit = 1;
        });
}

bool SubControllerThemes::GetState(std::uint32_t type, std::uint32_t id, const std::string& key, bool& state,
                                   bool useGlobalFallback, bool usePartsFallback) const {
    return OrDefault(LookupEvent(
                         {type, id}, [&](IEventThemesProvider& p) { return p.GetState(key, state); },
                         [&] { return ThemeManager::GetStateStatic(key, state); }, useGlobalFallback, usePartsFallback),
                     [&] { state = false; });
}

bool SubControllerThemes::GetState(std::uint32_t type, std::uint32_t id, std::uint32_t part, const std::string& key,
                                   bool& state, bool useGlobalFallback, bool useLocalRootFallback) const {
    return OrDefault(
        LookupPart(
            {type, id}, part, [&](IEventThemesProvider& p) { return p.GetState(key, state); },
            [&] { return ThemeManager::GetStateStatic(key, state); }, useGlobalFallback, useLocalRootFallback),
        [&] { state = false; });
}

}  // namespace Quillfern::Events::Core
