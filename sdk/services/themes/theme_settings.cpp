/*
 * Resolves a text key to a colour, sprite or on/off state for a given theme index. ThemesCatalog
 * picks the theme and asks it; the theme asks its module settings in list order and then, for
 * colours and sprites, its own common lists. If the chosen theme misses, the catalogue repeats the
 * whole search in the default theme. The bool result tells a hit from a miss, and the out value is
 * written in both cases.
 */
#include "sdk/services/themes/theme_settings.h"

namespace Quillfern::Themes {
namespace {

// Returns the first match, so earlier duplicates win. The pointer leads into the vector and is
// valid only until that list changes; callers copy from it at once.
template <typename Entry>
const Entry* FindByKey(const std::vector<Entry>& list, const std::string& key) {
    for (const auto& entry : list) {
        if (entry.Key() == key) return &entry;
    }
    return nullptr;
}

}  // namespace

// ---- enumeration-keyed setting ----------------------------------------------------

void ThemeSettingBase::TryInitializeColors() {
    // The optional itself marks the table as built, so even an empty list is processed only once.
    if (_colorsPerKey) return;
    _colorsPerKey.emplace();
    _colorsPerKey->reserve(_colors.size());
    // emplace never overwrites: with "Label" listed as red and then blue, red stays, which matches
    // the first-match rule of FindByKey.
    for (const auto& entry : _colors) _colorsPerKey->emplace(entry.Key(), entry.Value);
}

void ThemeSettingBase::TryInitializeSprites() {
    if (_spritesPerKey) return;
    _spritesPerKey.emplace();
    _spritesPerKey->reserve(_sprites.size());
    for (const auto& entry : _sprites)
        _spritesPerKey->emplace(entry.Key(), std::make_pair(entry.Value, entry.PPUMultiplier));
}

bool ThemeSettingBase::GetColor(const std::string& key, Color& color) {
    TryInitializeColors();
    // find is used because operator[] would add an entry for every unknown key.
    if (auto it = _colorsPerKey->find(key); it != _colorsPerKey->end()) {
        color = it->second;
        return true;
    }
    color = TransparentBlack;
    return false;
}

bool ThemeSettingBase::GetSpriteExtended(const std::string& key, SpritePtr& sprite, float& ppu) {
    TryInitializeSprites();
    if (auto it = _spritesPerKey->find(key); it != _spritesPerKey->end()) {
        sprite = it->second.first;
        ppu = it->second.second;
        return true;
    }
    sprite = nullptr;
    ppu = 1;
    return false;
}

// ---- string-keyed setting ---------------------------------------------------------

bool ThemeStringKeysSetting::GetColor(const std::string& key, Color& color) {
    if (const auto* entry = FindByKey(_colors, key)) {
        color = entry->Value;
        return true;
    }
    color = TransparentBlack;
    return false;
}

bool ThemeStringKeysSetting::GetSpriteExtended(const std::string& key, SpritePtr& sprite, float& ppu) {
    if (const auto* entry = FindByKey(_sprites, key)) {
        sprite = entry->Value;
        ppu = entry->PPUMultiplier;
        return true;
    }
    sprite = nullptr;
    ppu = 1;
    return false;
}

bool ThemeStringKeysSetting::GetValue(const std::string& key, bool& value) {
    if (const auto* entry = FindByKey(_states, key)) {
        value = entry->Value;
        return true;
    }
    value = false;
    return false;
}

// ---- one theme --------------------------------------------------------------------

bool ThemeSettings::GetColor(const std::string& key, Color& color) {
    // List order is priority: a key held by a module setting hides the same key in CommonColors.
    // Empty slots are skipped.
    for (const auto& setting : Settings) {
        if (setting && setting->GetColor(key, color)) return true;
    }
    if (const auto* entry = FindByKey(CommonColors, key)) {
        color = entry->Value;
        return true;
    }
    // Needed for a theme with no settings, where nothing has written the out value yet.
    color = TransparentBlack;
    return false;
}

bool ThemeSettings::GetSprite(const std::string& key, SpritePtr& sprite) {
    float ppu = 1;
    return GetSpriteExtended(key, sprite, ppu);
}

bool ThemeSettings::GetSpriteExtended(const std::string& key, SpritePtr& sprite, float& ppu) {
    for (const auto& setting : Settings) {
        if (setting && setting->GetSpriteExtended(key, sprite, ppu)) return true;
    }
    if (const auto* entry = FindByKey(CommonSprites, key)) {
        sprite = entry->Value;
        ppu = entry->PPUMultiplier;
        return true;
    }
    sprite = nullptr;
    ppu = 1;
    return false;
}

bool ThemeSettings::GetState(const std::string& key, bool& state) {
    for (const auto& setting : Settings) {
        // The cast goes sideways to an interface only some settings implement. It yields null for
        // the others and for an empty slot, so one check covers both.
        auto* states = dynamic_cast<IThemeSettings<bool>*>(setting.get());
        // A stored false is still a hit; the return value says found, the out value says on or
        // off.
        if (states && states->GetValue(key, state)) return true;
    }
    state = false;
    return false;
}

// ---- catalogue --------------------------------------------------------------------

ThemeSettings* ThemesCatalog::Pick(int currentTheme, bool& isDefault) {
    isDefault = false;
    // Casting the size to int keeps the comparison signed. An index out of range gets no default
    // theme, unlike an empty slot.
    if (currentTheme < 0 || currentTheme >= static_cast<int>(Themes.size())) return nullptr;
    ThemeSettings* entry = Themes[static_cast<size_t>(currentTheme)].get();
    isDefault = currentTheme == DefaultThemeIndex;
    // With three themes, default 0 and slot 2 empty, index 2 yields theme 0 with isDefault true,
    // while index 3 yields null.
    if (!entry && !isDefault && DefaultThemeIndex >= 0 && DefaultThemeIndex < static_cast<int>(Themes.size())) {
        entry = Themes[static_cast<size_t>(DefaultThemeIndex)].get();
        isDefault = true;
    }
    return entry;
}

template <typename T>
bool ThemesCatalog::GetValue(int currentTheme, const std::string& key, T& value, const T& zero,
                             const ValueDelegate<T>& perTheme) {
    // Set first so that the early returns leave a defined value.
    value = zero;
    bool isDefault = false;
    ThemeSettings* entry = Pick(currentTheme, isDefault);
    if (!entry) return false;
    const bool found = perTheme(*entry, key, value);
    // When Pick already gave the default theme, a second search would only repeat the miss.
    if (found || isDefault) return found;
    if (DefaultThemeIndex < 0 || DefaultThemeIndex >= static_cast<int>(Themes.size())) return false;
    ThemeSettings* fallback = Themes[static_cast<size_t>(DefaultThemeIndex)].get();
    if (!fallback) return false;
    return perTheme(*fallback, key, value);
}

bool ThemesCatalog::GetColor(int currentTheme, const std::string& key, Color& color) {
    // T is spelled out because it cannot be deduced from a lambda passed as a std::function.
    return GetValue<Color>(currentTheme, key, color, TransparentBlack,
                           [](ThemeSettings& t, const std::string& k, Color& v) { return t.GetColor(k, v); });
}

bool ThemesCatalog::GetSprite(int currentTheme, const std::string& key, SpritePtr& sprite) {
    return GetValue<SpritePtr>(currentTheme, key, sprite, nullptr,
                               [](ThemeSettings& t, const std::string& k, SpritePtr& v) { return t.GetSprite(k, v); });
}

bool ThemesCatalog::GetSpriteExtended(int currentTheme, const std::string& key, SpritePtr& sprite, float& ppu) {
    using Pair = std::pair<SpritePtr, float>;
    Pair out;
    // The multiplier is 0 after a miss only if no theme could be asked; a theme that misses the
    // key sets it to 1.
    const bool found = GetValue<Pair>(
        currentTheme, key, out, Pair{nullptr, 0.0f},
        [](ThemeSettings& t, const std::string& k, Pair& v) { return t.GetSpriteExtended(k, v.first, v.second); });
    sprite = out.first;
    ppu = out.second;
    return found;
}

bool ThemesCatalog::GetState(int currentTheme, const std::string& key, bool& state) {
    return GetValue<bool>(currentTheme, key, state, false,
                          [](ThemeSettings& t, const std::string& k, bool& v) { return t.GetState(k, v); });
}

bool ThemesCatalog::GetStatusBarStyle(int currentTheme, bool useDefault, StatusBarStyle& style) {
    style = StatusBarStyle::Default;
    bool isDefault = false;
    ThemeSettings* entry = Pick(currentTheme, isDefault);
    if (!entry) return false;
    // useDefault chooses between this theme's two styles, not between themes.
    style = entry->GetStatusBar(useDefault);
    return true;
}

}  // namespace Quillfern::Themes
