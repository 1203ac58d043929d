#pragma once
// Test helpers: an event's theme and texts as tables, answering what the
// framework's themes and localization sub-controllers answer for one event.
// JOIN: replaced by those sub-controllers (with a theme or text package of
// the test event) once they are joined with these components.
//
// The app's themes are two ("A" and "B", with the app colour "Label"); a
// table value may differ per app theme.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/platform/preference_store.h"
#include "sdk/events/ui/common/i_event_texts_source.h"
#include "sdk/events/ui/common/i_event_themes_source.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/services/themes/theme_settings.h"

namespace Quillfern::Events::Core::Testing {

// (event type, event id, key).
using LookKey = std::tuple<std::uint32_t, std::uint32_t, std::string>;

struct TableThemes final : IEventThemesSource {
    // Values per app theme index (0 "A", 1 "B"); a single entry serves both.
    std::map<LookKey, std::vector<Themes::Color>> Colors;
    std::map<LookKey, std::pair<Themes::SpritePtr, float>> Sprites;
    std::map<LookKey, bool> States;

    bool GetColor(std::uint32_t type, std::uint32_t id, const std::string& key, Themes::Color& color, bool global,
                  bool /*parts*/) const override {
        auto found = Colors.find({type, id, key});
        if (found != Colors.end() && !found->second.empty()) {
            const auto theme = static_cast<std::size_t>(std::max(0, Themes::ThemeManager::ThemeStatic()));
            color = found->second[std::min(theme, found->second.size() - 1)];
            return true;
        }
        return global && Themes::ThemeManager::GetColorStatic(key, color);
    }
    bool GetSpriteExtended(std::uint32_t type, std::uint32_t id, const std::string& key, Themes::SpritePtr& sprite,
                           float& pixelsPerUnit, bool /*global*/, bool /*parts*/) const override {
        auto found = Sprites.find({type, id, key});
        if (found == Sprites.end()) return false;
        sprite = found->second.first;
        pixelsPerUnit = found->second.second;
        return true;
    }
    bool GetState(std::uint32_t type, std::uint32_t id, const std::string& key, bool& state, bool /*global*/,
                  bool /*parts*/) const override {
        auto found = States.find({type, id, key});
        if (found == States.end()) return false;
        state = found->second;
        return true;
    }
};

// The event's texts per language code, falling back to the app's texts.
struct TableTexts final : IEventTextsSource {
    std::map<std::string, std::map<LookKey, std::string>> Texts;

    std::optional<std::string> GetTranslation(const std::string& key, std::uint32_t type, std::uint32_t id,
                                              bool /*withFix*/, bool useGeneralAsFallback) override {
        auto* localization = Localization::LocalizationControllerBase::Instance();
        const std::string language = localization ? localization->GetActual() : std::string();
        if (auto lang = Texts.find(language); lang != Texts.end()) {
            if (auto found = lang->second.find({type, id, key}); found != lang->second.end()) return found->second;
        }
        if (!useGeneralAsFallback || !localization) return std::nullopt;
        auto text = localization->GetValueByKey(key);
        if (text.empty()) return std::nullopt;
        return text;
    }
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
