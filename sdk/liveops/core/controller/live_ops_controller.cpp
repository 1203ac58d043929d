/*
 * Runs the live event module for the host: it builds the sub controllers and the resource manager,
 * wires their callbacks to itself and holds at most one current event. Configs arrive in
 * OnConfigLoaded and go on to EventsPrepare for selection, while SetNewCurrentEvent swaps the
 * event together with its timers, localization, theme, windows and resources. Level signals from
 * the host become event progress and analytics. Many callbacks capture the controller as a plain
 * pointer, so its teardown order matters, and callbacks may change the current event in the middle
 * of a method.
 */
#include "sdk/liveops/core/controller/live_ops_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/core/controller/live_ops_controller_rules.h"
#include "sdk/liveops/core/controller/live_ops_event_windows.h"
#include "sdk/liveops/core/event/live_ops_stage_based_event.h"
#include "sdk/liveops/core/host/i_live_ops_ui_adapter.h"
#include "sdk/liveops/resources/context/live_ops_context.h"
#include "sdk/liveops/resources/localization/live_ops_localization.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"
#include "sdk/liveops/ui/themes/live_ops_theme_provider.h"
#include "sdk/native/utils/quill_utils.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/windows/back_button_listener.h"
#include "sdk/ui/windows/windows_manager.h"

namespace LiveOps {

using Localization::LiveOpsLocalization;

namespace {

// Pairs come out sorted by name because the map is ordered: {"hint": "1", "bomb": "2"} gives
// "bomb:2,hint:1". An empty map gives an empty string.
std::string BoostersText(const std::map<std::string, std::string>& boosters) {
    std::string text;
    for (const auto& [name, value] : boosters) {
        if (!text.empty()) text += ",";
        text += name + ":" + value;
    }
    return text;
}

}  // namespace

LiveOpsController::LiveOpsController(LiveOpsSettings settings)
    : _settings(std::make_shared<LiveOpsSettings>(std::move(settings))) {}

// Subscriptions and timers go first because their callbacks hold a plain pointer to this
// controller and must not fire while it is being taken apart.
LiveOpsController::~LiveOpsController() {
    _subscriptions.clear();
    StopTimers();
    if (_initialization != ProcessState::None) {
        // The module's services go with the controller that bound them.
        LiveOpsContext::Unbind<LiveOpsResourceManager>();
        LiveOpsContext::Unbind<Quillfern::DataManagement::IDataProvider>();
        LiveOpsContext::Unbind<ILiveOpsUiAdapter>();
        LiveOpsContext::Unbind<ILiveOpsAppStateSender>();
        // Mirrors the condition in Initialize, where the windows manager is bound only if the host
        // supplied one.
        if (_initializationData && _initializationData->WindowsManager)
            LiveOpsContext::Unbind<Quillfern::UI::IWindowsManager>();
        LiveOpsContext::Unbind<LiveOpsController>();
    }
    if (_themeProvider) Quillfern::Themes::ThemeManager::UnregisterThemeProvider(_themeProvider);
    // The event and the selection go before the resource manager is disposed, since both were
    // given it through the shared event data.
    _currentEvent.reset();
    EventsPrepare.reset();
    if (_resourceManager) _resourceManager->Dispose();
}

// The link is stored before the other overload runs, because that one reads _deeplink while
// choosing the first event id. Links that don't belong to this module are dropped, and a call made
// after initialization has begun ignores its link.
void LiveOpsController::Initialize(std::shared_ptr<LiveOpsInitializationData> initializationData,
                                   const std::optional<std::string>& deeplink) {
    if (_initialization != ProcessState::None) return;
    auto parsed = LiveOpsDeeplink::Parse(deeplink);
    if (parsed && parsed->IsLiveOpsLink()) _deeplink = std::move(parsed);
    Initialize(std::move(initializationData));
}

void LiveOpsController::Initialize(std::shared_ptr<LiveOpsInitializationData> initializationData) {
    // Set ahead of the guard, so calling this again switches the module back on without building
    // anything twice.
    IsEnabled = true;
    if (_initialization != ProcessState::None) return;
    // Stays at Progress until the first config reaches OnConfigLoaded. A second call in between
    // therefore returns at the guard above.
    _initialization = ProcessState::Progress;

    _initializationData = std::move(initializationData);
    // The data is dereferenced without a check, so callers must pass a non-null object.
    auto& data = *_initializationData;
    _timerBehaviour = TimerBehaviour::Instance();
    UiAdapter = data.UiAdapter;
    AppStateSender = data.AppStateSender;
    // Must come before _settings is handed to the resource manager, the backend and the config
    // controller below, so that they start with the host's app id.
    _settings->SetAppIdFromHost(data.AppId);

    LiveOpsAnalytics::Initialize(data.DataProvider, [this]() -> std::optional<int> {
        if (!_currentEvent) return std::nullopt;
        return _currentEvent->Id();
    });
    LiveOpsLocalization::Initialize();

    // Reads the flag at the time of each call, so a later change of IsEnabled reaches every sub
    // controller without initializing them again.
    auto enabled = [this] { return IsEnabled; };
    CommonProgress = std::make_shared<LiveOpsSubControllerCommonProgress>(enabled);
    Notifier = std::make_shared<LiveOpsSubControllerNotifier>(enabled, [this] { return _currentEvent.get(); });
    Sounds = std::make_shared<LiveOpsSubControllerSounds>(enabled);
    BackendApi = std::make_shared<LiveOpsSubControllerBackendApi>(enabled);
    ConfigController = std::make_shared<LiveOpsSubControllerConfig>(enabled);
    EventsPrepare = std::make_shared<LiveOpsSubControllerEventsPrepare>(enabled);
    // Banner analytics exist only when the host provides an app controller; elsewhere
    // BannersAnalytics has to be treated as possibly null. The event and the banner type are
    // looked up on demand, so an event change needs no extra notification.
    if (data.AppController) {
        BannersAnalytics = std::make_shared<BannerAnalyticsController>(
            *data.AppController,
            [this]() -> std::optional<BannerAnalyticsController::CurrentEvent> {
                if (!_currentEvent) return std::nullopt;
                return BannerAnalyticsController::CurrentEvent{CurrentEventAnalyticsId(), _currentEvent->Id(),
                                                               _currentEvent->SegmentId(),
                                                               _currentEvent->CanShowFullUi()};
            },
            [this] { return AppStateSender ? AppStateSender->GetBannerType().value_or("") : std::string(); });
    }

    LiveOpsResourceManager::Services services;
    services.DataProvider = data.DataProvider;
    services.JsonProvider = data.JsonProvider;
    services.BackendApi = BackendApi;
    services.Settings = *_settings;
    services.QuillUtils = data.QuillUtils;
    services.RetryHost = _timerBehaviour;
    _resourceManager = std::make_shared<LiveOpsResourceManager>(
        std::move(services),
        [this](const EventJob& job, const std::shared_ptr<Quillfern::Core::IFallbackData>& fallback) {
            OnDownloadEventDepsFailed(job, fallback);
        },
        [this](const EventJob& job, LiveOpsResourceType type) { OnPackageDownloaded(job, type); },
        [this](const EventJob& job) { OnDownloadEventDepsSuccess(job); });

    // Placed between its inputs and its user: it copies _resourceManager and AppStateSender into
    // the event data, and EventsPrepare receives the result further down.
    BuildEventData();

    Sounds->Initialize(*_settings, nullptr);
    BackendApi->Initialize([settings = _settings] { return settings->AppId; }, _settings->RequestTimeoutConfigs,
                           _settings->RequestTimeoutContent, data.WebRequestProvider, data.JsonProvider);
    ConfigController->Initialize(data.DataProvider, data.JsonProvider, data.AbProvider, BackendApi, _settings,
                                 [this](const LiveOpsConfig& config, bool fromCache, bool isChanged) {
                                     OnConfigLoaded(config, fromCache, isChanged);
                                 });
    // Runs after the config controller and the resource manager are set up because UpgradeModule,
    // passed here as a callback, uses both.
    CommonProgress->Initialize(data.DataProvider, _settings->AppVersion(),
                               AppStateSender ? AppStateSender->InstallDate() : LiveOpsTimeManager::Now(),
                               [this](const std::string& previous) { UpgradeModule(previous); });
    // Selection must not own the controller that owns it.
    EventsPrepare->Initialize(std::shared_ptr<ILiveOpsEventsController>(std::shared_ptr<void>(), this),
                              _eventInitializationData, CommonProgress);

    // Asks for the current event through a function, so the provider follows event changes without
    // being registered again.
    _themeProvider = std::make_shared<LiveOpsThemeProvider>([this] { return _currentEvent.get(); }, _resourceManager);
    Quillfern::Themes::ThemeManager::RegisterThemeProvider(_themeProvider);

    LiveOpsContext::Bind<LiveOpsResourceManager>(_resourceManager);
    LiveOpsContext::Bind<Quillfern::DataManagement::IDataProvider>(data.DataProvider);
    LiveOpsContext::Bind<ILiveOpsUiAdapter>(UiAdapter);
    LiveOpsContext::Bind<ILiveOpsAppStateSender>(AppStateSender);
    if (data.WindowsManager)
        LiveOpsContext::Bind<Quillfern::UI::IWindowsManager>(
            std::static_pointer_cast<Quillfern::UI::IWindowsManager>(data.WindowsManager));
    // An empty owner combined with this gives a non-null pointer with a use count of zero.
    // Releasing the binding never deletes the controller, but it doesn't keep it alive either,
    // hence the Unbind in the destructor.
    LiveOpsContext::Bind<LiveOpsController>(std::shared_ptr<LiveOpsController>(std::shared_ptr<void>(), this));
    // Carries plain pointers, so holders of the services extend the life of neither the controller
    // nor the resource manager.
    auto handed = std::make_shared<LiveOpsServices>();
    handed->Controller = this;
    handed->Resources = _resourceManager.get();
    _services = std::move(handed);
    if (data.WindowsManager) HandLiveOpsServices(data.WindowsManager->GetGameObject(), _services);

    // Has to precede RequestCachedConfig below, so that a host asking for a fresh start has the
    // saved config dropped before the cached one is requested.
    if (data.UpdateSavedConfig) ConfigController->ClearSavedConfig();
    _resourceManager->ApplyUpdates();

    int linkedId = 0;
    // A link only fills an empty slot: it is ignored if an event id is already stored (anything
    // but -1) or if the linked event was finished before. IsEventIdParameter fills linkedId, so it
    // must stand before the IsEventFinished check that reads it.
    if (_deeplink && CommonProgress->CurrentEventId() == -1 && _deeplink->IsEventIdParameter(linkedId) &&
        !CommonProgress->IsEventFinished(linkedId))
        CommonProgress->SetCurrentEventId(linkedId);

    if (AppStateSender) {
        // Each handler captures this, so its subscription must be kept in _subscriptions, which
        // the destructor clears.
        _subscriptions.push_back(AppStateSender->LiveOpsLevelStarted().Subscribe(
            [this](const std::string& id, int stage) { OnLiveOpsLevelStarted(id, stage); }));
        _subscriptions.push_back(AppStateSender->LiveOpsLevelProgressChanged().Subscribe(
            [this](const std::string& id, float progress) { OnLiveOpsLevelProgressChanged(id, progress); }));
        _subscriptions.push_back(AppStateSender->LiveOpsLevelComplete().Subscribe(
            [this](const std::string& id, float progress, int time1S, const std::map<std::string, std::string>& b,
                   int stage) { OnLevelFinish(id, progress, time1S, b, stage); }));
        _subscriptions.push_back(AppStateSender->LiveOpsLevelFailed().Subscribe(
            [this](const std::string& id, float progress, int time1S, int stage) {
                OnLevelFailed(id, progress, time1S, stage);
            }));
        _subscriptions.push_back(
            AppStateSender->SessionChanged().Subscribe([this] { AppStateSenderOnSessionChanged(); }));
    }
    if (UiAdapter) _subscriptions.push_back(UiAdapter->HideLiveOpsUi().Subscribe([this] { OnHideLiveOpsUi(); }));

    // The requests come last because their results end up in OnConfigLoaded, which uses the
    // resource manager, CommonProgress and EventsPrepare. The cached config is asked for ahead of
    // the backend's.
    ConfigController->RequestCachedConfig();
    ConfigController->RequestConfig(GetCurrentEventIdForBackend(),
                                    AppStateSender ? AppStateSender->GetBannerType().value_or("") : std::string(),
                                    _settings->AppVersion());
}

// Events reach the controller only through this bundle of callbacks. The callbacks hold a plain
// pointer to the controller, so the bundle must not be used after the controller is gone.
void LiveOpsController::BuildEventData() {
    auto bundle = std::make_shared<LiveOpsEventInitializationData>();
    bundle->ProgressCollection = _initializationData->ProgressCollection;
    bundle->ResourceManager = _resourceManager;
    bundle->StateChanged = [this](LiveOpsEvent& event, LiveOpsEventState state) { OnEventStateChanged(event, state); };
    bundle->ProgressChanged = [this](LiveOpsEvent& event, const LiveOpsEventProgress& progress) {
        OnEventProgressChanged(event, progress);
    };
    bundle->ApplyReward = [this](int id, const std::vector<LiveOpsRewardItem_v3>& rewards) {
        OnApplyEventRewards(id, rewards);
    };
    bundle->CanShowBanner = [this](LiveOpsEvent& event) { OnCanShowBanner(event); };
    bundle->CanShowFullUi = [this](LiveOpsEvent& event) { OnCanShowFullUi(event); };
    bundle->JsonProvider = _initializationData->JsonProvider;
    bundle->AppStateSender = AppStateSender;
    bundle->Awards = Awards;
    bundle->InitializeEventBannerData = [this](LiveOpsEvent& event) { InitializeEventBannerData(event); };
    bundle->InitializeEventResourcesData = [this](LiveOpsEvent& event) { InitializeEventResourcesData(event); };
    // Captures nothing because the handler is static and works on the event alone.
    bundle->InitializeEventLocalizationData = [](LiveOpsEvent& event) { InitializeEventLocalizationData(event); };
    bundle->OnConditionsReached = [this](LiveOpsEvent& event) { OnConditionsReached(event); };
    bundle->SequenceUpdated = [this](const LiveOpsStageBasedProgress& progress, const LiveOpsSequence& sequence) {
        OnSequenceUpdated(progress, sequence);
    };
    _eventInitializationData = std::move(bundle);
}

void LiveOpsController::OnEventProgressChanged(LiveOpsEvent& event, const LiveOpsEventProgress& progress) {
    SetEventProgress(event.Id(), progress);
}

void LiveOpsController::OnApplyEventRewards(int eventId, const std::vector<LiveOpsRewardItem_v3>& rewards) {
    ApplyReward.Raise(eventId, rewards);
}

// Events that are not current can report here too. Comparing addresses keeps them from being
// announced to listeners as if they were on show.
void LiveOpsController::OnCanShowBanner(LiveOpsEvent& event) {
    if (_currentEvent.get() == &event) EventInitializationStateChanged.Raise(event);
}

void LiveOpsController::OnCanShowFullUi(LiveOpsEvent& event) {
    if (_currentEvent.get() != &event) return;
    // Listeners hear of the change before the host is told that the event can be shown.
    EventInitializationStateChanged.Raise(event);
    if (UiAdapter) UiAdapter->ReadyToShowEvent();
}

// Matters only while no event is current: the slot is free, so selection gets another try. A
// running event is never displaced from here.
void LiveOpsController::OnConditionsReached(LiveOpsEvent& /*event*/) {
    if (!_currentEvent && EventsPrepare) EventsPrepare->TryToSelectEvent();
}

void LiveOpsController::OnSequenceUpdated(const LiveOpsStageBasedProgress& progress, const LiveOpsSequence& sequence) {
    SequenceUpdated.Raise(progress, sequence);
}

void LiveOpsController::InitializeEventLocalizationData(LiveOpsEvent& event) {
    LiveOpsLocalization::AddEventLocalization(event.LocalizationFiles);
}

const LiveOpsConfig* LiveOpsController::Config() const {
    return ConfigController ? &ConfigController->Config() : nullptr;
}

std::shared_ptr<Quillfern::UI::WindowsManager> LiveOpsController::WindowsManager() const {
    return _initializationData ? _initializationData->WindowsManager : nullptr;
}

// Borrowed from the current event, so the pointer must not be kept across an event change. The
// same holds for CurrentEventBundleData.
const LiveOpsEventConfig* LiveOpsController::CurrentEventConfig() const {
    return _currentEvent ? &_currentEvent->Config() : nullptr;
}

const LiveOpsBundleData* LiveOpsController::CurrentEventBundleData() const {
    return _currentEvent ? _currentEvent->BundleData.get() : nullptr;
}

std::string LiveOpsController::CurrentEventAnalyticsId() const {
    return _currentEvent ? _currentEvent->Config().analytics_id.value_or("") : std::string();
}

// Receives cached and backend configs alike. Whichever comes first completes the initialization,
// so the host's callback runs once, and it runs before any event is selected from that config.
void LiveOpsController::OnConfigLoaded(const LiveOpsConfig& config, bool fromCache, bool isChanged) {
    if (_initialization != ProcessState::Complete) {
        _initialization = ProcessState::Complete;
        if (_initializationData->InitializedCallback) _initializationData->InitializedCallback();
    }
    if (isChanged) {
        // Cleanup happens once in the controller's life, at the first changed config. The current
        // event's config and the finished ids go along so that the resource manager can tell which
        // packages are still in use.
        if (!_oldAssetsRemoved) {
            _oldAssetsRemoved = true;
            _resourceManager->RemoveUnusedPackages(CurrentEventConfig(), &config,
                                                   CommonProgress->GetFinishedEventsIds());
        }
        LiveOpsAnalytics::ConfigUpdated(_initializationData->DataProvider, config, fromCache);
    }
    // Called for unchanged configs as well, with the flag passed on, so selection sees every
    // result.
    EventsPrepare->WorkWithConfig(config, isChanged);
}

// Also runs from the destructor of a controller that was never initialized, when _timerBehaviour
// is still null. The handles are cleared in either case, so repeated calls do nothing more.
void LiveOpsController::StopTimers() {
    if (_timerBehaviour) {
        if (_timer) _timerBehaviour->StopTimer(_timer);
        if (_timerUiFinish) _timerBehaviour->StopTimer(_timerUiFinish);
    }
    _timer.reset();
    _timerUiFinish.reset();
}

// Replaces the current event; null clears it. Passing the event that is already current does
// nothing and raises no EventChanged. The old event is torn down completely before the new one is
// initialized.
void LiveOpsController::SetNewCurrentEvent(const std::shared_ptr<LiveOpsEvent>& newEvent) {
    if (newEvent == _currentEvent) return;
    if (_currentEvent) {
        // Timers, theme and windows are released while _currentEvent still points at the old
        // event, because the theme provider looks the event up through it.
        StopTimers();
        LiveOpsLocalization::RemoveBannerLocalizationIfExists();
        LiveOpsLocalization::RemoveEventLocalizationIfExists();
        if (_themeProvider) _themeProvider->UnloadCurrent();
        UnloadEventWindows();
        const int oldId = _currentEvent->Id();
        // Keep the old event alive until its removal from selection is done.
        const auto old = _currentEvent;
        // Cleared before the removal from selection, so code called from there already sees no
        // current event.
        _currentEvent.reset();
        EventsPrepare->RemoveSelectableById(oldId);
        // Comes after UnloadEventWindows, since the window templates were made from this event's
        // bundle.
        _resourceManager->UnloadResources(oldId);
    }
    _currentEvent = newEvent;
    if (_currentEvent) {
        // Package updates are applied before InitializeEvent so that the event starts on the
        // updated files. Without a list of allowed packs nothing is applied.
        if (_currentEvent->PackagesValidation) {
            const auto packs = _currentEvent->PackagesValidation->GetAllowedToUpdatePacks();
            if (packs) _resourceManager->ApplyUpdates(&*packs);
        }
        // Initializing and checking the event can call back into the controller and replace
        // _currentEvent. The local copy keeps this event alive meanwhile, and the comparisons
        // below stop timers from being set for an event that is no longer current.
        const auto event = _currentEvent;
        event->InitializeEvent();
        event->StartChecking();
        if (event == _currentEvent && event->State() == LiveOpsEventState::Started) {
            _timer = _timerBehaviour->SetupTimer(event->FinishDate(),
                                                 TimerCallback{[this] { UpdateState(false); }, this, "UpdateState"});
            if (event == _currentEvent)
                _timerUiFinish = _timerBehaviour->SetupTimer(GetUiFinishTime(event->FinishDate()),
                                                             TimerCallback{[this] { OnUiFinish(); }, this, "UiFinish"});
        }
    }
    // Reads _currentEvent and not newEvent, so the stored id matches the event that is really
    // current if a callback changed it above. The value -1 stands for no event.
    CommonProgress->SetCurrentEventId(_currentEvent ? _currentEvent->Id() : -1);
    EventChanged.Raise();
}

// Acts only if a window is open. With none on top the player is not in the event's windows, so the
// host is not sent to its start screen.
void LiveOpsController::OnUiFinish() {
    const auto windows = WindowsManager();
    if (!windows || windows->GetTop() == nullptr) return;
    windows->CloseAll();
    if (UiAdapter) UiAdapter->OpenStartScreen();
}

// Without a current event this becomes another attempt at selection. The finish timer passes false
// for allowFinish.
void LiveOpsController::UpdateState(bool allowFinish) {
    if (_currentEvent)
        _currentEvent->UpdateState(allowFinish);
    else if (EventsPrepare)
        EventsPrepare->TryToSelectEvent();
}

void LiveOpsController::OnEventStateChanged(LiveOpsEvent& event, LiveOpsEventState state) {
    // Covers an event that became current before it started: SetNewCurrentEvent sets the finish
    // timer only if the event is already in the Started state.
    if (state == LiveOpsEventState::Started && &event == _currentEvent.get()) {
        if (_timer) _timerBehaviour->StopTimer(_timer);
        _timer = _timerBehaviour->SetupTimer(event.FinishDate(),
                                             TimerCallback{[this] { UpdateState(false); }, this, "UpdateState"});
    }
    // Reported for whichever event ends, current or not. Won is sent with "progress" as the
    // reason, Lost and Missed with "time".
    if (state == LiveOpsEventState::Lost || state == LiveOpsEventState::Missed || state == LiveOpsEventState::Won)
        LiveOpsAnalytics::LiveOpsState(event.AnalyticsId(), event.Id(), AnalyticsEventState::state_completed,
                                       event.SegmentId(), state == LiveOpsEventState::Won ? "progress" : "time");
    // Stored before EventStateChanged is raised, so listeners that ask for the start event's state
    // see the new one.
    if (event.IsStartEvent()) SetStartEventState(state);
    EventStateChanged.Raise(event, state);
}

void LiveOpsController::InitializeEventBannerData(LiveOpsEvent& event) {
    LiveOpsLocalization::AddBannerLocalization(event.LocalizationFilesBanner);
    // Localization is added for any event, but the theme provider works on the current event, so
    // another event must not trigger its banner settings.
    if (_themeProvider && &event == _currentEvent.get()) _themeProvider->AddBannerSettings();
}

void LiveOpsController::InitializeEventResourcesData(LiveOpsEvent& event) {
    // Windows and theme belong to the current event alone; resources that finish loading for
    // another event change nothing on screen.
    if (&event != _currentEvent.get()) return;
    if (const auto windows = WindowsManager()) InstallEventWindows(*windows, event);
    if (!_themeProvider) return;
    if (event.IsInternalBanner()) _themeProvider->AddBannerSettings();
    _themeProvider->AddEventSettings();
}

// Can run repeatedly for the same event. Templates are rebuilt only when the bundle differs from
// the one they came from, while the back button listener is added only if the object has none.
void LiveOpsController::InstallEventWindows(Quillfern::UI::WindowsManager& windows, const LiveOpsEvent& event) {
    auto& object = windows.GetGameObject();
    if (!object.GetComponent<Quillfern::UI::IBackButtonListener>()) {
        // A listener added after the manager's initialization is wired here.
        object.AddComponent<Quillfern::UI::DefaultBackButtonListener>()->BackClick =
            [handle = Engine::Handle<Quillfern::UI::WindowsManager>(windows)] {
                // The manager is looked up again at each press, so a press after it is gone does
                // nothing.
                if (const auto live = handle.Get()) live->BackKey();
            };
    }
    // The bundle's templates are made once per bundle and kept while its event is current.
    const auto& bundle = event.BundleData;
    const auto& pack = event.Config().resource_pack;
    // _installedFrom is a weak reference: it doesn't keep the bundle loaded, and an expired one
    // compares unequal to a live bundle, which leads to a fresh install.
    if (bundle && bundle != _installedFrom.lock() && pack) {
        if (_installedWindows || _installedWindowsHolder) UnloadEventWindows();
        _installedFrom = bundle;
        auto made = MakeLiveOpsEventWindows(*_resourceManager, pack->id, *bundle, object.GetTransform());
        _installedWindowsHolder = std::move(made.Holder);
        if (made.Settings) {
            windows.InsertUiSceneSettings(made.Settings);
            // Kept so that UnloadEventWindows can later remove exactly these settings from the
            // manager.
            _installedWindows = std::move(made.Settings);
        }
    }
    if (const auto scaler = object.GetComponent<Quillfern::UI::CanvasScalerUtil>()) scaler->ApplyReferenceResolution();
}

void LiveOpsController::DropEventWindowTemplates() {
    // The holder is created with the manager's transform, so it may already have been destroyed
    // along with that object. The check avoids destroying it a second time.
    if (_installedWindowsHolder && !_installedWindowsHolder->IsDestroyed()) Engine::Destroy(*_installedWindowsHolder);
    _installedWindowsHolder.reset();
    _installedFrom.reset();
}

void LiveOpsController::UnloadEventWindows() {
    const auto windows = WindowsManager();
    if (!windows) {
        _installedWindows.reset();
        DropEventWindowTemplates();
        return;
    }
    // Windows are unloaded first, then the settings are removed and the templates destroyed, so no
    // open window outlives what it was built from.
    windows->Unload();
    if (_installedWindows) windows->RemoveSceneSettings(_installedWindows);
    _installedWindows.reset();
    DropEventWindowTemplates();
}

// Finishes the current event only; any other id is ignored. Analytics and progress are written
// first because they read _currentEvent, which the last call clears.
void LiveOpsController::SetEventFinished(int eventId) {
    if (!_currentEvent || _currentEvent->Id() != eventId) return;
    const bool shown = _currentEvent->IsCustomValue(LiveOpsEventProgress::BannerShown);
    LiveOpsAnalytics::LiveOpsState(_currentEvent->AnalyticsId(), eventId, AnalyticsEventState::state_finished,
                                   _currentEvent->SegmentId(), shown ? "hidden" : "skipped");
    SetEventFinished(eventId, _currentEvent->Progress(), _currentEvent->IsStartEvent());
    SetNewCurrentEvent(nullptr);
}

// Works from the given id and progress, without needing a current event. It changes a copy, so the
// caller's progress object stays as it was.
void LiveOpsController::SetEventFinished(int eventId, const LiveOpsEventProgress& progress, bool isStartEvent) {
    LiveOpsEventProgress finished = progress;
    // Progress is written back only if SetCustomValue returns true.
    if (finished.SetCustomValue(LiveOpsEventProgress::Finished, std::nullopt)) SetEventProgress(eventId, finished);
    if (finished.IsCustomValue(LiveOpsEventProgress::BannerShown)) CommonProgress->SetIsOldUser(true);
    CommonProgress->AddFinishedEvent(eventId, finished.State, finished.FinishTimeLong);
    if (isStartEvent) SetStartEventState(finished.State);
    // SetStartEventState may return without saving, so the finished event is saved here in any
    // case, and before listeners are told.
    CommonProgress->SaveCommonProgress();
    EventFinished.Raise(eventId, finished.State);
}

void LiveOpsController::SetStartEventState(LiveOpsEventState state) {
    // The rule compares the stored state with the new one. If it refuses, nothing is changed or
    // saved.
    if (!ShouldRaiseStartEventState(CommonProgress->StartEventState(), state)) return;
    CommonProgress->SetStartEventState(state);
    CommonProgress->SaveCommonProgress();
}

// Returns null when the host supplied no progress collection, so callers have to check the result.
std::shared_ptr<LiveOpsEventProgress> LiveOpsController::GetProgress(int eventId) {
    if (!_initializationData || !_initializationData->ProgressCollection) return nullptr;
    return _initializationData->ProgressCollection->GetProgress<LiveOpsEventProgress>(eventId);
}

void LiveOpsController::SetEventProgress(int eventId, const LiveOpsEventProgress& progress) {
    if (_initializationData && _initializationData->ProgressCollection)
        _initializationData->ProgressCollection->SetProgress(eventId, progress);
}

// Names an event to the backend only once its banner was shown and while its UI time lasts. With
// id 512 stored, a banner not yet shown gives -1, a shown one with FinishTimeLong 0 gives 512, and
// one whose UI time is over gives -1 again.
int LiveOpsController::GetCurrentEventIdForBackend() {
    const int id = CommonProgress ? CommonProgress->CurrentEventId() : -1;
    if (id == -1) return -1;
    const auto progress = GetProgress(id);
    if (!progress || !progress->IsCustomValue(LiveOpsEventProgress::BannerShown)) return -1;
    if (progress->FinishTimeLong == 0) return id;
    return IsUiTimeFinished(LiveOpsTimeManager::FromLiveopsLong(progress->FinishTimeLong), LiveOpsTimeManager::Now())
               ? -1
               : id;
}

int LiveOpsController::GetContentSegment() const {
    return AppStateSender ? AppStateSender->GetContentSegment() : 0;
}

// Without an app state sender the answer is false and error is left untouched.
bool LiveOpsController::ValidateLevelPack(std::optional<std::string>& error) const {
    return AppStateSender && AppStateSender->ValidateLevelPack(error);
}

// Needs a current event, which callers check first. Each step is reported once per event: the
// first level start sends "4" and adds it to the list, and the next start finds it there and
// returns.
void LiveOpsController::RecordOnBoardingStep(const std::string& step) {
    auto& steps = _currentEvent->MutableProgress().CompletedOnBoardingSteps;
    if (std::find(steps.begin(), steps.end(), step) != steps.end()) return;
    // The analytics record carries the total of six steps itself.
    LiveOpsAnalytics::LiveOpsOnBoarding(_currentEvent->AnalyticsId(), _currentEvent->Id(), step,
                                        _currentEvent->SegmentId());
    steps.push_back(step);
}

void LiveOpsController::OnBannerClicked() {
    if (_currentEvent) RecordOnBoardingStep("1");
}

const LiveOpsLevel* LiveOpsController::FindLevel(const std::string& levelId) const {
    return _currentEvent ? _currentEvent->GetLevel(levelId) : nullptr;
}

// {0, 0} means the location is unknown: no event, no such level or no stage. Map events derive it
// from the level number, other types from the level's place in its stage, so the third of five
// levels calls PostcardLevelLocation(2, 5).
std::pair<int, int> LiveOpsController::LevelLocation(const std::string& levelId) const {
    const LiveOpsLevel* level = FindLevel(levelId);
    if (!level) return {0, 0};
    if (_currentEvent->EventType() == static_cast<int>(LiveOpsEventType::map)) return MapLevelLocation(level->LevelNum);
    const auto stage = _currentEvent->GetStageLevels(levelId);
    if (!stage) return {0, 0};
    for (std::size_t i = 0; i < stage->size(); ++i) {
        // Compares addresses, so it depends on GetLevel and GetStageLevels handing out the same
        // level objects.
        if ((*stage)[i] == level) return PostcardLevelLocation(static_cast<int>(i), static_cast<int>(stage->size()));
    }
    return {0, 0};
}

void LiveOpsController::OnLiveOpsLevelStarted(const std::string& levelId, int stage) {
    if (!_currentEvent) return;
    RecordOnBoardingStep("4");
    const LiveOpsLevel* level = FindLevel(levelId);
    // A level that isn't found is still reported, with -1 as its number and difficulty.
    LiveOpsAnalytics::LiveOpsLevelStart(_currentEvent->AnalyticsId(), _currentEvent->Id(), level ? level->LevelNum : -1,
                                        AnalyticsLevelId(levelId, stage), level ? level->Difficulty : -1,
                                        _currentEvent->SegmentId(), LocationText(LevelLocation(levelId)));
}

void LiveOpsController::OnLiveOpsLevelProgressChanged(const std::string& levelId, float progress) {
    if (_currentEvent) _currentEvent->SetLevelProgress(levelId, progress);
}

void LiveOpsController::OnLevelFinish(const std::string& levelId, float progress, int time1S,
                                      const std::map<std::string, std::string>& usedBoosters, int stage) {
    if (!_currentEvent) return;
    // Saving the result can change the event's state and, through callbacks, the current event.
    // This copy keeps the played event alive, and the report below is about it.
    const auto event = _currentEvent;
    RecordOnBoardingStep("5");
    // Taken before the result is stored because LevelLocation reads _currentEvent, which may have
    // changed afterwards.
    const auto location = LocationText(LevelLocation(levelId));
    // Finishing is not the same as completing: 0.8 is stored as partial progress, and only 1.0 or
    // more marks the level complete.
    if (progress < 1.0f)
        event->SetLevelProgress(levelId, progress);
    else
        event->SetLevelComplete(levelId);
    const LiveOpsLevel* level = event->GetLevel(levelId);
    LiveOpsAnalytics::LiveOpsLevelFinish(event->AnalyticsId(), event->Id(), level ? level->LevelNum : -1,
                                         AnalyticsLevelId(levelId, stage), level ? level->Difficulty : -1, time1S,
                                         location, BoostersText(usedBoosters), event->SegmentId());
}

void LiveOpsController::OnLevelFailed(const std::string& levelId, float progress, int time1S, int stage) {
    if (!_currentEvent) return;
    const auto event = _currentEvent;
    event->SetLevelProgress(levelId, progress);
    const LiveOpsLevel* level = event->GetLevel(levelId);
    LiveOpsAnalytics::LiveOpsLevelLose(event->AnalyticsId(), event->Id(), level ? level->LevelNum : -1,
                                       AnalyticsLevelId(levelId, stage), level ? level->Difficulty : -1, time1S,
                                       event->SegmentId());
    // Last on purpose: the update may end the event, so the loss is stored and reported before
    // that.
    event->UpdateState(false);
}

void LiveOpsController::AppStateSenderOnSessionChanged() {
    // Session changes before the first config are ignored, since the requests made in Initialize
    // are still under way.
    if (_initialization == ProcessState::Complete) ConfigController->OnSessionChanged();
}

void LiveOpsController::OnHideLiveOpsUi() {
    if (const auto windows = WindowsManager()) windows->CloseTopmost(false);
}

void LiveOpsController::OnDownloadEventDepsSuccess(const EventJob& job) {
    // Only a first download that really contained packages is reported; updates and jobs with
    // nothing to fetch are left out.
    if (!job || job->TotalPackagesCount <= 0 || job->IsUpdate) return;
    const auto utils = _initializationData->QuillUtils;
    // Negative disk sizes are raised to 0 before the cast, because -1 would otherwise turn into
    // 18446744073709551615. Without the utils object 0 is sent too.
    LiveOpsAnalytics::LiveopsDownloadSuccess(
        job->AnalyticsId, job->Id, LiveOpsTimeManager::GetTime1s(job->StartDownloadTime),
        utils ? static_cast<std::uint64_t>(std::max<std::int64_t>(0, utils->GetAvailableDiskMemoryBytes())) : 0);
}

void LiveOpsController::OnPackageDownloaded(const EventJob& job, LiveOpsResourceType resourceType) {
    if (!job || !EventsPrepare) return;
    const auto event = EventsPrepare->GetSelectableById(job->Id);
    // The event may have left the selection while its package was loading, so the lookup can come
    // back empty.
    if (event && event->PackagesValidation) event->PackagesValidation->SetPackageDownloaded(resourceType);
}

// A failure may arrive without a job; it is then classified with id -1 and an empty analytics id.
void LiveOpsController::OnDownloadEventDepsFailed(const EventJob& job,
                                                  const std::shared_ptr<Quillfern::Core::IFallbackData>& fallback) {
    const int id = job ? job->Id : -1;
    const std::string analyticsId = job ? job->AnalyticsId : std::string();
    const auto result = ClassifyDownloadFailure(fallback.get(), id);
    if (result.Report)
        LiveOpsAnalytics::LiveopsDownloadError(analyticsId, result.Report->EventId, result.Report->Reason,
                                               result.Report->Time1s, result.Report->Message);
    // Called for every failure, reported or not, with the flag telling the resource manager
    // whether the problem can be fixed.
    _resourceManager->Retry(result.IsFixable);
}

// Called with the previously stored version. The saved config is dropped on every upgrade, while
// the cache folder is moved only if the comparison with 3.0.0 yields exactly 1.
void LiveOpsController::UpgradeModule(const std::string& previousVersion) {
    ConfigController->ClearSavedConfig();
    if (Quillfern::Core::ApplicationUtils::CompareVersions(previousVersion, "3.0.0") == 1)
        _resourceManager->MoveCacheFolder();
}

}  // namespace LiveOps
