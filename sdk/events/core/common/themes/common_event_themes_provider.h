#pragma once
// The theme assets of event types: a list of pairs (theme name, default
// mark, theme settings) of which SetTheme picks the one in use: the first
// pair named exactly after the theme, else the first pair marked default,
// else none. Lookups answer from the settings in use; with none, or when the
// settings lack the key, they answer false with the defaults (colour
// (0, 0, 0, 0), no sprite, pixels-per-unit 1, state false).
//
// The lazy form holds each theme's settings behind a loader called the first
// time the theme is picked; the simple form holds them directly. T is any
// settings type with GetColor, GetSprite and GetSpriteExtended by text key
// (state lookups need IThemeSettings<bool>); the text-keyed forms use the
// app's ThemeStringKeysSetting.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "sdk/events/core/themes/i_event_themes_provider.h"
#include "sdk/services/themes/theme_settings.h"

namespace Quillfern::Events::Core {

// Settings loaded on first use; the loader may give none.
template <typename T>
class LazyReference {
public:
    LazyReference() = default;
    explicit LazyReference(std::function<std::shared_ptr<T>()> load) : _load(std::move(load)) {}
    std::shared_ptr<T> Get() {
        if (!_loaded && _load) {
            _value = _load();
            _loaded = true;
        }
        return _value;
    }

private:
    std::function<std::shared_ptr<T>()> _load;
    std::shared_ptr<T> _value;
    bool _loaded = false;
};

template <typename TSettings>
struct ThemePair {
    std::string Key;  // the theme name
    bool IsDefault = false;
    TSettings Settings;  // `Reference` (lazy) or `Theme` (simple)
};

struct ThemePairExt {
    // The first pair whose Key equals the name exactly.
    template <typename TSettings>
    static ThemePair<TSettings>* TryGetValue(std::vector<ThemePair<TSettings>>& pairs, const std::string& name) {
        for (auto& pair : pairs) {
            if (pair.Key == name) return &pair;
        }
        return nullptr;
    }
    // The first pair marked default.
    template <typename TSettings>
    static ThemePair<TSettings>* TryGetDefault(std::vector<ThemePair<TSettings>>& pairs) {
        for (auto& pair : pairs) {
            if (pair.IsDefault) return &pair;
        }
        return nullptr;
    }
};

template <typename T, typename TSettings>
class CommonEventThemesProviderBase : public IEventThemesProvider {
public:
    using Pair = ThemePair<TSettings>;

    CommonEventThemesProviderBase() = default;
    explicit CommonEventThemesProviderBase(std::vector<Pair> themes) : _themes(std::move(themes)) {}

    void SetTheme(const std::string& themeName) override {
        Pair* pair = ThemePairExt::TryGetValue(_themes, themeName);
        if (!pair) pair = ThemePairExt::TryGetDefault(_themes);
        _current = pair ? Resolve(*pair) : nullptr;
    }
    bool GetColor(const std::string& key, Themes::Color& color) override {
        if (_current && _current->GetColor(key, color)) return true;
        color = Themes::TransparentBlack;
        return false;
    }
    bool GetSprite(const std::string& key, Themes::SpritePtr& sprite) override {
        if (_current && _current->GetSprite(key, sprite)) return true;
        sprite.reset();
        return false;
    }
    bool GetSpriteExtended(const std::string& key, Themes::SpritePtr& sprite, float& pixelsPerUnit) override {
        if (_current && _current->GetSpriteExtended(key, sprite, pixelsPerUnit)) return true;
        sprite.reset();
        pixelsPerUnit = 1;
        return false;
    }
    bool GetState(const std::string& key, bool& state) override {
        if constexpr (std::is_base_of_v<Themes::IThemeSettings<bool>, T>) {
            if (_current && _current->GetValue(key, state)) return true;
        }
        state = false;
        return false;
    }

    // The settings in use; null before SetTheme or when nothing matched.
    [[nodiscard]] const std::shared_ptr<T>& Current() const { return _current; }
    std::vector<Pair>& ThemePairs() { return _themes; }

protected:
    virtual std::shared_ptr<T> Resolve(Pair& pair) = 0;

private:
    std::vector<Pair> _themes;
    std::shared_ptr<T> _current;
};

template <typename T>
class CommonEventThemesProviderLazyScriptableBase : public CommonEventThemesProviderBase<T, LazyReference<T>> {
public:
    using CommonEventThemesProviderBase<T, LazyReference<T>>::CommonEventThemesProviderBase;

protected:
    std::shared_ptr<T> Resolve(ThemePair<LazyReference<T>>& pair) override { return pair.Settings.Get(); }
};

template <typename T>
class CommonEventThemesProviderSimpleScriptableBase : public CommonEventThemesProviderBase<T, std::shared_ptr<T>> {
public:
    using CommonEventThemesProviderBase<T, std::shared_ptr<T>>::CommonEventThemesProviderBase;

protected:
    std::shared_ptr<T> Resolve(ThemePair<std::shared_ptr<T>>& pair) override { return pair.Settings; }
};

using CommonEventThemesProviderLazyScriptableStrings =
    CommonEventThemesProviderLazyScriptableBase<Themes::ThemeStringKeysSetting>;
using CommonEventThemesProviderSimpleScriptableStrings =
    CommonEventThemesProviderSimpleScriptableBase<Themes::ThemeStringKeysSetting>;

}  // namespace Quillfern::Events::Core
