// The live-event framework's installer (events_installer.h).

#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/adapters/events/harrowdeck_bramblerun_wrapper.h"
#include "game/adapters/events/harrowdeck_event_preparation_wrapper.h"
#include "game/adapters/events/harrowdeck_events_adapter_levels.h"
#include "game/adapters/events/harrowdeck_events_adapters.h"
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/app/ab/harrowdeck_ab_tests_controller.h"
#include "game/app/root/back_key_route.h"
#include "game/app/root/event_types_installer.h"
#include "game/app/root/events_installer.h"
#include "game/app/root/game_end_pipeline.h"
#include "game/app/root/root_events_popups.h"
#include "game/app/root/root_events_preparation.h"
#include "game/app/root/root_events_win_screen.h"
#include "game/app/root/root_network.h"
#include "game/app/root/root_session_services.h"
#include "game/app/root/root_windows_canvas.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/win_screen_opener.h"
#include "game/menus/carousel/event_banner_host.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/session/app/session_root.h"
#include "game/session/core/games_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/ports/quest_event_winrates.h"
#include "game/session/stages/config_wrapper.h"
#include "sdk/events/core/common/sounds/event_sound_settings_asset.h"
#include "sdk/events/core/controller/events_controller.h"
#include "sdk/events/core/network/event_core_settings_network.h"
#include "sdk/events/core/settings/event_core_settings_scriptable.h"
#include "sdk/events/core/ui/events_ui_templates.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/ui/banner/bramblerun_event_banner_registry.h"
#include "sdk/events/types/quest/ui/bramblerun_ui_templates.h"
#include "sdk/events/types/quest/ui/popups/bramblerun_popup_windows.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screens.h"
#include "sdk/events/types/quest/ui/widgets/bramblerun_widgets_registry.h"
#include "sdk/events/ui/banner/client_events_banners_controller.h"
#include "sdk/events/ui/popups/common_popups.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/services/localization/localization_listener.h"
#include "sdk/services/sound/sound_settings_loader.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

using Adapters::Events::HarrowdeckBramblerunWrapper;
using Adapters::Events::HarrowdeckEventPreparationWrapper;
using Adapters::Events::HarrowdeckEventsCoreWrapper;
namespace EC = Quillfern::Events::Core;
namespace BR = Quillfern::Events::Bramblerun;

// root_events_quest.cpp: the carousel asked again once the framework has started.
void RefreshMenuEventBanners();

namespace {
// Above the menu windows' canvas (20) and the live-ops module's (30), below the menu's level sheet
// opened over an event's screen.
constexpr int EventsWindowsSortingOrder = 40;
// In the game scene the windows open over the win screen (an event's screen from its card, its
// popups there), so they stand above it.
constexpr int EventsWindowsOverWinScreenSortingOrder = WinScreenOpener::SortingOrder + 10;
}  // namespace

// The framework's windows: their object and manager, and the templates'
// settings with the template objects they hold.
struct RootEventsWindows {
    explicit RootEventsWindows(Engine::Transform& parent) {
        Object = MakeRootWindowsCanvas("EventsWindowsManager", parent, EventsWindowsSortingOrder);
        Windows = Object->AddComponent<Quillfern::UI::WindowsManager>();
        Banners = Object->AddComponent<EC::ClientEventsBannersController>();
        auto& registry = Engine::Assets::ComponentRegistry::Shared();
        EC::RegisterEventsUiComponents(registry);
        EC::RegisterCommonPopupComponents(registry);
        BR::RegisterBramblerunUiComponents(registry);
        BR::RegisterBramblerunPopupComponents(registry);
        BR::RegisterBramblerunEventScreenComponents(registry);
        BR::RegisterBramblerunBannerComponents(registry);
        BR::RegisterBramblerunWidgetComponents(registry);
        RegisterPreparationEventWindows(registry);
        // The windows stand above the menu: a level started from one of them leaves them behind.
        _sceneLoaded = Engine::SceneManager::SceneLoaded().Add([this](const Engine::Scene& scene) {
            if (scene.name != HarrowdeckSceneManager::MenuScene && Windows->IsInitialized()) Windows->CloseAll();
            if (auto canvas = Object->GetComponent<Engine::UI::Canvas>()) {
                canvas->sortingOrder = scene.name == HarrowdeckSceneManager::GameScene
                                           ? EventsWindowsOverWinScreenSortingOrder
                                           : EventsWindowsSortingOrder;
            }
        });
    }
    ~RootEventsWindows() { Engine::SceneManager::SceneLoaded().Remove(_sceneLoaded); }
    RootEventsWindows(const RootEventsWindows&) = delete;
    RootEventsWindows& operator=(const RootEventsWindows&) = delete;

    // Reads the templates of `folder` (the app's templates/events) into the
    // windows manager; a missing or bad template is reported and left out.
    void Load(const std::filesystem::path& folder, Quillfern::Core::ILocalizationListener* localization) {
        Framework = EC::MakeEventsSceneSettings(folder.string());
        Popups = EC::MakeCommonPopupsSceneSettings(folder.string());
        const auto quest = (folder / "quest").string();
        Quest = BR::MakeBramblerunSceneSettings(quest);
        BR::AddBramblerunPopupWindows(quest, Quest);
        QuestScreen = BR::MakeBramblerunEventScreenSceneSettings(quest);
        // The templates live on an inactive shelf of the root: they outlive the scene they were read in,
        // and neither draw nor take taps.
        if (!Shelf) {
            Shelf = Engine::UI::RectTransform::Create("EventsWindowTemplates", Object->GetTransform().Parent());
            Shelf->SetActive(false);
            // Of the template shelf's size, so the templates keep the layout they were made in.
            static_cast<Engine::UI::RectTransform&>(Shelf->GetTransform())
                .SetSizeDelta(static_cast<Engine::UI::RectTransform&>(Quillfern::UI::Templates::Shelf().GetTransform())
                                  .SizeDelta());
        }
        for (const auto* objects : {&Framework.Objects, &Popups.Objects, &Quest.Objects, &QuestScreen.Objects})
            for (const auto& object : *objects)
                if (object) object->GetTransform().SetParent(&Shelf->GetTransform(), Engine::WorldPositionStays::No);
        for (const auto* error : {&Framework.Error, &Popups.Error, &Quest.Error, &QuestScreen.Error})
            if (!error->empty()) std::fprintf(stderr, "harrowdeck: event windows: %s\n", error->c_str());
        Windows->Initialize({Framework.Scene, Popups.Settings, Quest.Settings, QuestScreen.Settings}, nullptr,
                            localization);
        BackKeyRoute::AddOverlay(*Windows);
    }

    // Once the framework runs, its UI's scene settings answer in these windows too: the event
    // types' screens made from their packages (the preparation event's) are registered there.
    void UseFrameworkScene() {
        auto* framework = EC::EventsController::Instance();
        auto* ui = framework != nullptr ? dynamic_cast<EC::SubControllerUi*>(framework->Ui()) : nullptr;
        if (ui == nullptr || ui->SceneSettings() == nullptr || ui->SceneSettings() == Framework.Scene.get()) return;
        // Not owned: the framework keeps it as long as it runs.
        Windows->AddUiSceneSettings(
            std::shared_ptr<Quillfern::UI::UiSceneSettingsBase>(std::shared_ptr<void>{}, ui->SceneSettings()));
    }

    // The quest's screen and pause popup open in these windows.
    void Install(BR::BramblerunController& quest) {
        quest.Ui.SetEventScreens(&QuestScreens);
        // The screen's info button and first visit open the event's tutorial.
        QuestScreens.SetTutorialOpener(
            [ui = &quest.Ui](BR::BramblerunEvent& event, int page, std::function<void()> closed, bool animated) {
                return ui->OpenTutorial(event, page, std::move(closed), animated);
            });
        BR::InstallBramblerunPausePopup(quest.Ui);
    }

    std::shared_ptr<Engine::GameObject> Object, Shelf;
    std::shared_ptr<Quillfern::UI::WindowsManager> Windows;
    std::shared_ptr<EC::ClientEventsBannersController> Banners;
    EC::EventsSceneTemplates Framework;
    EC::CommonPopupsSceneSettings Popups;
    BR::BramblerunSceneSettings Quest, QuestScreen;
    BR::BramblerunEventScreens QuestScreens;

private:
    Engine::CallbackList<Engine::Scene>::Token _sceneLoaded = 0;
};

// The wrapper and what it does as a game starts (a won one is completed by the game-end
// pipeline's events step).
struct RootEventsCore {
    RootEventsCore(Adapters::Events::EventsCoreHost host, Engine::Transform& root, QuestOutputs quest,
                   PreparationOutputs preparation)
        : Windows(root), Quest(std::move(quest)), Preparation(std::move(preparation)) {
        host.Windows = Windows.Windows.get();
        // The start screen is the menu's: the framework's windows above it go first.
        host.Scenes.OpenStartScreen = [windows = Engine::Handle<Quillfern::UI::WindowsManager>(*Windows.Windows),
                                       open = std::move(host.Scenes.OpenStartScreen)] {
            if (auto live = windows.Get(); live && live->IsInitialized()) live->CloseAll();
            if (open) open();
        };
        // An event level played in part: its sheet over the framework's screen that asked for it.
        host.Scenes.OpenActionSheet = [windows = Engine::Handle<Quillfern::UI::WindowsManager>(*Windows.Windows)](
                                          std::function<void()> onContinue, std::function<void()> onRestart) {
            auto* menu = MenuSceneContext::Current();
            return menu && menu->OpenEventActionSheet(windows.Get().get(), std::move(onContinue), std::move(onRestart));
        };
        // Back from an event's screen opened over a game scene's win screen: the framework's windows
        // give up their top one and the win screen under them shows again.
        host.Scenes.BackInGameScene = [windows = Engine::Handle<Quillfern::UI::WindowsManager>(*Windows.Windows)] {
            if (!HarrowdeckSceneManager::IsCurrentScene(HarrowdeckSceneManager::GameScene)) return false;
            if (auto live = windows.Get(); live && live->IsInitialized()) live->Back();
            return true;
        };
        host.Bramble = Quest.Wrapper.get();
        host.Preparation = Preparation.Wrapper.get();
        Wrapper = std::make_shared<HarrowdeckEventsCoreWrapper>(std::move(host));
        Popups = std::make_shared<RootEventsPopups>(Wrapper);
        WinScreen = std::make_shared<RootEventsWinScreen>(Wrapper, Popups, root);
    }

    // A game's start (the game-end pipeline's events start step): the table takes the screen, so an
    // event's screen opened from the menu goes (the framework's windows outlive the scenes), and the
    // game is a level start.
    void OnGameStarted(const Session::HarrowdeckGame& game) {
        if (Windows.Windows) Windows.Windows->CloseAll();
        if (auto* levels = Wrapper->AdapterLevels()) levels->OnLevelStart(game);
    }

    // Runs `start` now when the remote config can be read, else once its
    // first update came: the framework reads its switch from it as it starts.
    void WhenConfigUsable(Quillfern::Native::IConfigController& config, std::function<void()> start) {
        if (config.IsInitialized() && config.IsConfigLoaded()) {
            start();
            return;
        }
        _configUpdated = config.ConfigUpdated().Subscribe([this, &config, start = std::move(start)] {
            if (_started || !config.IsInitialized() || !config.IsConfigLoaded()) return;
            _started = true;
            start();
        });
    }

    // Made first: the wrapper's UI adapter keeps its windows manager.
    RootEventsWindows Windows;
    std::shared_ptr<HarrowdeckEventsCoreWrapper> Wrapper;
    // The main menu's start-screen popups of the event types.
    std::shared_ptr<RootEventsPopups> Popups;
    // The win screens' colours, popups, cards and way back to the event's screen.
    std::shared_ptr<RootEventsWinScreen> WinScreen;
    // The event types, from their installers, decided in the same start as the framework.
    QuestOutputs Quest;
    PreparationOutputs Preparation;

private:
    Quillfern::Core::Subscription _configUpdated;
    bool _started = false;
};

namespace {

// The app's scenes as the events adapters ask for them.
// `ui` is the root's: its way back to the menu is made after the framework.
Adapters::Events::EventsHostScenes EventsScenes(const AppUiOutputs* ui,
                                                std::function<void(const std::string&)> placement) {
    Adapters::Events::EventsHostScenes scenes;
    scenes.SetMenuFirstScreen = [](int screen) {
        HarrowdeckSceneManager::DefaultScreenType = static_cast<ScreenType>(screen);
    };
    scenes.SetCurrentPlacement = [placement = std::move(placement)](const std::string& at) {
        if (placement) placement(at);
    };
    // The menu hides its main window and starts the level the levels adapter holds.
    scenes.StartFromMenu = [](Core::GameMode mode, const std::string& placement) {
        auto* menu = MenuSceneContext::Current();
        if (!menu) return false;
        menu->StartNewGame(mode, placement);
        return true;
    };
    scenes.OpenStartScreen = [ui] {
        if (auto* menu = MenuSceneContext::Current(); menu && menu->Windows()) {
            menu->Windows()->Open<Menus::MainScreenViewController>(false);
            return;
        }
        if (ui && ui->Navigator) ui->Navigator->GoToMenu(static_cast<int>(ScreenType::Main), "");
    };
    return scenes;
}

}  // namespace

EventsInstalled InstallEvents(const EventsInput& input) {
    auto& session = *input.Session->Session;
    Adapters::Events::EventsCoreHost host;
    host.AppVersion = input.AppVersion;
    host.TemplatesFolder = (input.TemplatesDir / "events").string();
    host.Wins = &session.WinCount;
    host.Games = session.Manager.get();
    host.Scenes = EventsScenes(input.Ui, input.SetPlacement);
    host.Store = {input.Data.get(), &session.Saves, &session.Keys};
    host.Reports = input.Hub.get();
    host.RewardedAdsEnabled = input.RewardedAdsEnabled;
    auto events = std::make_shared<RootEventsCore>(std::move(host), *input.Root, InstallQuest(input.Types),
                                                   InstallPreparation(input.Types));
    input.GameEnd->Set(GameEndPipeline::Step::EventsLevelStart,
                       [core = std::weak_ptr(events)](const Session::HarrowdeckGame& game) {
                           if (const auto live = core.lock()) live->OnGameStarted(game);
                       });
    input.GameEnd->Set(GameEndPipeline::Step::EventsLevel,
                       [wrapper = std::weak_ptr(events->Wrapper)](const Session::HarrowdeckGame& game) {
                           const auto live = wrapper.lock();
                           if (auto* levels = live ? live->AdapterLevels() : nullptr) levels->OnLevelCompleted(game);
                       });
    // The first-launch tutorial's end reaches the framework (after live-ops), so that events waiting for it
    // can start in this run.
    session.Tutorial.OnEventsTutorialComplete = [wrapper = std::weak_ptr(events->Wrapper)] {
        const auto live = wrapper.lock();
        if (auto* tutorial = live ? live->AdapterTutorial() : nullptr) tutorial->InvokeTutorialComplete();
    };
    // The carousel's live-event slots are filled by the framework's banner host.
    EventsOutputs outputs{events->Wrapper, events->WinScreen, events->Popups, events->Windows.Banners,
                          events->Quest.Winrates};
    auto preparation = events->Preparation.Wrapper;
    auto quest = events->Quest.Wrapper;
    return {std::move(events), std::move(outputs), std::move(preparation), std::move(quest)};
}

std::optional<Session::EventPlayRequest> HeldEventRequest(const HarrowdeckEventsCoreWrapper* wrapper) {
    auto* levels = wrapper ? wrapper->AdapterLevels() : nullptr;
    return levels ? levels->SessionRequest() : std::nullopt;
}

EventsStart StartEvents(RootEventsCore& events, const EventsStartInput& input) {
    // The sounds of the events' packages name the app's own clips.
    Quillfern::Events::Core::EventSoundSettingsAsset::SetClipFinder(
        Quillfern::SoundEngine::SoundSettingsLoader::WavFolder(input.SoundsDir));
    // The event types' wrappers decide on the remote config, so they start
    // with the framework, just before it, once that config can be read.
    events.Windows.Load(input.TemplatesDir / "events", input.Localization.get());
    auto types = [windows = &events.Windows, quest = events.Quest.Start, preparation = events.Preparation.Start] {
        if (auto* controller = quest()) windows->Install(*controller);
        preparation();
    };
    // The packaged settings sit beside the templates folder; a bad file leaves the framework off.
    const auto folder = (input.TemplatesDir.parent_path() / "events").string();
    auto loaded = Quillfern::Events::Core::EventCoreSettingsScriptable::Load(folder);
    if (!loaded) {
        std::fprintf(stderr, "harrowdeck: %s; the app runs without live events\n", loaded.ErrorMessage().c_str());
        events.WhenConfigUsable(*input.RemoteConfig, std::move(types));
        return EventsStart::NoSettings;
    }
    auto settings = std::make_shared<Quillfern::Events::Core::EventCoreSettingsScriptable>(std::move(*loaded));
    const std::string host = input.Network->Settings().BaseUrl + "/events";
    settings->SetNetwork(
        std::make_shared<Quillfern::Events::Core::EventCoreSettingsNetworkScriptable>(host, host, host));
    const auto& awards = input.Awards;
    auto start =
        [wrapper = events.Wrapper, settings, app = input.App, config = input.RemoteConfig, ab = input.Ab,
         utils = input.Utils, queue = input.Network->Queue(), desk = input.Zendesk,
         manager = awards ? std::shared_ptr<Quillfern::Awards::AwardsManager>(awards, &awards->Manager()) : nullptr,
         tutorial = std::shared_ptr<Core::Tutorial::TutorialProvider>(input.Session, &input.Session->Session->Tutorial),
         types = std::move(types), windows = &events.Windows, popups = events.Popups] {
            types();
            wrapper->Initialize(settings, app, config, ab, utils, queue, desk, manager, tutorial);
            windows->UseFrameworkScene();
            popups->Attach();
            RefreshMenuEventBanners();
        };
    const bool ready = input.RemoteConfig->IsInitialized() && input.RemoteConfig->IsConfigLoaded();
    events.WhenConfigUsable(*input.RemoteConfig, std::move(start));
    return ready ? EventsStart::Now : EventsStart::OnceConfigCame;
}

}  // namespace Harrowdeck::App
