/*
 * Takes the framework from a bundle of game services to a running state, through gates that come
 * before any sub-controller starts. Initialize throws on a controller that is not the Instance,
 * and returns quietly when the bundle is incomplete or the remote switch is off. Past the gates,
 * the sub-controllers start first and the event types second, because the types receive pointers
 * to the sub-controllers. The types then decide together whether the cached master configuration
 * is read or removed. The static flags belong to the Instance alone, so a later, empty controller
 * leaves them untouched.
 */
#include "sdk/events/core/controller/events_controller.h"

#include <stdexcept>

#include "sdk/events/core/controller/events_core_constants.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/native/config/i_config_controller.h"

namespace Quillfern::Events::Core {

EventsController* EventsController::_instance = nullptr;
bool EventsController::_isEnabled = false;
bool EventsController::_isInitialized = false;

EventsController::EventsController(const EventsSubControllersFactory& createSubControllers) {
    if (_instance != nullptr) {
        return;
    }
    // Set before the factory runs, so sub-controllers can already find the Instance while being
    // made. Their siblings are not reachable through it yet: _sub is filled when the factory
    // returns.
    _instance = this;
    _sub = createSubControllers(*this);
}

EventsController::~EventsController() {
    // Without this test, destroying a later, empty controller would wipe the state of the one that
    // is running.
    if (_instance == this) {
        _timerSubscription = {};
        _instance = nullptr;
        _isEnabled = false;
        _isInitialized = false;
    }
}

// Goes through the whole list instead of stopping at the first gap: a bundle without AdapterUi and
// Zendesk gives "AdapterUi is null. Zendesk is null. ", trailing space included. The event type
// list and the two lists of disabled types are not checked, since empty or absent has a meaning
// there.
bool EventsController::ValidateManagers(const EventsControllerInitializationManagers& managers, std::string& error) {
    error.clear();
    bool valid = true;
    auto check = [&](bool present, const char* message) {
        if (!present) {
            error += message;
            valid = false;
        }
    };
    check(managers.Settings != nullptr, "Settings is null. ");
    if (managers.Settings != nullptr) {
        check(managers.Settings->Network() != nullptr, "Settings.Network is null. ");
        check(managers.Settings->Scene() != nullptr, "Settings.Scene is null. ");
        check(managers.Settings->Ui() != nullptr, "Settings.Ui is null. ");
    }
    check(managers.AdapterUi != nullptr, "AdapterUi is null. ");
    check(managers.AdapterLevels != nullptr, "AdapterLevels is null. ");
    check(managers.AdapterTutorial != nullptr, "AdapterTutorial is null. ");
    check(managers.AdapterBanner != nullptr, "AdapterBanner is null. ");
    check(managers.AdapterRewards != nullptr, "AdapterRewards is null. ");
    check(managers.AppController != nullptr, "AppController is null. ");
    check(managers.ConfigController != nullptr, "ConfigController is null. ");
    check(managers.AbController != nullptr, "AbController is null. ");
    check(managers.QuillUtils != nullptr, "QuillUtils is null. ");
    check(managers.QNetwork != nullptr, "QNetwork is null. ");
    check(managers.Zendesk != nullptr, "Zendesk is null. ");
    check(managers.Awards != nullptr, "Awards is null. ");
    check(managers.WidgetSetup.has_value(), "WidgetSetup is null. ");
    return valid;
}

void EventsController::Initialize(std::shared_ptr<EventsControllerInitializationManagers> managers) {
    if (_instance != this) {
        throw std::logic_error("EventsController: only the first controller made can be initialized");
    }
    std::string error;
    if (managers == nullptr || !ValidateManagers(*managers, error)) {
        _isEnabled = false;
        return;
    }
    // Stored before the switch is read, because CheckIsEnabled reaches the configuration through
    // _managers. Sharing ownership also keeps the collaborators alive for the sub-controllers,
    // which are handed plain references.
    _managers = std::move(managers);
    if (!CheckIsEnabled()) {
        return;
    }
    SubscribeTimerUpdater();
    CreateEventInitializationData();
    // Runs ahead of MasterConfig->Initialize, so RemoveCachedMasterConfig has to work on a
    // sub-controller that has not been initialized.
    if (_managers->ClearCachedConfig) {
        _sub.MasterConfig->RemoveCachedMasterConfig();
    }
    InitializeSubControllers();
    bool needClearConfig = false;
    InitializeEvents(needClearConfig);
    _sub.EventsProcessor->SendAnalyticsInitialAvailability();
    if (needClearConfig) {
        _sub.MasterConfig->RemoveCachedMasterConfig();
    } else {
        _sub.MasterConfig->ReadCachedMasterConfig();
    }
    // Set before the two requests, so code they run already sees an initialized framework; event
    // types, started earlier, still see false.
    _isInitialized = true;
    _sub.MasterConfig->RequestCachedMasterConfig();
    _sub.MasterConfig->RequestMasterConfig();
}

bool EventsController::CheckIsEnabled() {
    // The default stands in when the key is absent. If the configuration throws, the assignment
    // below is not reached and the exception leaves Initialize with nothing started.
    const int value = _managers->ConfigController->GetConfigValue<int>(EventsCoreConstants::EnabledConfigKey,
                                                                       EventsCoreConstants::EnabledDefault);
    _isEnabled = value == EventsCoreConstants::EnabledValue;
    return _isEnabled;
}

void EventsController::SubscribeTimerUpdater() {
    IEventsTimerHost& host = _sub.TimerHost();
    // The callback holds a reference to the host, so the host must outlive the subscription.
    _timerSubscription = _managers->AppController->SessionStateChanged().Subscribe(
        [&host](Native::QuillSessionState state) { host.OnSessionStateChanged(state); });
}

void EventsController::CreateEventInitializationData() {
    _initializationData = EventInitializationData{};
    _initializationData.Packages = _sub.Packages.get();
    _initializationData.Ui = _sub.Ui.get();
    _initializationData.Localization = _sub.Localization.get();
    _initializationData.Themes = _sub.Themes.get();
    _initializationData.StartConditions = _sub.StartConditions.get();
    _initializationData.Awards = _sub.Awards.get();
    _initializationData.Rewards = _sub.Rewards.get();
    _initializationData.Client = _sub.Client.get();
    _initializationData.IsSupportAvatars = false;
}

void EventsController::InitializeSubControllers() {
    // These dereferences rely on ValidateManagers having passed; a new collaborator used here
    // needs a check there.
    auto& m = *_managers;
    auto& settings = *m.Settings;
    _sub.Network->Initialize(*m.QNetwork, *settings.Network(), *m.AppController, *m.AbController, *m.AdapterBanner);
    _sub.MasterConfig->Initialize(*m.AppController);
    _sub.Packages->Initialize(*m.AppController, *m.QuillUtils);
    _sub.EventsProcessor->Initialize(m.EventTypeControllers, m.DisabledNewEventsSubs, m.TemporarilyDisabledSubs);
    _sub.BannersAdapter->Initialize();
    _sub.Ui->Initialize(*settings.Scene(), *settings.Ui(), *m.AdapterUi, *m.Zendesk);
    _sub.Localization->Initialize();
    _sub.Themes->Initialize();
    _sub.StartConditions->Initialize(*m.AppController, *m.AdapterTutorial, *m.AdapterLevels);
    _sub.SessionProcessor->Initialize(*m.AppController, *_sub.EventsProcessor);
    _sub.Awards->SetAwardsManager(m.Awards.get());
    _sub.Rewards->SetAdapterRewards(m.AdapterRewards.get());
    _sub.Client->Initialize(*m.AdapterLevels);
    _sub.PublicApi->Initialize(*m.AdapterLevels);
}

void EventsController::InitializeEvents(bool& needClearConfig) {
    needClearConfig = false;
    for (const auto& eventType : _managers->EventTypeControllers) {
        if (eventType == nullptr) {
            continue;  // null entries count as not registered
        }
        // A fresh flag per type keeps an earlier request alive: if the first type answers true and
        // the second false, the result stays true.
        bool typeNeedsClear = false;
        eventType->Initialize(_initializationData, typeNeedsClear);
        needClearConfig = needClearConfig || typeNeedsClear;
        // Asked after Initialize, since a type may add its features only while initializing.
        const auto widgets = eventType->GetFeature<IEventTypeFeatureWinScreenWidgets>();
        if (widgets == nullptr) {
            continue;
        }
        const auto setup = _managers->WidgetSetup->find(eventType->EventTypeId());
        if (setup != _managers->WidgetSetup->end()) {
            widgets->SetupWidgetLogic(setup->second);
        }
    }
}

}  // namespace Quillfern::Events::Core
