#pragma once
// Test helpers: an event's theme and texts fed to the framework's own
// themes and localization sub-controllers, as an event type hands them its
// theme asset and its packaged text files.
//
// The app's themes are two ("A" and "B", with the app colour "Label"); an
// event's theme value may differ per app theme.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/preference_store.h"
#include "sdk/events/core/common/themes/common_event_themes_provider.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/services/localization/event_localization_files.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/services/themes/theme_settings.h"

namespace Quillfern::Events::Core::Testing {

// (event type, event id, key).
using LookKey = std::tuple<std::uint32_t, std::uint32_t, std::string>;

// A real themes sub-controller; each event's theme asset has one settings
// set per app theme ("A", the default, and "B"), remade on every change.
// Make it after the app's theme manager.
class EventThemes {
public:
    EventThemes() { _themes.Initialize(); }

    // Values per app theme index (0 "A", 1 "B"); a single value serves both.
    void SetColor(const LookKey& key, std::vector<Themes::Color> perTheme) {
        _colors[key] = std::move(perTheme);
        Publish(key);
    }
    void SetSprite(const LookKey& key, Themes::SpritePtr sprite, float pixelsPerUnit) {
        _sprites[key] = {std::move(sprite), pixelsPerUnit};
        Publish(key);
    }
    void SetState(const LookKey& key, bool state) {
        _states[key] = state;
        Publish(key);
    }

    SubControllerThemes* Source() { return &_themes; }

private:
    void Publish(const LookKey& changed) {
        const auto type = std::get<0>(changed);
        const auto id = std::get<1>(changed);
        std::vector<ThemePair<std::shared_ptr<Themes::ThemeStringKeysSetting>>> pairs;
        for (std::size_t theme : {0u, 1u}) {
            std::vector<Themes::ThemeDataColor> colors;
            std::vector<Themes::ThemeDataSprite> sprites;
            std::vector<Themes::ThemeDataBool> states;
            for (const auto& [key, values] : _colors) {
                if (std::get<0>(key) != type || std::get<1>(key) != id || values.empty()) continue;
                colors.emplace_back(std::get<2>(key), values[std::min(theme, values.size() - 1)]);
            }
            for (const auto& [key, value] : _sprites) {
                if (std::get<0>(key) == type && std::get<1>(key) == id)
                    sprites.emplace_back(std::get<2>(key), value.first, value.second);
            }
            for (const auto& [key, value] : _states) {
                if (std::get<0>(key) == type && std::get<1>(key) == id) states.emplace_back(std::get<2>(key), value);
            }
            const std::string name = theme == 0 ? "A" : "B";
            pairs.push_back({name, theme == 0,
                             std::make_shared<Themes::ThemeStringKeysSetting>(name, std::move(colors),
                                                                              std::move(sprites), std::move(states))});
        }
        _themes.AddThemesProvider(type, id,
                                  std::make_shared<CommonEventThemesProviderSimpleScriptableStrings>(std::move(pairs)));
    }

    SubControllerThemes _themes;
    std::map<LookKey, std::vector<Themes::Color>> _colors;
    std::map<LookKey, std::pair<Themes::SpritePtr, float>> _sprites;
    std::map<LookKey, bool> _states;
};

// A real localization sub-controller over the app's localization service
// (make it after the service); each event's texts are its packaged text
// files, one per language code, the first one the default.
class EventTexts {
public:
    using Language = std::pair<std::string, std::map<std::string, std::string>>;  // code, key -> text

    EventTexts() { _localization.Initialize(); }
    ~EventTexts() {
        for (const auto& [type, id] : _added) _localization.TryRemoveLocalizationEvent(type, id, "");
    }
    EventTexts(const EventTexts&) = delete;
    EventTexts& operator=(const EventTexts&) = delete;

    void Add(std::uint32_t type, std::uint32_t id, const std::vector<Language>& languages) {
        nlohmann::json files = nlohmann::json::array();
        for (const auto& [code, texts] : languages) {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& [key, value] : texts) list.push_back({{"Key", key}, {"Value", value}});
            files.push_back({{"LanguageCode", code},
                             {"IsArabic", code == "ar"},
                             {"IsDefault", files.empty()},
                             {"Texts", {{"LocalizationList", list}}}});
        }
        const std::string text = nlohmann::json{{"UseHindu", false}, {"Files", files}}.dump();
        std::string error;
        auto package = Localization::EventLocalizationFiles::FromBundleBytes(
            std::vector<std::uint8_t>(text.begin(), text.end()), error);
        ASSERT_TRUE(package) << error;
        auto provider = _localization.CreateAdditionalProvider(type, id, package->Files, "", 0, true);
        ASSERT_TRUE(_localization.TryAddLocalizationEvent(provider));
        _added.emplace_back(type, id);
    }

    SubControllerLocalization* Source() { return &_localization; }

private:
    SubControllerLocalization _localization;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _added;
};

// The app's theme manager with the themes "A" and "B" on a temporary
// preference file.
class AppThemes {
public:
    AppThemes() {
        _file = std::filesystem::temp_directory_path() / ("event_looks_" + std::to_string(::getpid()) + ".json");
        Engine::PreferenceStore::UseFile(_file.string());
        Engine::PreferenceStore().DeleteAll();
        auto catalog = std::make_shared<Themes::ThemesCatalog>();
        for (const char* name : {"A", "B"}) {
            auto theme = std::make_shared<Themes::ThemeSettings>();
            theme->ThemeName = name;
            const float v = name[0] == 'A' ? 0.25f : 0.75f;
            theme->CommonColors = {{"Label", Themes::Color{v, v, v, 1}}};
            catalog->Themes.push_back(theme);
        }
        Manager.Init(
            std::make_shared<DataManagement::PrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>()),
            catalog);
    }
    ~AppThemes() { std::filesystem::remove(_file); }
    AppThemes(const AppThemes&) = delete;
    AppThemes& operator=(const AppThemes&) = delete;

    Themes::ThemeManager Manager;

private:
    std::filesystem::path _file;
};

}  // namespace Quillfern::Events::Core::Testing
