// The live-ops module's installer (liveops_installer.h).

#include <cstdio>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/adapters/deeplinks/deeplink_receiver.h"
#include "game/adapters/liveops/harrowdeck_live_ops_app_state_sender.h"
#include "game/adapters/liveops/harrowdeck_live_ops_awards.h"
#include "game/adapters/liveops/harrowdeck_live_ops_progress_collection.h"
#include "game/adapters/liveops/harrowdeck_live_ops_ui_adapter.h"
#include "game/adapters/liveops/live_ops_event_screens.h"
#include "game/adapters/liveops/live_ops_sheet_source.h"
#include "game/adapters/liveops/live_ops_win_theme.h"
#include "game/app/root/back_key_route.h"
#include "game/app/root/game_end_pipeline.h"
#include "game/app/root/liveops_installer.h"
#include "game/app/root/root_audio.h"
#include "game/app/root/root_network.h"
#include "game/app/root/root_session_services.h"
#include "game/app/root/root_windows_canvas.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/menus/sheets/action_sheet_live_ops.h"
#include "game/session/app/session_root.h"
#include "game/session/core/games_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/table/widgets/ui_utils_adapter.h"
#include "sdk/core/screen/device_type.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/ui/banner/live_ops_banner.h"
#include "sdk/liveops/ui/map/live_ops_map_screen_template.h"
#include "sdk/liveops/ui/map/map_default_look.h"
#include "sdk/liveops/ui/popups/live_ops_popups.h"
#include "sdk/liveops/ui/postcard/postcard_screen_vc.h"
#include "sdk/liveops/ui/postcard/postcard_screen_windows.h"
#include "sdk/liveops/ui/screens/live_ops_screen_windows.h"
#include "sdk/liveops/ui/sizing/live_ops_ui_helper.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/services/localization/localization_listener.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

namespace LO = Adapters::LiveOps;

namespace {
// Above the menu windows' canvas (20).
constexpr int LiveOpsWindowsSortingOrder = 30;
}  // namespace

// The module's objects, its windows, and the holds on the current game and the loaded menu scene.
struct RootLiveOps {
    RootLiveOps() {
        _sceneLoaded = Engine::SceneManager::SceneLoaded().Add([this](Engine::Scene) { FollowMenuScene(); });
    }
    ~RootLiveOps() { Engine::SceneManager::SceneLoaded().Remove(_sceneLoaded); }
    RootLiveOps(const RootLiveOps&) = delete;
    RootLiveOps& operator=(const RootLiveOps&) = delete;

    // The adapter's screens open in the loaded menu scene's windows; between scenes it keeps the last.
    void FollowMenuScene() const {
        if (auto* menu = MenuSceneContext::Current(); menu && menu->Windows())
            UiAdapter->SetWindowsManager(menu->Windows());
    }

    std::shared_ptr<LiveOps::LiveOpsController> Controller;
    std::shared_ptr<LO::HarrowdeckLiveOpsUiAdapter> UiAdapter = std::make_shared<LO::HarrowdeckLiveOpsUiAdapter>();
    std::shared_ptr<LO::HarrowdeckLiveOpsAppStateSender> Sender =
        std::make_shared<LO::HarrowdeckLiveOpsAppStateSender>();
    // A screen copied for one event kind is dropped when the current event is of another.
    void FollowEventKind() {
        _eventChanged = Controller->EventChanged.Subscribe(
            [this] { LO::LiveOpsEventScreenTemplates::Follow(EventScreenTemplates, *Windows); });
    }

    std::shared_ptr<Engine::GameObject> WindowsObject;
    // The windows' templates. Templates are made on the shared template shelf, a root of the scene that is
    // loaded at the time, which goes with that scene; these serve the module's windows for the whole run.
    std::shared_ptr<Engine::GameObject> TemplatesObject;
    void KeepTemplates(const std::vector<std::shared_ptr<Engine::GameObject>>& templates) const {
        for (const auto& object : templates)
            if (object && !object->IsDestroyed())
                object->GetTransform().SetParent(&TemplatesObject->GetTransform(), Engine::WorldPositionStays::No);
    }
    std::shared_ptr<Quillfern::UI::WindowsManager> Windows;
    // The module's popups' templates, kept with the windows that open them.
    LiveOps::LiveOpsPopupsSceneSettings WindowTemplates;
    LiveOps::LiveOpsPopupsSceneSettings PostcardScreen;
    LiveOps::LiveOpsMapScreenSceneSettings MapScreen;
    std::shared_ptr<LO::LiveOpsEventScreenTemplates> EventScreenTemplates;
    Adapters::LiveOps::LiveOpsEventScreens EventScreens = Adapters::LiveOps::LiveOpsEventScreens::Default();
    std::shared_ptr<LO::HarrowdeckLiveOpsProgressCollection> Progress;
    bool Inited = false;

private:
    Engine::CallbackList<Engine::Scene>::Token _sceneLoaded = 0;
    Quillfern::Core::Subscription _eventChanged;
};

namespace {

// Shares the owner's lifetime without being owned apart from it.
template <typename T, typename O>
std::shared_ptr<T> Within(const std::shared_ptr<O>& owner, T* member) {
    return std::shared_ptr<T>(owner, member);
}

// Opens the live-ops level sheet of the menu's windows above the live-ops
// screens; its buttons call `choose` once per press.
bool OpenLiveOpsActionSheet(Quillfern::UI::WindowsManager* menuWindows, Quillfern::UI::WindowsManager& liveOpsWindows,
                            std::function<void(bool)> choose) {
    if (!menuWindows) return false;
    auto* sheet = menuWindows->GetController<Menus::ActionSheetLiveOpsVc>();
    if (!sheet) return false;
    sheet->Subscribe();
    sheet->GetTransform().SetParent(&liveOpsWindows.GetTransform(), Engine::WorldPositionStays::No);
    auto* top = liveOpsWindows.GetTop();
    sheet->Open(top ? top->ScreenId() : std::string());
    // One handler however often the sheet is used.
    sheet->GameButtonClicked.Clear();
    sheet->GameButtonClicked.Add(std::move(choose));
    sheet->Show(false, nullptr);
    return true;
}

}  // namespace

LiveOpsInstalled InstallLiveOps(const LiveOpsInput& input) {
    auto root = std::make_shared<RootLiveOps>();
    auto& live = *root;
    LiveOps::LiveOpsSettings settings;
    const std::string host = input.BaseUrl + "/liveops";
    settings.ConfigUrl = host + LiveOps::LiveOpsSettings::ConfigPath;
    settings.CdnUrl = host + LiveOps::LiveOpsSettings::CdnPath;
    settings.SetAppVersion(input.AppVersion);
    live.Controller = std::make_shared<LiveOps::LiveOpsController>(std::move(settings));
    // An event's medals are the player's awards: claimed with the awards manager, their thumbnails cached.
    live.Controller->Awards = std::make_shared<LO::HarrowdeckLiveOpsAwards>();
    // The module's own windows, on a canvas above the menu's, kept across scenes with the root.
    live.WindowsObject = MakeRootWindowsCanvas("LiveOpsWindowsManager", *input.Root, LiveOpsWindowsSortingOrder);
    live.Windows = live.WindowsObject->AddComponent<Quillfern::UI::WindowsManager>();
    // Inactive, of the template shelf's size, beside the windows and kept as long as the root.
    live.TemplatesObject = Engine::UI::RectTransform::Create("LiveOpsTemplates", input.Root);
    live.TemplatesObject->SetActive(false);
    static_cast<Engine::UI::RectTransform&>(live.TemplatesObject->GetTransform())
        .SetSizeDelta(
            static_cast<Engine::UI::RectTransform&>(Quillfern::UI::Templates::Shelf().GetTransform()).SizeDelta());
    // The event banners' views come from the events' own templates.
    LiveOps::RegisterLiveOpsBannerComponents(Engine::Assets::ComponentRegistry::Shared());
    LiveOps::RegisterLiveOpsScreenComponents(Engine::Assets::ComponentRegistry::Shared());
    // The live-ops win screen's colours come from the module's theme; the live-ops level sheet's view of the module.
    LiveOpsOutputs outputs{live.Controller, live.Sender, live.UiAdapter, std::make_shared<LO::LiveOpsWinTheme>(),
                           std::make_shared<LO::LiveOpsSheetSource>(live.Windows, live.Controller)};
    return {std::move(root), std::move(outputs)};
}

namespace {

LO::LiveOpsHost LiveOpsHostSide(const std::shared_ptr<RootLiveOps>& liveOps, const LiveOpsStartInput& input) {
    LO::LiveOpsHost host;
    host.SetLiveOpsData = input.SetLevel;
    host.LiveOpsData = input.Level;
    host.SetMenuFirstScreen = [](int screen) {
        HarrowdeckSceneManager::DefaultScreenType = static_cast<ScreenType>(screen);
    };
    host.SetCurrentPlacement = input.SetPlacement;
    // The menu hides its main window and starts the level set as LiveOpsData.
    host.StartFromMenu = [](Core::GameMode mode, const std::string& placement) {
        auto* menu = MenuSceneContext::Current();
        if (!menu) return false;
        menu->StartNewGame(mode, placement);
        return true;
    };
    host.OpenActionSheet = [live = std::weak_ptr<RootLiveOps>(liveOps)](const LiveOps::PlayRequestData&,
                                                                        std::function<void(bool)> choose) {
        const auto root = live.lock();
        return root && OpenLiveOpsActionSheet(root->UiAdapter->WindowsManager(), *root->Windows, std::move(choose));
    };
    // Hint rewards are shown only while rewarded adverts may be offered.
    host.RewardedAdsEnabled = input.RewardedAdsEnabled;
    host.SetStatusBar = [bar = std::weak_ptr(input.StatusBar)](Quillfern::Core::StatusBarStyle style) {
        if (const auto live = bar.lock()) live->SetStatusBarStyle(style);
    };
    host.PlayClickSound = [audio = std::weak_ptr<RootAudio>(input.Audio)] {
        if (const auto live = audio.lock(); live && live->Manager)
            live->Manager->PlaySound(Core::Data::SoundType::ButtonClick);
    };
    // The module's alert popups; their support button opens the player's tickets.
    host.AlertPopupData = [desk = std::weak_ptr(input.Zendesk)](::LiveOps::LiveOpsAlertPopupType type,
                                                                Quillfern::UI::IWindowsManager& windows) {
        return ::LiveOps::LiveOpsUiHelper::GetAlertPopupData(type, windows, desk.lock());
    };
    host.SceneWindows = []() -> Quillfern::UI::IWindowsManager* {
        auto* menu = MenuSceneContext::Current();
        return menu ? menu->Windows() : nullptr;
    };
    return host;
}

}  // namespace

void StartLiveOps(const std::shared_ptr<RootLiveOps>& liveOps, const LiveOpsStartInput& input) {
    if (liveOps->Inited) return;
    auto& live = *liveOps;
    live.Inited = true;
    auto& services = *input.Session;
    auto& session = *services.Session;
    live.UiAdapter->Init(input.Hub.get(), LiveOpsHostSide(liveOps, input), services.Windows.get(), &session.Openings,
                         live.Windows, live.Controller);
    LO::LiveOpsSession game;
    game.Games = session.Manager.get();
    game.Saves = &session.Saves;
    game.Keys = &session.Keys;
    game.Data = input.Data.get();
    game.Config = input.Config.get();
    game.Wins = &session.WinCount;
    game.TutorialCompleted = [owner = std::weak_ptr(input.Session), tutorial = &session.Tutorial] {
        return !owner.expired() && tutorial->IsTutorialCompleted();
    };
    game.IsTablet = [device = std::weak_ptr(input.DeviceType)] {
        const auto live = device.lock();
        return live && live->IsTablet();
    };
    live.Sender->Init(live.UiAdapter, input.App, LiveOpsHostSide(liveOps, input), std::move(game), live.Controller);
    // The save provider reports the live-ops saves; the events framework and the daily challenge add themselves.
    session.Saves.SetLiveOpsListener(live.Sender.get());
    session.Tutorial.OnLiveOpsTutorialComplete = [sender = std::weak_ptr(live.Sender)] {
        if (const auto s = sender.lock()) s->InvokeTutorialComplete();
    };
    // A new live-ops game is a level start; a won game completes the live-ops level, or, of any other
    // mode, is told as such.
    input.GameEnd->Set(GameEndPipeline::Step::LiveOpsLevelStart,
                       [sender = std::weak_ptr(live.Sender)](const Session::HarrowdeckGame& game) {
                           if (const auto s = sender.lock()) s->HandleGameStarted(game);
                       });
    input.GameEnd->Set(GameEndPipeline::Step::LiveOpsLevel,
                       [sender = std::weak_ptr(live.Sender)](const Session::HarrowdeckGame& game) {
                           if (const auto s = sender.lock()) s->InvokeLevelComplete(game);
                       });
    input.GameEnd->Set(GameEndPipeline::Step::NotLiveOpsLevel,
                       [sender = std::weak_ptr(live.Sender)](const Session::HarrowdeckGame& /*game*/) {
                           if (const auto s = sender.lock()) s->InvokeNotLiveOpsLevelComplete();
                       });
    live.FollowMenuScene();

    // The module's popups and the postcard screen from the packaged templates, the map screen and its look
    // made in code; all of them kept with the windows that copy them.
    const std::string templates = (input.TemplatesDir / "liveops").string();
    live.WindowTemplates = LiveOps::MakeLiveOpsWindowsSceneSettings(templates);
    LiveOps::Postcard::RegisterPostcardComponents(Engine::Assets::ComponentRegistry::Shared());
    LiveOps::AddLiveOpsWindow(
        templates, LiveOps::Postcard::PostcardScreenTemplate,
        [](const Engine::GameObject& o) { return o.GetComponent<LiveOps::Postcard::PostcardScreenVc>() != nullptr; },
        live.PostcardScreen);
    for (const auto* error : {&live.WindowTemplates.Error, &live.PostcardScreen.Error})
        if (!error->empty()) std::fprintf(stderr, "[root] live-ops windows: %s\n", error->c_str());
    const auto mapLook = LiveOps::Map::MakeDefaultMapLook();
    live.MapScreen = LiveOps::MakeLiveOpsMapScreenSceneSettings(mapLook);
    for (const auto* objects :
         {&live.WindowTemplates.Objects, &live.PostcardScreen.Objects, &live.MapScreen.Objects, &mapLook->Objects})
        live.KeepTemplates(*objects);
    // The event screens of the current event's kind only.
    live.EventScreenTemplates =
        std::make_shared<LO::LiveOpsEventScreenTemplates>([controller = std::weak_ptr(live.Controller)] {
            const auto live = controller.lock();
            const auto& event = live ? live->CurrentEvent() : nullptr;
            return event ? std::optional<int>(event->EventType()) : std::nullopt;
        });
    live.EventScreenTemplates->Add(LiveOps::LiveOpsEventType::map, live.MapScreen.Settings);
    live.EventScreenTemplates->Add(LiveOps::LiveOpsEventType::postcard, live.PostcardScreen.Settings);
    live.Windows->Initialize({live.WindowTemplates.Settings, live.EventScreenTemplates}, nullptr,
                             input.Localization.get());
    BackKeyRoute::AddOverlay(*live.Windows);
    live.FollowEventKind();
    // The current event's screen, by its kind; a kind the app has no screen for is reported.
    live.Controller->EventScreenOpener = [root = std::weak_ptr<RootLiveOps>(liveOps),
                                          analytics = std::weak_ptr(input.Hub)](LiveOps::LiveOpsScreenPlacement at) {
        const auto live = root.lock();
        const auto& event = live ? live->Controller->CurrentEvent() : nullptr;
        if (!event) return false;
        return live->EventScreens.Open(event->EventType(), *live->Windows, at, analytics.lock().get());
    };

    live.Progress = std::make_shared<LO::HarrowdeckLiveOpsProgressCollection>(input.Data);
    auto data = std::make_shared<LiveOps::LiveOpsInitializationData>(
        input.Ab, live.Sender, input.Data, std::make_shared<Quillfern::Json::StandardJsonProvider>(),
        input.Localization, live.Progress, live.UiAdapter, live.Windows, input.Network->Http(), input.Utils, input.App,
        [] {}, false);
    const auto& receiver = input.Deeplinks;
    if (receiver && receiver->HasDeepLink())
        live.Controller->Initialize(std::move(data), receiver->DeepLink());
    else
        live.Controller->Initialize(std::move(data));
}

}  // namespace Harrowdeck::App
