#pragma once
// A test screen for the menu windows: a windows manager on a UI canvas, the
// services the windows look up (statistics on memory stores, the analytics
// hub recording what it sends, a navigator recording the placement, the
// game's packaged texts in a chosen language) bound in a project context,
// and helpers that build window templates in code.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/update_managers.h"
#include "game/menus/animation/window_animation_controller.h"
#include "game/menus/testing/handed_services.h"
#include "game/menus/testing/menu_services.h"
#include "game/menus/testing/settings_services.h"
#include "game/menus/testing/win_screen_services.h"
#include "game/rules/model/stats_controller.h"
#include "game/rules/scoring/score_accumulator.h"
#include "game/save/player_profile.h"
#include "game/save/services/audio_manager.h"
#include "game/save/testing/memory_save_files.h"
#include "game/save/testing/preferences_sandbox.h"
#include "game/save/testing/recording_playback.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/high_scores_game_session.h"
#include "game/session/testing/memory_stores.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "hd_source_dir.h"
#include "sdk/core/project_context.h"
#include "sdk/services/localization/language_detector.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/packaged_settings.h"
#include "sdk/services/localization/testing/packaged_texts.h"
#include "sdk/ui/testing/window_fixture.h"

namespace Harrowdeck::Menus::Testing {

using Scripts::Klondike::Statistics::IStatsStore;
using Scripts::Klondike::Statistics::StatsController;

class MemoryStats final : public IStatsStore {
public:
    [[nodiscard]] std::optional<Core::Data::StatsModel> Load(const std::string& key) const override {
        auto it = records.find(key);
        return it == records.end() ? std::nullopt : std::optional(it->second);
    }
    void Save(const std::string& key, const Core::Data::StatsModel& s) override { records[key] = s; }
    void Delete(const std::string& key) override { records.erase(key); }
    [[nodiscard]] std::string LoadLegacyText(const std::string&) const override { return ""; }
    std::map<std::string, Core::Data::StatsModel> records;
};

class RecordingNavigator final : public Session::IMenuNavigator {
public:
    void GoToMenu(std::optional<int>, const std::string&) override {}
    void SetBlockWaste(bool) override {}
    void SetCurrentUIPlacement(const std::string& placement) override { Placement = placement; }
    std::string Placement;
};

using Core::Data::Testing::RecordingPlayback;

class ScoringSettings final : public Core::Score::IPlayerSettings {
public:
    [[nodiscard]] Core::ETypeScore ScoringMode() const override { return Mode; }
    void SetScoringMode(Core::ETypeScore mode) override { Mode = mode; }
    void Save() override { ++Saves; }
    Core::ETypeScore Mode = Core::ETypeScore::Standard;
    int Saves = 0;
};

// The game's packaged language files (data/localization) in one language:
// "en", "ar" (right to left) or any other code the files serve; empty: the
// language the files name as their default, whatever the machine's locale.
// The controller registers as the process-wide instance.
inline std::shared_ptr<Quillfern::Localization::LocalizationController> PackagedTexts(const std::string& language) {
    return Quillfern::Localization::Testing::PackagedTexts(HD_SOURCE_DIR, HD_BUILD_DIR, language);
}

class MenuTestRoot;

struct MenuServicesData {
    Core::Data::Testing::MemorySaveFiles files;
    Core::Data::Testing::PreferencesSandbox prefs;
    Core::Data::DataProviderWrapper provider{files, "/save"};
    std::shared_ptr<Core::Data::PlayerProfile> profile = std::make_shared<Core::Data::PlayerProfile>(provider);
    RecordingPlayback playback;
    std::shared_ptr<Core::Data::AudioManager> audio =
        std::make_shared<Core::Data::AudioManager>(profile->Settings, playback);
    MemoryStats statsStore;
    Session::Testing::MemoryValueStore values;
    Session::Testing::RecordingAnalyticsSink sink;
    Session::Testing::FixedClock clock;
    std::shared_ptr<StatsController> stats = std::make_shared<StatsController>(statsStore, values);
    std::shared_ptr<Events::EventManagerHarrowdeck> hub = std::make_shared<Events::EventManagerHarrowdeck>(sink, clock);
    std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>();
    ScoringSettings scoring;
    std::shared_ptr<Core::Score::ScoringModeProvider> scoringMode =
        std::make_shared<Core::Score::ScoringModeProvider>(scoring);
    std::shared_ptr<Utils::CustomUpdateManager> updates = std::make_shared<Utils::CustomUpdateManager>();
    std::shared_ptr<Session::VegasCumulativeEnabledProvider> vegasEnabled =
        std::make_shared<Session::VegasCumulativeEnabledProvider>(values);
    // The language the screen loads (null only for a test that unbinds it).
    std::shared_ptr<Quillfern::Localization::LocalizationController> texts;
    // More services a test binds (see MenuTestRoot::Add).
    std::vector<std::function<void(MenuTestRoot&)>> more;

    // The values of `key` in the events named `name`, in order.
    [[nodiscard]] std::vector<std::string> Sent(const std::string& name, const std::string& key) const {
        std::vector<std::string> values;
        for (const auto& e : sink.Events) {
            if (e.Name != name) continue;
            for (const auto& [k, value] : e.Params) {
                if (const auto* text = std::get_if<std::string>(&value); text && k == key) values.push_back(*text);
            }
        }
        return values;
    }
    // The (action, placement) pairs of the "g_screen_action" events sent.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> Actions() const {
        std::vector<std::pair<std::string, std::string>> actions;
        for (const auto& e : sink.Events) {
            if (e.Name != "g_screen_action") continue;
            std::string action, placement;
            for (const auto& [key, value] : e.Params) {
                if (const auto* text = std::get_if<std::string>(&value)) {
                    if (key == "action") action = *text;
                    if (key == "placement") placement = *text;
                }
            }
            actions.emplace_back(action, placement);
        }
        return actions;
    }
};

class MenuTestRoot final : public Quillfern::Core::ProjectContext {
    QF_TYPE(MenuTestRoot, ProjectContext);

public:
    MenuServicesData* data = nullptr;
    template <typename T>
    void Add(std::shared_ptr<T> service) {
        Bind<T>(std::move(service));
    }

protected:
    void InitContainer() override {
        Bind<StatsController>(data->stats);
        Bind<Events::EventManagerHarrowdeck>(data->hub);
        Bind<Session::IMenuNavigator>(data->navigator);
        Bind<Core::Data::PlayerProfile>(data->profile);
        Bind<Core::Data::AudioManager>(data->audio);
        Bind<Core::Score::ScoringModeProvider>(data->scoringMode);
        Bind<Session::VegasCumulativeEnabledProvider>(data->vegasEnabled);
        Bind<Utils::IUpdateManager>(data->updates);
        if (data->texts) {
            Bind<Quillfern::Localization::LocalizationController>(data->texts);
            Bind<Quillfern::Localization::ILocalizationController>(data->texts);
        }
        for (const auto& bind : data->more) bind(*this);
    }
};

class MenuTestHost final : public Quillfern::Core::IProjectContextHost {
public:
    explicit MenuTestHost(MenuServicesData& data) : _data(data) {}
    Quillfern::Core::ProjectContext* FindProjectContext() override { return _root.get(); }
    Quillfern::Core::ProjectContext* InstantiateTemplate(const std::string&) override {
        _root = std::make_shared<MenuTestRoot>();
        _root->data = &_data;
        _root->InitializeContext();
        return _root.get();
    }
    void KeepAcrossScenes(Quillfern::Core::ProjectContext&) override {}
    void DestroySceneObject(Quillfern::Core::ProjectContext&) override {}

private:
    MenuServicesData& _data;
    std::shared_ptr<MenuTestRoot> _root;
};

// Asks a screen for no texts at all: windows show their keys.
struct NoTexts {};

// A screen whose windows manager knows the templates a test adds. Windows
// show the game's packaged texts in `language` ("ar" lays them out right to
// left, mirrored); by default in the language the files name as their
// default, as on a device whose languages the game does not have; with
// NoTexts none are bound.
struct MenuScreen : Quillfern::UI::Testing::WindowScreen {
    MenuServicesData data;
    MenuTestHost host{data};

    int width, height;

    explicit MenuScreen(int w = 400, int h = 700, const std::string& language = "") : MenuScreen(w, h, NoTexts{}) {
        data.texts = PackagedTexts(language);
    }
    MenuScreen(int w, int h, NoTexts) : WindowScreen(w, h), width(w), height(h) {
        KeepTheDevicesInsets();
        Quillfern::Core::ProjectContext::ResetStatic();
        Quillfern::Core::ProjectContext::SetHost(&host);
        data.stats->Init();
        // Above the windows and anything else a test builds on the canvas.
        HandDownBound<MenuServices>(*canvasObject, BoundMenuServices);
        HandDownBound<MenuFeatureServices>(*canvasObject, BoundMenuFeatureServices);
        HandDownBound<WinScreenServices>(manager->GetGameObject(), BoundWinScreenServices);
        HandDownBound<SettingsServices>(manager->GetGameObject(), BoundSettingsServices);
    }
    [[nodiscard]] bool IsArabic() const { return data.texts && data.texts->IsArabic(); }
    // The test screen takes the size of the canvas; its safe area keeps the device's insets (status bar,
    // notch, gesture bar) in proportion, so windows that keep to the safe area stay on the screen.
    static void KeepTheDevicesInsets() {
        auto screen = Engine::Screen::Profile();
        const auto* device = Engine::FindDeviceProfile(screen.name);
        if (!device || device->width <= 0 || device->height <= 0) return;
        const float sx = static_cast<float>(screen.width) / static_cast<float>(device->width);
        const float sy = static_cast<float>(screen.height) / static_cast<float>(device->height);
        const auto& safe = device->safeArea;
        screen.safeArea = {safe.x * sx, safe.y * sy, safe.width * sx, safe.height * sy};
        Engine::Screen::SetProfile(screen);
    }
    ~MenuScreen() {
        manager->Unload();
        Quillfern::Core::ProjectContext::ResetStatic();
        Quillfern::Core::ProjectContext::SetHost(nullptr);
    }

    // A point given in centred canvas coordinates, on the screen.
    [[nodiscard]] Engine::Vector2 At(Engine::Vector2 centred) const {
        return {static_cast<float>(width) / 2 + centred.x, static_cast<float>(height) / 2 + centred.y};
    }
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Step();
    }

    // An empty full-screen template carrying window W; the caller adds parts.
    template <typename W>
    std::pair<std::shared_ptr<W>, Engine::GameObject*> Template(const std::string& name) {
        auto window = AddTemplate<W>(name, false, false);
        auto* object = templates.back().get();
        auto& rect = RectOf(*object);
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        return {window, object};
    }

    static Engine::UI::Text* Label(Engine::GameObject& parent, const std::string& name, Engine::Vector2 at,
                                   Engine::Vector2 size, const std::string& text,
                                   Engine::Color color = {0.1f, 0.1f, 0.12f, 1}) {
        auto o = MakeTarget<Engine::UI::Text>(name, parent, at, size);
        auto* t = o->GetComponent<Engine::UI::Text>().get();
        t->SetText(text);
        t->SetColor(color);
        return t;
    }
    static Engine::UI::Text& Centre(Engine::UI::Text& text) {
        auto settings = text.Settings();
        settings.horizontal = Engine::HorizontalAlignment::Center;
        settings.vertical = Engine::VerticalAlignment::Middle;
        text.SetSettings(settings);
        return text;
    }
    static Engine::GameObject& Panel(Engine::GameObject& parent, const std::string& name, Engine::Vector2 at,
                                     Engine::Vector2 size, Engine::Color color) {
        auto o = MakeTarget<Engine::UI::Image>(name, parent, at, size);
        o->GetComponent<Engine::UI::Image>()->SetColor(color);
        return *o;
    }
    // A coloured button with a centred label.
    static Engine::GameObject& Button(Engine::GameObject& parent, const std::string& name, Engine::Vector2 at,
                                      Engine::Vector2 size, const std::string& text, Engine::Color color) {
        auto& o = Panel(parent, name, at, size, color);
        o.AddComponent<Engine::UI::Button>();
        Centre(*Label(o, "Text", {0, 0}, size, text, {1, 1, 1, 1}));
        return o;
    }
};

}  // namespace Harrowdeck::Menus::Testing
