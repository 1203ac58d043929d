/*
 * Binds the event framework to the sub-controllers that do the work. Calls from the framework
 * arrive in overridden methods and go on to `Processor`, while calls from a live event arrive
 * through the host methods and go on to `Banner`, `Ui`, `Levels` or `SoundsController`. The
 * framework's services are borrowed in `OnInitialize`, so the accessors for them answer null
 * before it has run. One file-wide pointer remembers the latest controller for code that has no
 * reference to one.
 */
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"

#include <memory>
#include <utility>

#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/core/packages/common_event_binary_files_provider.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/events/types/preparation/controller/event_preparation_empty_transition.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Quillfern::Event::Preparation {

namespace {
// Not an owner: the constructor sets it and the destructor clears it, with no lock around either.
EventPreparationController* instance = nullptr;
}

// The sub-controllers receive `*this` while `_settings`, `_appController` and the other private
// fields are still unbuilt, since those are declared after them. Their constructors may keep the
// reference but must not read `Settings()` or `AppController()` through it yet.
EventPreparationController::EventPreparationController(std::shared_ptr<Native::IQuillAppController> appController,
                                                       std::shared_ptr<Native::IConfigController> configController,
                                                       LocalData::LocalStorage& localStorage,
                                                       EventPreparationSettings settings,
                                                       std::vector<std::uint32_t> gameModes, bool isEnabledDefaultValue)
    : EventTypeControllerBase(std::make_unique<Events::Core::CommonEventBinaryFilesProvider>()),
      Banner(*this),
      Levels(*this),
      Processor(localStorage, *this),
      DeepLink(std::make_shared<SubControllerDeepLink>(*this)),
      AnyLevels(std::make_shared<PreparationEventFeatureAnyLevels>(*this)),
      Notifications(std::make_shared<PreparationEventFeatureNotifications>(*this)),
      WinScreenWidgets(std::make_shared<PreparationEventFeatureWinScreenWidgets>(*this)),
      _appController(std::move(appController)),
      _configController(std::move(configController)),
      _storage(localStorage),
      _settings(std::move(settings)),
      _gameModes(std::move(gameModes)),
      _isEnabledDefaultValue(isEnabledDefaultValue) {
    // Takes the member, because the parameter `settings` has already been moved from.
    SoundsController.Initialize(_settings);
    instance = this;
}

// With controllers A and then B, destroying A changes nothing, as B holds the slot by then.
// Destroying B leaves null; the slot does not fall back to A.
EventPreparationController::~EventPreparationController() {
    if (instance == this) {
        instance = nullptr;
        // Runs before the members are destroyed, so the data session lets go while
        // `_appController` still holds its share.
        PreparationDataSession::SetAppController(nullptr);
    }
}

EventPreparationController* EventPreparationController::Instance() {
    return instance;
}

std::string EventPreparationController::EventTypeName() const {
    return Constants::Common::TypeName;
}
std::uint32_t EventPreparationController::EventTypeId() const {
    return Constants::Common::TypeId;
}
std::string EventPreparationController::Version() const {
    return Constants::Common::Version;
}
std::string EventPreparationController::ModuleDirectory() const {
    return Constants::Common::ModuleFolder;
}

// Compares with the one enabled value instead of testing for non-zero, so a switch of 2 disables
// the type even when the default is on. A missing config controller is treated like a missing key.
bool EventPreparationController::CheckIsEnabled() {
    // Turns the default into the switch's own number, so that a missing key and a present one end
    // in the same comparison.
    const int fallback = _isEnabledDefaultValue ? Config::EnabledValue : Config::DisabledValue;
    const int value =
        _configController ? _configController->GetConfigValue<int>(Config::EnableKey, fallback) : fallback;
    return value == Config::EnabledValue;
}

// The order matters: services first, then the UI that needs them, then the features, and the
// processor last.
void EventPreparationController::OnInitialize(bool& needClearConfig) {
    const auto& data = CoreInitializationData();
    SoundsController.Initialize(_settings);
    // Borrowed raw pointers, so the framework has to keep these services alive for as long as the
    // controller uses them.
    _startConditions = data.StartConditions;
    _client = data.Client;
    _localization = data.Localization;
    _awards = data.Awards;
    _themes = data.Themes;
    // Gets the address of a processor that is not initialized yet, so it may store the pointer but
    // not work with it here. The pointer casts give null for a service of another class. An unset
    // sorting override becomes `nullopt`, which keeps an override with index 0 distinct from no
    // override.
    Ui.Initialize(data.Ui, &Processor, dynamic_cast<Events::Core::SubControllerLocalization*>(_localization),
                  dynamic_cast<Events::Core::SubControllerThemes*>(_themes),
                  _settings.IsOverridePopupsSorting ? std::optional<int>(_settings.PopupsSortingIndex) : std::nullopt,
                  &SoundsController);
    // Each feature is registered under its interface type, not its class.
    AddFeature<Events::Core::IEventTypeFeatureDeeplink>(DeepLink);
    AddFeature<Events::Core::IEventTypeFeatureAnyLevels>(AnyLevels);
    AddFeature<Events::Core::IEventTypeFeatureNotifications>(Notifications);
    AddFeature<Events::Core::IEventTypeFeatureWinScreenWidgets>(WinScreenWidgets);
    // Comes after the services, UI and features, so whatever it asks of the host during this call
    // finds them in place.
    Processor.Initialize(_appController.get());
    // Asked after `Initialize`. Stored data of version 2.2.9 gives true here, and the next start
    // gives false.
    needClearConfig = Processor.NeedClearResources();
}

void EventPreparationController::SetEvents(const std::optional<std::vector<Events::Core::MasterConfigEvent>>& events) {
    Processor.SetEvents(events);
}

std::vector<std::uint32_t> EventPreparationController::GetCachedEvents() const {
    return Processor.GetCachedEvents();
}

// Other session states leave the flags alone. After the reset, a banner still in view is reported
// again.
void EventPreparationController::OnSessionStateChanged(Native::QuillSessionState state) {
    if (state != Native::QuillSessionState::started) return;
    for (const auto& event : Processor.Events()) event->BannerAnalytics().ResetSessionFlag();
}

// Reads the framework's data on each call instead of a field copied in `OnInitialize`; null when
// the service is of another class.
Events::Core::SubControllers::SubControllerPackages* EventPreparationController::PackagesService() {
    return dynamic_cast<Events::Core::SubControllers::SubControllerPackages*>(CoreInitializationData().Packages);
}

Events::Core::SubControllerThemes* EventPreparationController::ThemesService() {
    return dynamic_cast<Events::Core::SubControllerThemes*>(_themes);
}

Events::Core::SubControllerLocalization* EventPreparationController::LocalizationService() {
    return dynamic_cast<Events::Core::SubControllerLocalization*>(_localization);
}

void EventPreparationController::RequestShowBanner(PreparationEvent& event) {
    Banner.RequestShowBanner(&event);
}

// Passes on the id alone, so the request carries no reference to the event.
void EventPreparationController::RequestHideBanner(PreparationEvent& event) {
    Banner.RequestHideBanner(event.EventId());
}

// Answers by asking `Banner` to build the banner and looking at the result, so it is more than a
// plain query.
bool EventPreparationController::CanBuildBanner(PreparationEvent& event) {
    return Banner.BuildBanner(event) != nullptr;
}

void EventPreparationController::BannerVisibilityChanged(PreparationEvent& event, bool isOnScreen) {
    if (isOnScreen) {
        Banner.OnShowBanner(event);
    } else {
        Banner.OnHideBanner(event);
    }
}

void EventPreparationController::RequestShowPopup() {
    Ui.RequestShowPopup();
}

// `onClosed` is moved in one branch only, since the conditional evaluates just the chosen call.
bool EventPreparationController::TryOpenFinishPopup(PreparationEvent& event, bool isWin,
                                                    std::function<void()> onClosed) {
    return isWin ? Ui.OpenFinishWinPopup(event, std::move(onClosed))
                 : Ui.OpenFinishLosePopup(event, std::move(onClosed));
}

void EventPreparationController::CloseTopWindowAtOnce() {
    // Does nothing without a window manager or an open window. The empty transition calls its
    // completion inside the same call, so no animation has to end first.
    if (auto* windows = Ui.GetWindowManager(); windows != nullptr && windows->GetTop() != nullptr) {
        windows->Back(std::make_shared<EventPreparationEmptyTransition>());
    }
}

}  // namespace Quillfern::Event::Preparation
