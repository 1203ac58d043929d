/*
 * Declares one object with two faces: the framework drives it through `EventTypeControllerBase`,
 * and the live events call back through `IPreparationEventHost`. A configuration travels from
 * `SetEvents` into `Processor`, and an event's wishes for banners, popups, levels and sounds
 * travel back through the host methods to the matching sub-controller. What they share is kept
 * here: the settings, the storage reference and the framework's service pointers. Those pointers
 * are null until `OnInitialize`, so code that runs earlier has to check them.
 */
#pragma once
// EventPreparationController: the preparation event's plug-in for the live
// event framework (type 101, "holiday", version "2.6.3"). The game makes one
// when its A/B group allows the type and hands it to the events controller
// among its event types; the most recent one is `Instance()`. Enabled when
// the remote switch "events_preparation_enabled" is 1 (missing: the
// enabled-by-default flag decides). Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/core/event/event_type_controller_base.h"
#include "sdk/events/types/preparation/controller/event_preparation_settings.h"
#include "sdk/events/types/preparation/controller/preparation_event_feature_any_levels.h"
#include "sdk/events/types/preparation/controller/preparation_event_feature_notifications.h"
#include "sdk/events/types/preparation/controller/preparation_event_feature_win_screen_widgets.h"
#include "sdk/events/types/preparation/controller/sub_controller_deep_link.h"
#include "sdk/events/types/preparation/controller/sub_controller_processor.h"
#include "sdk/events/types/preparation/controller/sub_controller_providers.h"
#include "sdk/events/types/preparation/controller/sub_controller_sounds.h"
#include "sdk/events/types/preparation/event/i_preparation_event_host.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/native/config/i_config_controller.h"
#include "sdk/persistence/storage/local_storage.h"

namespace Quillfern::Event::Preparation {

// The sub-controllers are built with a reference to this object, so it has to stay at the address
// where it was made.
class EventPreparationController final : public Events::Core::EventTypeControllerBase, public IPreparationEventHost {
public:
    using Config = Constants::Config;

    // `appController` must not be null, because `AppController()` dereferences it unchecked;
    // `configController` may be. `localStorage` is kept by reference and has to outlive the
    // controller.
    EventPreparationController(std::shared_ptr<Native::IQuillAppController> appController,
                               std::shared_ptr<Native::IConfigController> configController,
                               LocalData::LocalStorage& localStorage, EventPreparationSettings settings,
                               std::vector<std::uint32_t> gameModes, bool isEnabledDefaultValue);
    ~EventPreparationController() override;

    // The most recently constructed controller, or null.
    static EventPreparationController* Instance();

    [[nodiscard]] std::string EventTypeName() const override;
    [[nodiscard]] std::uint32_t EventTypeId() const override;
    [[nodiscard]] std::string Version() const override;

    // These four hand out members by reference, so a caller may use them no longer than the
    // controller lives. The processor also serves as the provider of event states.
    Events::Core::IEventTypeProviderBanner& ProviderBanner() override { return Banner; }
    Events::Core::IEventTypeProviderUi& ProviderUi() override { return Ui; }
    Events::Core::IEventTypeProviderLevels& ProviderLevels() override { return Levels; }
    Events::Core::IEventTypeProviderEventsStates& ProviderEventsStates() override { return Processor; }

    // `nullopt` is accepted and differs from an empty list: `Processor.LastEvents()` then has no
    // value.
    void SetEvents(const std::optional<std::vector<Events::Core::MasterConfigEvent>>& events) override;
    // Leaves out events that are not active. With 11 waiting, 12 active, 13 finished and 14
    // active, the answer is 12 and 14.
    [[nodiscard]] std::vector<std::uint32_t> GetCachedEvents() const override;
    // At each session start the banners' show reports may be sent again.
    void OnSessionStateChanged(Native::QuillSessionState state) override;

    [[nodiscard]] const EventPreparationSettings& Settings() const { return _settings; }
    [[nodiscard]] const std::vector<std::uint32_t>& GameModes() const { return _gameModes; }
    [[nodiscard]] Native::IQuillAppController& AppController() const { return *_appController; }
    // Takes the pointer from the base class's data, while the getters below return copies made in
    // `OnInitialize`.
    [[nodiscard]] Events::Core::ISubControllerPackages* Packages() const { return CoreInitializationData().Packages; }
    [[nodiscard]] Events::Core::ISubControllerStartConditions* StartConditions() const { return _startConditions; }
    [[nodiscard]] Events::Core::ISubControllerClient* Client() const { return _client; }
    [[nodiscard]] Events::Core::ISubControllerLocalization* Localization() const { return _localization; }
    [[nodiscard]] Events::Core::ISubControllerAwards* Awards() const { return _awards; }
    [[nodiscard]] Events::Core::ISubControllerThemes* Themes() const { return _themes; }

    // ---- IPreparationEventHost ------------------------------------------------------
    LocalData::LocalStorage& Storage() override { return _storage; }
    // The framework's packages service; null before initialization.
    Events::Core::SubControllers::SubControllerPackages* PackagesService() override;
    // The same pointers as `StartConditions()`, `Client()` and `Awards()` above, under the names
    // the host interface asks for.
    Events::Core::ISubControllerStartConditions* StartConditionsService() override { return _startConditions; }
    Events::Core::ISubControllerClient* ClientService() override { return _client; }
    Events::Core::ISubControllerAwards* AwardsService() override { return _awards; }
    void RequestShowBanner(PreparationEvent& event) override;
    void RequestHideBanner(PreparationEvent& event) override;
    void BannerVisibilityChanged(PreparationEvent& event, bool isOnScreen) override;
    bool CanBuildBanner(PreparationEvent& event) override;
    void RequestShowPopup() override;
    // Asks for the popup of this one event, while the overload above names none.
    void RequestShowPopup(const PreparationEvent& event) override { Ui.RequestShowPopup(event); }
    bool TryOpenFinishPopup(PreparationEvent& event, bool isWin, std::function<void()> onClosed) override;
    // The result is the UI's own answer. Both callbacks are moved into the call, so nothing of
    // them is kept here.
    bool TryOpenPromoPopup(PreparationEvent& event, const std::string& placement, std::function<void()> onOpen,
                           std::function<void()> onClosed, bool animated) override {
        return Ui.OpenPromoPopup(event, placement, std::move(onOpen), std::move(onClosed), animated);
    }
    void CloseTopWindowAtOnce() override;
    void RequestLevelStart(const Events::Core::EventPlayRequest& request) override { Levels.RequestLevel(request); }
    Events::Core::SubControllerThemes* ThemesService() override;
    Events::Core::SubControllerLocalization* LocalizationService() override;
    // The host interface passes the package type as a plain number, and the cast to `SoundsPart`
    // does not check its range. Settings are filed under the event id and part together, so
    // removal needs the same pair that was used to add them.
    void AddSoundSettings(std::uint32_t eventId, std::uint32_t packageType,
                          const std::shared_ptr<SoundEngine::ISoundEngineSettings>& settings) override {
        SoundsController.AddSettings(eventId, static_cast<SoundsPart>(packageType), settings);
    }
    void RemoveSoundSettings(std::uint32_t eventId, std::uint32_t packageType) override {
        SoundsController.RemoveSettings(eventId, static_cast<SoundsPart>(packageType));
    }
    // Read from the settings given at construction.
    [[nodiscard]] bool NeedAnyLevelsAnalytics() const override { return _settings.AdditionalAnalyticsForAnyLevelsMode; }

    // Declaration order is construction order: these first, then the features, then the private
    // fields. Destruction runs backwards, so the settings and service pointers are gone before the
    // sub-controllers are, and a sub-controller's destructor must not reach for them through its
    // reference.
    SubControllerBanner Banner;
    SubControllerUi Ui;
    SubControllerLevels Levels;
    SubControllerProcessor Processor;
    SubControllerSounds SoundsController;
    // The deep-link feature, registered with the framework at initialization.
    std::shared_ptr<SubControllerDeepLink> DeepLink;
    // Made in the constructor but registered with the framework in `OnInitialize`, like the
    // deep-link feature.
    std::shared_ptr<PreparationEventFeatureAnyLevels> AnyLevels;
    std::shared_ptr<PreparationEventFeatureNotifications> Notifications;
    std::shared_ptr<PreparationEventFeatureWinScreenWidgets> WinScreenWidgets;

protected:
    [[nodiscard]] std::string ModuleDirectory() const override;
    // Decides whether the type starts at all: when this is false, initialization leaves no module
    // folder on disk.
    [[nodiscard]] bool CheckIsEnabled() override;
    // `needClearConfig` is an output: true asks the framework to clear its cached configuration
    // because the stored data is from an older version.
    void OnInitialize(bool& needClearConfig) override;

private:
    // Shared ownership backs the raw pointer that `Processor.Initialize` receives.
    std::shared_ptr<Native::IQuillAppController> _appController;
    std::shared_ptr<Native::IConfigController> _configController;
    // Borrowed, so whoever owns the storage has to destroy it after the controller.
    LocalData::LocalStorage& _storage;
    EventPreparationSettings _settings;
    std::vector<std::uint32_t> _gameModes;
    // Decides when the remote switch is missing or there is no config controller.
    bool _isEnabledDefaultValue;
    // These five belong to the framework and must not be deleted here.
    Events::Core::ISubControllerStartConditions* _startConditions = nullptr;
    Events::Core::ISubControllerClient* _client = nullptr;
    Events::Core::ISubControllerLocalization* _localization = nullptr;
    Events::Core::ISubControllerAwards* _awards = nullptr;
    Events::Core::ISubControllerThemes* _themes = nullptr;
};

}  // namespace Quillfern::Event::Preparation
