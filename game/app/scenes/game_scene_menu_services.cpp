/*
 * Gathers the app's services into the bundles that the menu windows take. The common menu bundle
 * is the base of the other two, so a service added there reaches the win screens and the settings
 * as well. Each call builds a new bundle from what the services return at that moment.
 */
#include "game/app/scenes/game_scene_menu_services.h"

#include "game/app/scenes/game_scene_tutorial.h"
#include "game/app/scenes/settings_services_fill.h"
#include "game/app/scenes/table_hand_layout.h"
#include "game/core/update_managers.h"
#include "game/menus/settings/about_links.h"
#include "game/menus/settings/settings_switches.h"
#include "game/menus/win/feature_win_screens.h"
#include "game/menus/win/win_screen_rate_us.h"
#include "game/menus/win/win_screen_tournaments.h"
#include "game/rules/model/stats_controller.h"
#include "game/rules/scoring/score_accumulator.h"
#include "game/rules/scoring/score_provider.h"
#include "game/save/player_profile.h"
#include "game/session/app/session_root.h"
#include "game/session/core/games_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/high_scores_game_session.h"
#include "game/table/mover/animation_switches.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::App {

Menus::MenuServices MenuServicesOf(const GameSceneServices& app) {
    Menus::MenuServices services;
    services.audio = app.Audio.Get();
    services.analytics = app.Hub.Get();
    services.localization = app.Texts.Get();
    services.navigator = app.Navigator.Get();
    services.abTests = app.Ab.Get();
    services.profile = app.Profile.Get();
    services.updates = app.Updates.Get();
    services.deviceType = app.DeviceType.Get();
    services.zendesk = app.Zendesk.Get();
    return services;
}

std::shared_ptr<const Menus::WinScreenServices> WinScreenServicesOf(const GameSceneServices& app) {
    // Filled while still mutable, then returned as a pointer to const, so the windows sharing the
    // bundle cannot reassign its fields.
    auto services = std::make_shared<Menus::WinScreenServices>();
    services->Menu = MenuServicesOf(app);
    services->RatePrompt = app.RatePrompt.Get();
    services->App = app.App.Get();
    services->Stats = app.Stats.Get();
    services->Coins = app.Coins.Get();
    services->Store = app.Store.Get();
    // The high scores are reached through the session root rather than a service of their own, so
    // without a session the field stays as constructed.
    if (auto session = app.Session.Get()) services->HighScores = PartOf(session, &Session::SessionRoot::HighScore);
    services->Tournaments = app.WinTournaments.Get();
    services->Daily = app.WinDaily.Get();
    services->LiveOpsTheme = app.WinLiveOpsTheme.Get();
    services->Events = app.WinEvents.Get();
    return services;
}

std::shared_ptr<const Menus::SettingsServices> SettingsServicesOf(const GameSceneServices& app) {
    // The general fill comes first and the scene's own parts are assigned after it; in the other
    // order the fill could replace them.
    auto services = SettingsServicesFrom(app, MenuServicesOf(app), app.Session.Get());
    // The layout and the tutorial starter are created here for each bundle, not taken from `app`,
    // so two bundles never share them.
    services->Hand = std::make_shared<TableHandLayout>();
    services->Tutorial = std::make_shared<GameSceneTutorialStarter>();
    services->UiUtils = app.StatusBar.Get();
    return services;
}

}  // namespace Harrowdeck::App
