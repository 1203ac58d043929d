// The root's part of the menu scene: the services every menu scene takes,
// filled once the second phase has bound them, and their check at the end
// of start-up.

#include <string>

#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_app_state_sender.h"
#include "game/adapters/deeplinks/deeplink_receiver.h"
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/adapters/tournaments/tournaments_wrapper.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_session_services.h"
#include "game/app/root/root_shop_services.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/utils/harrowdeck_quill_utils.h"
#include "game/boosters/booster_count_providers.h"
#include "game/coins/coins_controller.h"
#include "game/core/update_managers.h"
#include "game/menus/main/forced_popup_sources.h"
#include "game/menus/main/main_screen_parts.h"
#include "game/menus/settings/about_links.h"
#include "game/menus/settings/settings_switches.h"
#include "game/rules/deals/mode_level_sources.h"
#include "game/rules/model/stats_controller.h"
#include "game/rules/scoring/score_accumulator.h"
#include "game/rules/scoring/score_provider.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/player_profile.h"
#include "game/save/save_validator.h"
#include "game/save/services/audio_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/ports/app_services.h"
#include "game/session/stages/high_scores_game_session.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/shop/store/harrowdeck_store_controller.h"
#include "game/shop/store/starter_pack_controller.h"
#include "game/table/mover/animation_switches.h"
#include "game/table/views/camera_controller.h"
#include "game/table/widgets/ui_utils_adapter.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/localization_listener.h"

namespace Harrowdeck::App {

void ProjectContextHarrowdeck::RegisterMenuScene() {
    MenuSceneServices menu;
    menu.Localization = _localizationListener;
    menu.LiveOpsRequest = _lifetime.Guard([this] { return LiveOpsData; });
    menu.EventRequest = _lifetime.Guard([this] { return HeldEventRequest(); });
    menu.CurrentPlacement = _lifetime.Guard([this] { return CurrentUIPlacement; });
    menu.SetPlacement = _lifetime.Guard([this](const std::string& placement) { CurrentUIPlacement = placement; });
    menu.TemplatesFolder = [folder = _settings.TemplatesDir.string()] { return folder; };
    menu.OpenEventScreen = [events = std::weak_ptr(GetInstance<Adapters::Events::HarrowdeckEventsCoreWrapper>())](
                               const std::string& placement) {
        const auto live = events.lock();
        return live && live->OpenEventScreen(placement);
    };
    // Held with everything the session services are built over (their stores, the clock).
    if (_sessionServices) menu.Sessions = SessionMember(_sessionServices, *_sessionServices->Session);
    menu.WindowsInfo = GetInstance<Session::IWindowsInfoProvider>();
    menu.Analytics = _eventManager;
    menu.Camera = GetInstance<Core::CameraController>();
    menu.Data = _dataProvider;
    menu.DailyGames = GetInstance<Core::GameDataProvider::DailyGameProvider>();
    menu.Validator = GetInstance<Utils::SaveValidator>();
    menu.UiUtils = GetInstance<Utils::UI::IUiUtilsAdapter>();
    menu.NativeUtils = _utils;
    menu.App = _appController;
    menu.Ads = GetInstance<Shop::AdsManagerHarrowdeck>();
    menu.MeButton = GetInstance<Menus::MeButtonProvider>();
    menu.AwardsManager = GetInstance<Adapters::Awards::HarrowdeckAwardsManager>();
    menu.LiveOpsModule = GetInstance<LiveOps::LiveOpsController>();
    menu.DailySender = GetInstance<Adapters::DailyChallenge::HarrowdeckDailyChallengesAppStateSender>();
    menu.Tournaments = GetInstance<Adapters::Tournaments::TournamentsWrapper>();
    menu.Deeplinks = GetInstance<Adapters::Deeplinks::DeeplinkReceiver>();
    menu.TournamentsPopups = GetInstance<Menus::ITournamentsPopups>();
    menu.EventsPopups = GetInstance<Menus::IEventsPopups>();
    menu.Balance = GetInstance<Coins::CoinsController>();
    menu.Store = GetInstance<Shop::HarrowdeckStoreController>();
    menu.StarterPack = [shop = std::weak_ptr(_shopServices)] {
        const auto live = shop.lock();
        return live && live->StarterPack ? std::shared_ptr<Shop::StarterPackController>(live, live->StarterPack.get())
                                         : nullptr;
    };
    menu.Jokers = GetInstance<Boosters::JokersCountProvider>();
    menu.Hints = GetInstance<Boosters::HintCountProvider>();
    menu.Undos = GetInstance<Boosters::UndoCountProvider>();
    menu.Audio = GetInstance<Core::Data::AudioManager>();
    menu.Texts = _localization;
    menu.Navigator = GetInstance<Session::IMenuNavigator>();
    menu.AbTests = _ab;
    menu.Profile = _profile;
    menu.Updates = GetInstance<Utils::IUpdateManager>();
    menu.ScoringMode = GetInstance<Core::Score::ScoringModeProvider>();
    menu.VegasScore = GetInstance<Core::Score::VegasCumulativeScoreProvider>();
    menu.VegasEnabled = GetInstance<Session::VegasCumulativeEnabledProvider>();
    menu.Stats = GetInstance<Scripts::Klondike::Statistics::StatsController>();
    menu.Zendesk = GetInstance<Quillfern::Native::IQuillZendesk>();
    menu.About = GetInstance<Menus::AboutInfo>();
    menu.Vibration = GetInstance<Menus::IVibration>();
    menu.AutoLock = GetInstance<Menus::IScreenAutoLock>();
    menu.AutoFoundation = GetInstance<Scripts::GameView::AutoFoundationProvider>();
    MenuSceneContext::SetAppServices(std::move(menu));
}

void ProjectContextHarrowdeck::CheckMenuSceneWiring(WiringCheck& check) {
    ForEachLeafField(MenuSceneContext::AppServices(), "MenuSceneServices",
                     [&](std::string_view name, const auto& field) {
                         if (field.IsRequired) check.Require(std::string(name), field.Joined());
                     });
}

}  // namespace Harrowdeck::App
