// What the game scene takes from the app (GameSceneServices), filled once the
// second phase has bound everything, from the services the root holds and
// what its feature steps handed back (never from the container).

#include <memory>
#include <string>

#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_manager.h"
#include "game/adapters/deeplinks/deeplink_receiver.h"
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/adapters/liveops/harrowdeck_live_ops_app_state_sender.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_audio.h"
#include "game/app/root/root_rate_us.h"
#include "game/app/root/root_session_services.h"
#include "game/app/root/root_shop_services.h"
#include "game/app/root/root_table_services.h"
#include "game/app/scenes/game_scene_services.h"
#include "game/boosters/booster_count_providers.h"
#include "game/coins/coins_controller.h"
#include "game/menus/settings/about_links.h"
#include "game/menus/settings/settings_switches.h"
#include "game/menus/win/feature_win_screens.h"
#include "game/menus/win/win_screen_tournaments.h"
#include "game/rules/model/stats_controller.h"
#include "game/rules/scoring/score_accumulator.h"
#include "game/session/app/session_root.h"
#include "game/session/core/application_focus_observer.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "game/shop/ads/banner_switches.h"
#include "game/shop/ads/gs_inter_data_provider.h"
#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"
#include "game/shop/store/starter_pack_controller.h"
#include "game/table/views/camera_controller.h"
#include "game/table/widgets/ui_utils_adapter.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/localization_listener.h"

namespace Harrowdeck::App {

// Copies pointers and values as they stand at the time of the call, so a service replaced later in
// the root is not seen by a scene that already holds the result. The placement and live-ops
// callbacks are the exception, since they read the root when called. A missing group of services
// leaves its fields at their defaults, so the scene can receive nulls.
GameSceneServices ProjectContextHarrowdeck::MakeGameSceneServices() {
    GameSceneServices services;
    if (_audio) {
        services.Audio = _audio->Manager;
        services.SerialSounds = _audio->Serial;
    }
    if (_sessionServices) {
        // Held with the stores and views the session services are built over, as their bindings are.
        services.Session = SessionMember(_sessionServices, *_sessionServices->Session);
        // Modes is a member inside the session and not a shared object of its own, so its pointer
        // is made together with the owner that has to stay alive behind it.
        services.Modes = SessionMember(_sessionServices, _sessionServices->Session->Modes);
        services.WindowsInfo = _sessionServices->Windows;
        // The statistics controller is created by one of the second phase's binds; called before
        // that step, this would copy whatever the field held earlier.
        services.Stats = _sessionServices->Stats;
        services.Values = SessionMember(_sessionServices, _sessionServices->Values);
        // The same haptics object fills this field and the vibration field below, so a change made
        // through one is visible through the other.
        services.Haptics = _sessionServices->Haptics;
        services.Vibration = _sessionServices->Haptics;
        services.AutoLock = _sessionServices->Autolock;
        // The shared pointer made below points at the Seconds member but shares ownership of the
        // whole update service, so the service lives as long as the scene holds the member. The
        // test comes first because a member's address may not be taken through a null pointer.
        if (const auto& updates = _sessionServices->Updates)
            services.Updates = std::shared_ptr<Utils::IUpdateManager>(updates, &updates->Seconds);
    }
    services.Ab = _ab;
    services.Localization = _localizationListener;
    services.GameEnd = _gameEnd;
    services.Profile = _profile;
    services.Data = _dataProvider;
    services.Texts = _localization;
    services.Config = _configWrapper;
    services.Hub = _eventManager;
    // Read and write callbacks for one root field: a placement set through the second is what the
    // first returns on its next call. Both capture the root by plain pointer, so it has to outlive
    // whoever calls them.
    services.CurrentPlacement = [this] { return CurrentUIPlacement; };
    services.SetCurrentPlacement = [this](const std::string& placement) { CurrentUIPlacement = placement; };
    services.RatePrompt = _rateUs;
    services.App = _appController;
    // The four win-screen sources come from the outputs of the tournaments, daily challenge,
    // live-ops and live-event installers, so those binds must have run before this point.
    services.WinTournaments = _installed.Tournaments.WinScreen;
    services.WinDaily = _installed.Daily.WinDaily;
    services.WinLiveOpsTheme = _installed.LiveOps.WinTheme;
    services.WinEvents = _installed.Events.WinScreen;
    services.Zendesk = _zendesk;
    services.About = _installed.Ui.About;
    services.Navigator = _installed.Ui.Navigator;
    services.Deeplinks = _installed.Deeplinks.Receiver;
    if (const auto& shop = _shopServices) {
        services.Ads = shop->Ads;
        services.SplashInter = shop->SplashInter;
        // Pacing and the other parts wrapped this way are passed as a plain pointer next to the
        // shop that holds them, whereas Ads, SplashInter and Store are copied directly.
        services.Pacing = ShopPart(shop, shop->Pacing.get());
        services.Coins = ShopPart(shop, shop->Coins.get());
        services.Store = shop->Store;
        services.Rewarded = ShopPart(shop, shop->Rewarded.get());
        services.StarterPack = ShopPart(shop, shop->StarterPack.get());
        services.Jokers = ShopPart(shop, shop->Jokers.get());
        services.Hints = ShopPart(shop, shop->Hints.get());
        services.Undos = ShopPart(shop, shop->Undos.get());
        services.SafeAreaBanner = ShopPart(shop, shop->SafeAreaBanner.get());
    }
    if (const auto& table = _tableServices) {
        services.DeviceType = table->DeviceType;
        services.InputLocker = table->InputLocker;
        services.AnimationSettings = table->AnimationSettings;
        services.MoveTime = table->MoveTime;
        services.Animations = table->Animations;
        services.AutoFoundation = table->AutoFoundation;
        services.CardFactory = table->CardFactory;
        // Same pattern as the update service: the pointer leads to the Facade member while
        // ownership stays with the whole backgrounds object.
        if (const auto& backgrounds = table->Backgrounds)
            services.Backgrounds =
                std::shared_ptr<Scripts::GameView::Background::Implementations::IBackgroundCustomizationFacade>(
                    backgrounds, &backgrounds->Facade);
        services.Styles = table->Styles;
        services.TutorialConfig = table->TutorialConfig;
        services.VegasEnabled = table->VegasEnabled;
        services.VegasScore = table->VegasScore;
        services.ScoringMode = table->ScoringMode;
    }
    services.Camera = _installed.Ui.Camera;
    services.StatusBar = _installed.Ui.StatusBar;
    // The wrapper is handed over even if the framework found no settings or still waits for the
    // remote config, so its presence alone does not mean that events are running.
    services.EventsCore = _installed.Events.Wrapper;
    services.LiveOps = _installed.LiveOps.Controller;
    services.LiveOpsSender = _installed.LiveOps.Sender;
    services.Daily = _installed.Daily.Manager;
    // Returns a copy of the request at the moment of the call, so a level that live-ops stores
    // after this method has returned still reaches the scene.
    services.LiveOpsRequest = [this] { return LiveOpsData; };
    return services;
}

}  // namespace Harrowdeck::App
