// The root's steps of the seven feature installers (awards, daily challenge,
// deep links, live events, live-ops, notifications, tournaments): each fills
// its installer's input from the root's services and the outputs earlier
// installers handed back, keeps what the installer hands back in the
// installer outputs, and binds it at its noted place in the second phase.

#include "engine/core/game_object.h"
#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/adapters/awards/i_awards_calendar.h"
#include "game/adapters/dailychallenge/daily_level_provider.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_app_state_sender.h"
#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_manager.h"
#include "game/adapters/deeplinks/deeplink_receiver.h"
#include "game/adapters/events/harrowdeck_bramblerun_wrapper.h"
#include "game/adapters/events/harrowdeck_event_preparation_wrapper.h"
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/adapters/liveops/harrowdeck_live_ops_app_state_sender.h"
#include "game/adapters/liveops/harrowdeck_live_ops_ui_adapter.h"
#include "game/adapters/notifications/harrowdeck_notification_adapter.h"
#include "game/adapters/notifications/notifications_schedule_facade.h"
#include "game/adapters/tournaments/tournaments_wrapper.h"
#include "game/app/root/awards_installer.h"
#include "game/app/root/daily_challenges_installer.h"
#include "game/app/root/deeplinks_installer.h"
#include "game/app/root/events_installer.h"
#include "game/app/root/liveops_installer.h"
#include "game/app/root/notifications_installer.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_audio.h"
#include "game/app/root/root_network.h"
#include "game/app/root/root_session_services.h"
#include "game/app/root/root_table_services.h"
#include "game/app/root/tournaments_installer.h"
#include "game/menus/tabbar/me_tab_badge.h"
#include "game/menus/win/win_screen_tournaments.h"
#include "game/save/data_provider_wrapper.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/config_wrapper.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/persistence/storage/local_storage.h"

namespace Harrowdeck::App {

namespace {

// Lets a step run without audio: a missing RootAudio becomes a null manager instead of a null
// dereference.
std::shared_ptr<Core::Data::AudioManager> AudioOf(const std::shared_ptr<RootAudio>& audio) {
    return audio ? audio->Manager : nullptr;
}

}  // namespace

// One setter shared by the daily challenge, live events, live-ops and tournaments, all writing the
// same CurrentUIPlacement. It captures the root by plain pointer and outlives this call in the
// features' hands, which is why it goes through the lifetime guard.
std::function<void(const std::string&)> ProjectContextHarrowdeck::PlacementSetter() {
    return _lifetime.Guard([this](const std::string& placement) { CurrentUIPlacement = placement; });
}

// The awards.

void ProjectContextHarrowdeck::BindAwards() {
    // The base URL is read here and not later, so _network has to be set before this step runs.
    auto installed = InstallAwards({_network->Settings().BaseUrl, _settings.AppVersion});
    // The installer's result is split in two: the root object stays private to this class for the
    // start step, while the outputs go to _installed, where other features' steps pick them up.
    _awards = std::move(installed.Root);
    _installed.Awards = std::move(installed.Outputs);
    BindNoted<Adapters::Awards::HarrowdeckAwardsManager>("HarrowdeckAwardsManager", _installed.Awards.Manager);
    // Outside the noted order of the bindings, as the other feature-to-feature links.
    Bind<Adapters::Awards::IAwardsCalendar>(_installed.Awards.Calendar);
}

void ProjectContextHarrowdeck::InitAwards() {
    // Dereferences _awards without a test, so BindAwards must have run. The values are passed by
    // position: their order has to match the fields of the input that StartAwards takes.
    StartAwards(*_awards, {_dataProvider, _appController, TableServices().DeviceType, _eventManager, _localization,
                           AudioOf(_audio), _sdkAb, _network->Queue()});
    Note("init HarrowdeckAwardsManager");
}

// The daily challenge.

void ProjectContextHarrowdeck::BindDailyChallenges() {
    // Only the event manager and the session services are needed to install. The rest waits for
    // InitDailyChallenges, because some of it, such as the awards manager, is bound after this
    // step.
    auto installed = InstallDailyChallenges({_eventManager, _sessionServices});
    _dailyChallenges = std::move(installed.Root);
    _installed.Daily = std::move(installed.Outputs);
    const auto& daily = _installed.Daily;
    BindNoted<Adapters::DailyChallenge::HarrowdeckDailyChallengesAppStateSender>(
        "HarrowdeckDailyChallengesAppStateSender", daily.Sender);
    BindNoted<Adapters::DailyChallenge::HarrowdeckDailyChallengesManager>("HarrowdeckDailyChallengesManager",
                                                                          daily.Manager);
    // The level provider is taken from the local result, as it is not among the outputs kept in
    // _installed. Moving Root and Outputs out above leaves this field untouched.
    BindNoted<Adapters::DailyChallenge::DailyLevelProvider>("DailyLevelProvider", installed.Levels);
}

void ProjectContextHarrowdeck::InitDailyChallenges() {
    // Without an installed root the step is skipped whole, and no note is left for it.
    if (!_dailyChallenges) return;
    DailyChallengesStartInput input;
    // BindNotifications filled this facade among the binds, so it is available to every
    // initialisation that follows.
    input.Reminders = _installed.Notifications.Facade;
    input.Session = _sessionServices;
    input.DailyGame = TableServices().DailyGame;
    input.Hub = _eventManager;
    input.Zendesk = _zendesk;
    input.BaseUrl = _network->Settings().BaseUrl;
    input.Queue = _network->Queue();
    input.Localization = _localization;
    input.Fonts = _fonts;
    input.App = _appController;
    input.Ab = _sdkAb;
    // BindAwards comes after BindDailyChallenges in the second phase, so the manager can be handed
    // over only at this later point.
    input.Awards = _installed.Awards.Manager;
    input.AppVersion = _settings.AppVersion;
    input.Data = _dataProvider;
    input.GameEnd = _gameEnd;
    input.SetPlacement = PlacementSetter();
    StartDailyChallenges(*_dailyChallenges, input);
    Note("init HarrowdeckDailyChallengesManager");
}

// The deep links.

void ProjectContextHarrowdeck::BindDeeplinkReceiver() {
    // The features are read when a link comes: the live-event framework is installed after this step.
    auto installed = InstallDeeplinks({_shopServices, &_installed});
    _deeplinks = std::move(installed.Root);
    _installed.Deeplinks = std::move(installed.Outputs);
    BindNoted<Adapters::Deeplinks::DeeplinkReceiver>("DeeplinkReceiver", _installed.Deeplinks.Receiver);
}

void ProjectContextHarrowdeck::InitDeeplinkReceiver() {
    // The pointer itself is passed, not the object behind it as in the awards step, together with
    // the root's ticker.
    StartDeeplinks(_deeplinks, Ticker());
    Note("init DeeplinkReceiver");
}

// The receiver is tested because focus can change before BindDeeplinkReceiver has stored one; such
// a change is dropped. Both gaining and losing focus are passed on, and the receiver decides what
// to do with each.
void ProjectContextHarrowdeck::OnDeeplinkFocusChanged(bool hasFocus) {
    // Each regained focus reads the native utilities' stored link.
    if (const auto& receiver = _installed.Deeplinks.Receiver) receiver->OnApplicationFocusChanged(hasFocus);
}

// The live-event framework.

void ProjectContextHarrowdeck::BindEventsCore() {
    EventsInput input;
    input.AppVersion = _settings.AppVersion;
    input.TemplatesDir = _settings.TemplatesDir;
    input.Session = _sessionServices;
    // Given by address because the block is still being filled: the menu navigator, for one, is
    // stored in it by a later bind of the second phase.
    input.Ui = &_installed.Ui;
    input.Data = _dataProvider;
    input.Hub = _eventManager;
    input.RewardedAdsEnabled = RewardedAdsSwitch();
    // Another input filled by position: these five services must keep the order of the fields they
    // initialize.
    input.Types = {_ab, _configWrapper, _config, _localStorage, _appController};
    input.Root = &GetGameObject().GetTransform();
    input.GameEnd = _gameEnd;
    input.SetPlacement = PlacementSetter();
    auto installed = InstallEvents(input);
    _eventsCore = std::move(installed.Root);
    _installed.Events = std::move(installed.Outputs);
    const auto& events = _installed.Events;
    BindNoted<Adapters::Events::HarrowdeckEventsCoreWrapper>("HarrowdeckEventsCoreWrapper", events.Wrapper);
    // The preparation and quest wrappers are bound straight from the local result; of the three
    // bound here, only the core wrapper is read back from _installed.
    BindNoted<Adapters::Events::HarrowdeckEventPreparationWrapper>("HarrowdeckEventPreparationWrapper",
                                                                   installed.Preparation);
    BindNoted<Adapters::Events::HarrowdeckBramblerunWrapper>("HarrowdeckBramblerunWrapper", installed.Quest);
}

// Starting can be put off until the remote config arrives, so the notes depend on what StartEvents
// reports and not merely on the step having run.
void ProjectContextHarrowdeck::InitEventsCore() {
    EventsStartInput input;
    input.TemplatesDir = _settings.TemplatesDir;
    input.SoundsDir = _settings.SoundsDir;
    input.Localization = _localizationListener;
    input.RemoteConfig = _config;
    input.Network = _network;
    input.Awards = _installed.Awards.Manager;
    input.App = _appController;
    input.Ab = _sdkAb;
    input.Utils = _utils;
    input.Zendesk = _zendesk;
    input.Session = _sessionServices;
    const auto started = StartEvents(*_eventsCore, input);
    // Without settings the framework did not start, so a single note says so and the three usual
    // ones are left out.
    if (started == EventsStart::NoSettings) {
        Note("init HarrowdeckEventsCoreWrapper: no settings");
        return;
    }
    // Any result other than NoSettings and Now gets the suffix, so a postponed start reads "init
    // HarrowdeckEventsCoreWrapper once the remote config came", while an immediate one ends after
    // the wrapper's name.
    const char* when = started == EventsStart::Now ? "" : " once the remote config came";
    Note(std::string("init HarrowdeckBramblerunWrapper") + when);
    Note(std::string("init HarrowdeckEventPreparationWrapper") + when);
    Note(std::string("init HarrowdeckEventsCoreWrapper") + when);
}

// The live-ops module.

void ProjectContextHarrowdeck::BindLiveOps() {
    // The root's transform is passed along with the URL and version, so _network must be set and
    // the root's game object alive when this step runs.
    auto installed =
        InstallLiveOps({_network->Settings().BaseUrl, _settings.AppVersion, &GetGameObject().GetTransform()});
    _liveOps = std::move(installed.Root);
    _installed.LiveOps = std::move(installed.Outputs);
    const auto& liveOps = _installed.LiveOps;
    BindNoted<Adapters::LiveOps::HarrowdeckLiveOpsAppStateSender>("HarrowdeckLiveOpsAppStateSender", liveOps.Sender);
    BindNoted<Adapters::LiveOps::HarrowdeckLiveOpsUiAdapter>("HarrowdeckLiveOpsUiAdapter", liveOps.UiAdapter);
    BindNoted<::LiveOps::LiveOpsController>("LiveOpsController", liveOps.Controller);
}

void ProjectContextHarrowdeck::InitLiveOps() {
    // As with the daily challenge, a missing root means no start and no note.
    if (!_liveOps) return;
    LiveOpsStartInput input;
    input.Hub = _eventManager;
    input.Session = _sessionServices;
    input.Data = _dataProvider;
    input.Config = _configWrapper;
    input.DeviceType = TableServices().DeviceType;
    input.App = _appController;
    input.Ab = _sdkAb;
    input.Zendesk = _zendesk;
    input.Utils = _utils;
    input.Network = _network;
    input.Localization = _localizationListener;
    input.StatusBar = _installed.Ui.StatusBar;
    input.Audio = _audio;
    // BindDeeplinkReceiver runs after BindLiveOps, so the receiver does not exist yet when the
    // module is installed and is passed at its start.
    input.Deeplinks = _installed.Deeplinks.Receiver;
    input.RewardedAdsEnabled = RewardedAdsSwitch();
    input.TemplatesDir = _settings.TemplatesDir;
    input.GameEnd = _gameEnd;
    // SetLevel and the Level getter below are two ends of one slot: a request stored through the
    // first is what the second returns next. The game scene reads the same LiveOpsData through its
    // LiveOpsRequest callback. Both closures capture the root and are guarded for that reason.
    input.SetLevel = _lifetime.Guard([this](const Session::PlayRequestData& request) { LiveOpsData = request; });
    input.Level = _lifetime.Guard([this] { return LiveOpsData; });
    input.SetPlacement = PlacementSetter();
    StartLiveOps(_liveOps, input);
    Note("init LiveOpsController");
}

// Local notifications.

void ProjectContextHarrowdeck::BindNotifications() {
    auto installed = InstallNotifications({_utils});
    _notifications = std::move(installed.Root);
    _installed.Notifications = std::move(installed.Outputs);
    BindNoted<Adapters::Notifications::INotificationAdapter>("INotificationAdapter", _installed.Notifications.Adapter);
    BindNoted<Adapters::Notifications::INotificationsScheduleFacade>("INotificationsScheduleFacade",
                                                                     _installed.Notifications.Facade);
}

// One call yields both notes, so the notes record what was reached and do not match calls one to
// one.
void ProjectContextHarrowdeck::InitNotificationsFacade() {
    StartNotificationsFacade(*_notifications, _localization);
    Note("init NotificationsScheduleFacade");
    Note("ClearAllNotifications");
}

// Runs ahead of the live-ops, daily challenge and event initialisations. It can do so because the
// objects it watches were stored in _installed by the binds, but they have not been started at
// this point.
void ProjectContextHarrowdeck::InitNotifications() {
    WatchFeatureReminders(*_notifications, {_installed.Daily.Notifications, _installed.LiveOps.Sender,
                                            _installed.Events.Wrapper, _sessionServices});
    Note("InitNotifications");
}

// Listed among the loading scene's steps, so it is not repeated when the second phase runs in
// another scene. The adapter is used without a test and must come from BindNotifications.
void ProjectContextHarrowdeck::RequestNotificationsPermission() {
    _installed.Notifications.Adapter->RequestNotificationsPermission();
    Note("RequestNotificationsPermission");
}

// The tournaments.

void ProjectContextHarrowdeck::BindTournaments() {
    auto installed = InstallTournaments({_configWrapper});
    _tournaments = std::move(installed.Root);
    _installed.Tournaments = std::move(installed.Outputs);
    const auto& tournaments = _installed.Tournaments;
    BindNoted<Adapters::Tournaments::TournamentsWrapper>("TournamentsWrapper", tournaments.Wrapper);
    BindNoted<Menus::ITournamentsWinScreenSource>("ITournamentsWinScreenSource", tournaments.WinScreen);
}

// The live-ops controller and awards manager used here come from earlier binds, which is why they
// are part of the start input and not of the install input.
void ProjectContextHarrowdeck::InitTournaments() {
    if (!_tournaments) return;
    TournamentsStartInput input;
    input.Ab = _ab;
    input.RemoteConfig = _config;
    input.Data = _dataProvider;
    input.LocalStorage = _localStorage;
    input.Network = _network;
    input.SdkAb = _sdkAb;
    input.App = _appController;
    input.Zendesk = _zendesk;
    input.Awards = _installed.Awards.Manager;
    input.Audio = _audio;
    input.AppVersion = _settings.AppVersion;
    // The inner session object is passed, not the services around it, so _sessionServices must not
    // be null here.
    input.Session = _sessionServices->Session;
    input.LiveOps = _installed.LiveOps.Controller;
    input.SetPlacement = PlacementSetter();
    // The input is moved away and must not be read afterwards. Off means nothing was started and
    // leaves no note; the other two results tell an immediate start from one that waited for the
    // remote config.
    switch (StartTournaments(*_tournaments, std::move(input))) {
        case TournamentsStart::Off:
            return;
        case TournamentsStart::Now:
            Note("init TournamentsWrapper");
            return;
        case TournamentsStart::OnceConfigCame:
            Note("init TournamentsWrapper once the remote config came");
            return;
    }
}

}  // namespace Harrowdeck::App
