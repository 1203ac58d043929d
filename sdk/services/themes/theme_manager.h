/*
 * Declares the saved record, the interface for extra theme sources, and the manager that joins
 * them. A manager has to go through Init before the static functions can reach it; until then
 * lookups report a miss and the index reads as -1. The index, data provider and catalogue belong
 * to one manager, while the provider list and the change event are static. The protected virtual
 * functions let a subclass replace loading, saving and the raising of the event.
 */
#pragma once
// The theme manager: the current theme index in a saved record, lookups by
// key through the catalogue and then the registered theme providers, and the
// static facade every screen uses.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/core/event.h"
#include "sdk/core/type_key.h"
#include "sdk/persistence/stores/i_data_provider.h"
#include "sdk/services/key_text.h"
#include "sdk/services/themes/theme_settings.h"

namespace Quillfern::Themes {

// The JSON functions below are found by nlohmann through argument-dependent lookup, so they have
// to stay in this namespace.
struct ThemeManagerData {
    std::optional<std::string> ThemeName;  // stored only
    std::int32_t CurrentTheme = 0;
    bool IsLocked = false;  // stored only
};
void to_json(nlohmann::json& j, const ThemeManagerData& d);
void from_json(const nlohmann::json& j, ThemeManagerData& d);

// Held by shared_ptr in the manager's static list, so a registered provider stays alive until it
// is unregistered. Lookups reach it only after the catalogue and any earlier provider have missed.
class IThemeProvider {
public:
    virtual ~IThemeProvider() = default;
    // On a miss: false, and the output left at its default.
    virtual bool GetColor(const std::string& key, Color& color) = 0;
    virtual bool GetSprite(const std::string& key, SpritePtr& sprite) = 0;
    virtual bool GetSpriteExtended(const std::string& key, SpritePtr& sprite, float& ppu) = 0;
    virtual bool GetState(const std::string& key, bool& state) = 0;
    // Called after the new index is saved and before OnThemeChanged is raised. It is not called
    // for an index outside the catalogue.
    virtual void ThemeChanged(const std::string& themeName) = 0;
};

class ThemeManager {
    QF_TYPE(ThemeManager);
    // Names the record in the data provider; with another value, themes saved earlier would no
    // longer be found.
    static constexpr const char* DATA_KEY = "ThemeManager.Data";

    ThemeManager() = default;
    virtual ~ThemeManager();

    void Init(std::shared_ptr<DataManagement::IDataProvider> dataProvider, std::shared_ptr<ThemesCatalog> catalog);
    [[nodiscard]] int Theme() const { return _data.CurrentTheme; }
    void SetTheme(int value);

    bool GetColor(const std::string& key, Color& color) const;
    bool GetSprite(const std::string& key, SpritePtr& sprite) const;
    bool GetSpriteExtended(const std::string& key, SpritePtr& sprite, float& ppu) const;
    bool GetState(const std::string& key, bool& state) const;
    [[nodiscard]] const std::shared_ptr<ThemesCatalog>& Catalog() const { return _catalog; }

    // ---- static facade --------------------------------------------------------------
    static int ThemeStatic();
    static void SetThemeStatic(int value);
    static std::optional<std::string> ThemeName();
    static int ThemeCount();
    static bool GetColorStatic(const std::string& key, Color& color);
    // String literals pick this overload, since array to pointer is a closer match than a
    // conversion to std::string.
    static bool GetColorStatic(const char* key, Color& color);  // null key: false
    // For keys that are not strings, such as CommonThemeColor::Label. The constraint keeps strings
    // and literals out, so they go to the overloads above, and the text from KeyText ends there
    // too.
    template <typename K>
    requires(!std::is_convertible_v<K, std::string>) static bool GetColorStatic(const K& key, Color& color) {
        return GetColorStatic(Services::KeyText(key), color);
    }
    static bool GetSpriteStatic(const std::string& key, SpritePtr& sprite);
    static bool GetSpriteStatic(const char* key, SpritePtr& sprite);
    template <typename K>
    requires(!std::is_convertible_v<K, std::string>) static bool GetSpriteStatic(const K& key, SpritePtr& sprite) {
        return GetSpriteStatic(Services::KeyText(key), sprite);
    }
    static bool GetSpriteExtendedStatic(const std::string& key, SpritePtr& sprite, float& ppu);
    static bool GetStateStatic(const std::string& key, bool& state);
    static void RegisterThemeProvider(const std::shared_ptr<IThemeProvider>& provider);
    static bool UnregisterThemeProvider(const std::shared_ptr<IThemeProvider>& provider);
    static Core::Event<>& OnThemeChanged();
    static void InstanceIsNull() {}

protected:
    virtual void InvokeThemeChange();
    // Called from Init and not from the constructor, so an override in a subclass takes effect.
    virtual ThemeManagerData LoadData();
    virtual void Save();

private:
    static std::vector<std::shared_ptr<IThemeProvider>>& Providers();

    std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    ThemeManagerData _data;
    std::shared_ptr<ThemesCatalog> _catalog;
};

}  // namespace Quillfern::Themes
