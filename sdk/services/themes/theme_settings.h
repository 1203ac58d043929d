#pragma once
// Theme assets: one module's setting (enumeration-keyed or free string keys),
// one theme (common colours and sprites plus module settings), and the
// catalogue of themes with its default-theme fallback.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sdk/core/status_bar_style.h"
#include "sdk/services/themes/theme_values.h"

namespace Quillfern::Themes {

using StatusBarStyle = Core::StatusBarStyle;

class AbstractThemeSettingBase {
public:
    virtual ~AbstractThemeSettingBase() = default;
    [[nodiscard]] virtual std::string SettingName() const = 0;
    virtual bool GetColor(const std::string& key, Color& color) = 0;
    // The sprite lookup without its multiplier.
    virtual bool GetSprite(const std::string& key, SpritePtr& sprite) {
        float ppu = 1;
        return GetSpriteExtended(key, sprite, ppu);
    }
    virtual bool GetSpriteExtended(const std::string& key, SpritePtr& sprite, float& ppu) = 0;
};

// The state lookup of settings that hold on/off values.
template <typename T>
class IThemeSettings {
public:
    virtual ~IThemeSettings() = default;
    virtual bool GetValue(const std::string& key, T& value) = 0;
};

class AbstractThemeSettingEnumBased : public AbstractThemeSettingBase {};

// Keys are the value names of two enumerations; lookups answer from tables
// built on first use (later list edits are not seen). A duplicate key keeps
// its first entry.
class ThemeSettingBase : public AbstractThemeSettingEnumBased {
public:
    ThemeSettingBase(std::string settingName, std::vector<ThemeDataColor> colors, std::vector<ThemeDataSprite> sprites)
        : _settingName(std::move(settingName)), _colors(std::move(colors)), _sprites(std::move(sprites)) {}
    [[nodiscard]] std::string SettingName() const override { return _settingName; }
    bool GetColor(const std::string& key, Color& color) override;
    bool GetSpriteExtended(const std::string& key, SpritePtr& sprite, float& ppu) override;
    void TryInitializeColors();
    void TryInitializeSprites();
    std::vector<ThemeDataColor>& Colors() { return _colors; }

private:
    std::string _settingName;
    std::vector<ThemeDataColor> _colors;
    std::vector<ThemeDataSprite> _sprites;
    std::optional<std::unordered_map<std::string, Color>> _colorsPerKey;
    std::optional<std::unordered_map<std::string, std::pair<SpritePtr, float>>> _spritesPerKey;
};

class ThemeStringKeysSetting : public AbstractThemeSettingBase, public IThemeSettings<bool> {
public:
    ThemeStringKeysSetting(std::string settingName, std::vector<ThemeDataColor> colors,
                           std::vector<ThemeDataSprite> sprites, std::vector<ThemeDataBool> states)
        : _settingName(std::move(settingName)),
          _colors(std::move(colors)),
          _sprites(std::move(sprites)),
          _states(std::move(states)) {}
    [[nodiscard]] std::string SettingName() const override { return _settingName; }
    bool GetColor(const std::string& key, Color& color) override;
    bool GetSpriteExtended(const std::string& key, SpritePtr& sprite, float& ppu) override;
    bool GetValue(const std::string& key, bool& value) override;

private:
    std::string _settingName;
    std::vector<ThemeDataColor> _colors;
    std::vector<ThemeDataSprite> _sprites;
    std::vector<ThemeDataBool> _states;
};

class ThemeSettings {
public:
    std::string ThemeName;
    StatusBarStyle DefaultStatusBarStyle = StatusBarStyle::Default;
    StatusBarStyle AlternativeStatusBarStyle = StatusBarStyle::Default;
    std::vector<ThemeDataColor> CommonColors;
    std::vector<ThemeDataSprite> CommonSprites;
    std::vector<std::shared_ptr<AbstractThemeSettingBase>> Settings;

    bool GetColor(const std::string& key, Color& color);
    bool GetSprite(const std::string& key, SpritePtr& sprite);
    bool GetSpriteExtended(const std::string& key, SpritePtr& sprite, float& ppu);
    bool GetState(const std::string& key, bool& state);
    [[nodiscard]] StatusBarStyle GetStatusBar(bool useDefault) const {
        return useDefault ? DefaultStatusBarStyle : AlternativeStatusBarStyle;
    }
};

class ThemesCatalog {
public:
    int DefaultThemeIndex = 0;
    // In index order; an entry may be empty.
    std::vector<std::shared_ptr<ThemeSettings>> Themes;

    template <typename T>
    using ValueDelegate = std::function<bool(ThemeSettings&, const std::string&, T&)>;

    bool GetColor(int currentTheme, const std::string& key, Color& color);
    bool GetSprite(int currentTheme, const std::string& key, SpritePtr& sprite);
    bool GetSpriteExtended(int currentTheme, const std::string& key, SpritePtr& sprite, float& ppu);
    bool GetState(int currentTheme, const std::string& key, bool& state);
    bool GetStatusBarStyle(int currentTheme, bool useDefault, StatusBarStyle& style);

private:
    // The entry for the index (an empty one replaced by the default theme) and whether it counts as the default.
    ThemeSettings* Pick(int currentTheme, bool& isDefault);
    template <typename T>
    bool GetValue(int currentTheme, const std::string& key, T& value, const T& zero, const ValueDelegate<T>& perTheme);
};

}  // namespace Quillfern::Themes
