#pragma once
// BramblerunController: the quest event type ("bramble-run", id 106) as a
// plug-in of the live-event framework. Built once by the game from its
// initialization data; the constructor makes it the static Instance. It is
// on when the remote value "events_bramble_run_enabled" is 1 (default 1 or
// 0 as the game says). Initializing opens the common data (version rule:
// every stored version but "1.8.0" asks the framework to drop its cached
// configuration) and terminates the events that left the configuration in
// an earlier run, removing their packages. Each configuration's quest
// events become BramblerunEvent instances in the processor.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/events/core/awards/sub_controller_awards.h"
#include "sdk/events/core/event/event_type_controller_base.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/core/rewards/sub_controller_rewards.h"
#include "sdk/events/core/start_conditions/sub_controller_start_conditions.h"
#include "sdk/events/types/quest/common_data/sub_controller_common_data.h"
#include "sdk/events/types/quest/controller/bramblerun_feature_any_levels.h"
#include "sdk/events/types/quest/controller/bramblerun_feature_deeplink.h"
#include "sdk/events/types/quest/controller/bramblerun_feature_notifications.h"
#include "sdk/events/types/quest/controller/bramblerun_feature_win_screen_widgets.h"
#include "sdk/events/types/quest/controller/bramblerun_providers.h"
#include "sdk/events/types/quest/controller/sub_controller_processor.h"
#include "sdk/events/types/quest/texts/sub_controller_localization.h"
#include "sdk/events/types/quest/texts/sub_controller_sounds.h"
#include "sdk/native/config/i_config_controller.h"

namespace Quillfern::Events::Bramblerun {

// The settings asset the game hands in.
struct BramblerunSettingsScriptable {
    std::string ClickSoundId;  // played on clicks
    bool UseOpenFade = true;
};

struct BramblerunControllerInitializationData {
    BramblerunControllerInitializationData(std::shared_ptr<BramblerunSettingsScriptable> settings,
                                           std::shared_ptr<Native::IConfigController> configController,
                                           std::shared_ptr<LocalData::LocalStorage> localStorage,
                                           bool showPreWinAnimation, bool isEnabledByDefault,
                                           std::vector<int> countedGameModes)
        : Settings(std::move(settings)),
          ConfigController(std::move(configController)),
          LocalStorage(std::move(localStorage)),
          ShowPreWinAnimation(showPreWinAnimation),
          CountedGameModes(std::move(countedGameModes)),
          IsEnabledByDefault(isEnabledByDefault) {}

    std::shared_ptr<BramblerunSettingsScriptable> Settings;
    std::shared_ptr<Native::IConfigController> ConfigController;
    std::shared_ptr<LocalData::LocalStorage> LocalStorage;
    bool ShowPreWinAnimation = false;
    std::vector<int> CountedGameModes;  // empty: every mode counts
    bool IsEnabledByDefault = true;
};

class BramblerunController final : public Core::EventTypeControllerBase {
public:
    explicit BramblerunController(BramblerunControllerInitializationData initializationData);
    ~BramblerunController() override;

    // The controller made last; null before the first and after it is gone.
    static BramblerunController* Instance();

    std::string EventTypeName() const override { return Constants::Common::EventTypeName; }
    std::uint32_t EventTypeId() const override { return Constants::Common::EventTypeId; }
    std::string Version() const override { return Constants::Common::Version; }

    Core::IEventTypeProviderBanner& ProviderBanner() override { return Banner; }
    Core::IEventTypeProviderUi& ProviderUi() override { return Ui; }
    Core::IEventTypeProviderLevels& ProviderLevels() override { return Levels; }
    Core::IEventTypeProviderEventsStates& ProviderEventsStates() override { return Processor; }

    void SetEvents(const std::optional<std::vector<Core::MasterConfigEvent>>& events) override;
    // Ids of the live instances in the processor's order.
    std::vector<std::uint32_t> GetCachedEvents() const override;

    // Records the event as finished and removes its current packages and
    // pending updates.
    void TerminateEvent(const BramblerunEventMetaData& meta);
    // The game's segmentation parameter for type 106 (0 before the
    // framework initialized the type).
    [[nodiscard]] std::uint8_t GetSegment() const;
    // Makes the next initialization mark the welcome popup as shown.
    void MigrateWelcomePopupShowState() { _isWelcomePopupMigration = true; }
    // False when there is no such event.
    bool TryGetEventPausedState(std::uint32_t eventId, bool& paused) const;

    // The module's folder: OpsSaveDirectory/"com.quillfern.events.bramblerun".
    [[nodiscard]] std::string ModuleFolder() const;
    [[nodiscard]] LocalData::LocalStorage& LocalStorage() const { return *_initializationData.LocalStorage; }
    [[nodiscard]] SubControllerCommonData& CommonData() { return _commonData; }
    [[nodiscard]] const BramblerunControllerInitializationData& InitializationData() const {
        return _initializationData;
    }
    // The game shows the quest's animation before its win screen.
    [[nodiscard]] bool UsePreWinScreenAnimationFeature() const { return _initializationData.ShowPreWinAnimation; }

    // The framework's start conditions, awards and rewards sub-controllers;
    // null while the framework's are not the type's (or before Initialize).
    [[nodiscard]] const Core::SubControllers::SubControllerStartConditions* StartConditionsService() const;
    [[nodiscard]] Core::SubControllerAwards* AwardsService() const;
    [[nodiscard]] Core::SubControllerRewards* RewardsService() const;
    [[nodiscard]] Core::SubControllers::SubControllerPackages* PackagesService() const;

    SubControllerProcessor Processor;
    SubControllerBanner Banner;
    SubControllerUi Ui;
    SubControllerLevels Levels;
    SubControllerLocalization Localization;
    SubControllerSounds Sounds;
    // The features registered at initialization (the pre-win one only when
    // the initialization data asks for it).
    std::shared_ptr<BramblerunFeatureNotifications> Notifications;
    std::shared_ptr<BramblerunFeatureDeeplink> Deeplink;
    std::shared_ptr<BramblerunFeatureAnyLevels> AnyLevels;
    std::shared_ptr<BramblerunFeaturePreWinScreenAnimation> PreWinScreenAnimation;
    std::shared_ptr<BramblerunFeatureWinScreenWidgets> WinScreenWidgets;

protected:
    std::string ModuleDirectory() const override { return Constants::Path::ModuleDirectory; }
    bool CheckIsEnabled() override;
    void OnInitialize(bool& needClearConfig) override;

private:
    void TerminateEvents();
    // After MigrateWelcomePopupShowState: the welcome popup counts as shown (saved once).
    void DoMigrationWelcomePopupShowState();
    void RemovePackages(const std::vector<Core::MasterConfigEventPackage>& packages, bool updates);

    BramblerunControllerInitializationData _initializationData;
    SubControllerCommonData _commonData;
    bool _isWelcomePopupMigration = false;
};

}  // namespace Quillfern::Events::Bramblerun
