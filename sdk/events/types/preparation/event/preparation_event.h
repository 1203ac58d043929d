#pragma once
// PreparationEvent: one configured preparation event on this device, its
// configuration, saved progress, packages, balance, strategies and the state
// machine New -> Wait -> Active -> Completed -> Finished -> Disappeared (or
// DisappearedFromConfig when the configuration drops it). Every change goes
// through SetState: the state is saved, reported, StateChanged is raised and
// UpdateState then sets the timers and the banner. Main thread only.
//
//   auto event = std::make_unique<PreparationEvent>(config, host, finish, autoFinish);
//   event->StateChanged().Subscribe(...);
//   event->InitState();

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/events/core/analytics/analytics_types.h"
#include "sdk/events/core/common/sounds/common_event_banner_analytics.h"
#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/core/start_conditions/common_event_start_conditions.h"
#include "sdk/events/types/preparation/analytics/i_preparation_event_analytics_view.h"
#include "sdk/events/types/preparation/analytics/onboarding_controller.h"
#include "sdk/events/types/preparation/data/event_data_controller.h"
#include "sdk/events/types/preparation/event/finish_strategies.h"
#include "sdk/events/types/preparation/event/i_preparation_event_host.h"
#include "sdk/events/types/preparation/event/levels_strategies.h"
#include "sdk/events/types/preparation/event/packages_controller.h"

namespace Quillfern::Events::Core {
class IEventThemesProvider;
}
namespace Quillfern::Localization {
class ILocalizationFiles;
}
namespace Quillfern::SoundEngine {
class ISoundEngineSettings;
}

namespace Quillfern::Event::Preparation {

// The kinds of package settings an event registers while a view needs them.
enum class SettingsType : std::uint8_t { Theme = 0, Localization = 1, Sound = 2 };

class SubControllerProcessorFinish;
class SubControllerProcessorAutoFinish;

class PreparationEvent final : public IPreparationEventAnalyticsView {
public:
    PreparationEvent(Events::Core::MasterConfigEvent config, IPreparationEventHost& host,
                     SubControllerProcessorFinish& finishController,
                     SubControllerProcessorAutoFinish& autoFinishController);
    ~PreparationEvent() override;
    PreparationEvent(const PreparationEvent&) = delete;
    PreparationEvent& operator=(const PreparationEvent&) = delete;

    // ---- what the event is ------------------------------------------------------
    [[nodiscard]] const Events::Core::MasterConfigEvent& Config() const { return _config; }
    [[nodiscard]] std::uint32_t EventId() const { return _config.Meta ? _config.Meta->EventId : 0; }
    [[nodiscard]] const std::string& AnalyticsId() const { return _analyticsMeta.AnalyticsId; }
    [[nodiscard]] EventDataController& EventData() const { return *_eventData; }
    [[nodiscard]] PackagesController& Packages() const { return *_packages; }
    [[nodiscard]] OnboardingController& Onboarding() const { return *_onboarding; }
    // Banner-show reports, once a session; the segment is read at each report.
    [[nodiscard]] Events::Core::CommonEventBannerAnalytics& BannerAnalytics() const { return *_bannerAnalytics; }
    [[nodiscard]] IPreparationEventHost& Host() const { return _host; }
    [[nodiscard]] bool IsRemoved() const { return _isRemoved; }
    [[nodiscard]] BaseLevelsStrategy* LevelsStrategy() const { return _levelsStrategy.get(); }
    [[nodiscard]] BaseFinishEventStrategy* FinishStrategy() const { return _finishEventStrategy.get(); }
    Quillfern::Core::Event<PreparationEventState>& StateChanged() { return _stateChanged; }

    // ---- derived values ------------------------------------------------------------
    // Null until a balance has been set.
    [[nodiscard]] SegmentBalance* GetSegmentBalance() const;
    [[nodiscard]] bool IsBalancePrepared() const;
    [[nodiscard]] int CurrentLevelIdx() const;
    [[nodiscard]] std::string CurrentLevelId() const;
    [[nodiscard]] std::uint32_t CurrentLevelDifficulty() const;
    [[nodiscard]] int LastAwardedLevelIndex() const;
    [[nodiscard]] std::uint32_t Stage() const;
    [[nodiscard]] float Progress() const;
    // Finish time + 2880 minutes; the zero date while no finish time is set.
    [[nodiscard]] Engine::DateTime AutoFinishDateTime() const;
    [[nodiscard]] bool IsAutoFinishedByTime() const;

    // ---- IPreparationEventAnalyticsView --------------------------------------------
    [[nodiscard]] const Events::Core::AnalyticsEventMeta& AnalyticsMeta() const override { return _analyticsMeta; }
    [[nodiscard]] PreparationEventState State() const override { return _eventData->State(); }
    [[nodiscard]] std::uint32_t ContentSegment() const override { return _eventData->ContentSegment(); }
    [[nodiscard]] bool IsSkipped() const override { return _isSkipped; }
    [[nodiscard]] bool IsPackageDownloaded(Events::Core::EventPackageType type) const override {
        return _packages->IsPackageDownloaded(type);
    }
    [[nodiscard]] int CurrentLevelIndex() const override { return CurrentLevelIdx(); }
    [[nodiscard]] bool IsWin() const override { return _eventData->IsWin(); }

    // ---- the state machine ---------------------------------------------------------------
    void InitState();
    void SetState(PreparationEventState state, bool isDisappearedBecauseAutoFinishedByTime = false);
    void UpdateState(bool onInit);
    void SetFinishEventStrategy();
    void SetLevelsStrategy();
    void MergeFromEvent(Events::Core::MasterConfigEvent config);
    void OnStartConditionsReached();
    void HideEvent(bool autoFinishedByTime);
    void ClaimAward();
    void OnActiveVariantChanged();
    // started and merged re-arm the timer of the current state.
    void OnSessionStateChanged(Native::QuillSessionState state);
    void RemoveData();

    // ---- progress -------------------------------------------------------------------------
    void SetBalance(std::uint32_t balanceIndex, EventBalance balance, SegmentBalance segmentBalance);
    void SetCurrentLevel(int index, float progress);
    void SetCurrentLevel(int index, const std::string& id, float progress);
    void SetLastAwardedLevel(int index);
    void SetLastAwardedLevel(int index, const std::string& id);

    // ---- banner, widget and popups ---------------------------------------------------------
    [[nodiscard]] bool CanShowBanner() const;
    void OnShowBanner();
    void OnHideBanner();
    [[nodiscard]] bool CanShowWidget() const;
    // The promo popup on the start screen ("g_startscreen"), at most until it has been shown once
    // or the event screen has been seen: only while Active with the resources and levels packages
    // downloaded, neither removed nor skipped. While it is open, the event reaching Finished,
    // Disappeared or DisappearedFromConfig closes it; `onDone` runs when it closes.
    bool TryShowPromoPopupFromStartScreen(std::function<void()> onDone);
    bool TryShowFinishWinPopup(std::function<void()> onPopupClosed);
    bool TryShowFinishLosePopup(std::function<void()> onPopupClosed);
    void FinishWinPopupOpened();
    void FinishWinPopupClosed();
    void FinishLosePopupOpened();
    void FinishLosePopupClosed();

    // ---- the packages' themes, texts and sounds ------------------------------------------
    // Each registers for the package type it came from, once: while the pair
    // (kind, source) is recorded a second add changes nothing. A remove is
    // asked of the framework (or the sounds sub-controller) even when nothing
    // was recorded, then the first matching pair goes. The texts' source is
    // named after the package type ("Banner", "Resources"). In memory only.
    using PackageType = Events::Core::EventPackageType;
    void AddThemeSettings(const std::shared_ptr<Events::Core::IEventThemesProvider>& provider, PackageType source);
    void AddLocalizationSettings(const std::shared_ptr<Localization::ILocalizationFiles>& files, PackageType source);
    void AddSoundSettings(const std::shared_ptr<SoundEngine::ISoundEngineSettings>& settings, PackageType source);
    void RemoveThemeSettings(PackageType source);
    void RemoveLocalizationSettings(PackageType source);
    void RemoveSoundSettings(PackageType source);
    // Theme, texts, sounds, in that order.
    void AddThemeLocalizationAndSoundSettings(const std::shared_ptr<Events::Core::IEventThemesProvider>& provider,
                                              const std::shared_ptr<Localization::ILocalizationFiles>& files,
                                              const std::shared_ptr<SoundEngine::ISoundEngineSettings>& settings,
                                              PackageType source);
    void RemoveThemeLocalizationAndSoundSettings(PackageType source);
    [[nodiscard]] bool HasSettings(SettingsType kind, PackageType source) const;
    // The texts' source name of a package type.
    [[nodiscard]] static std::string LocalizationPart(PackageType source);

private:
    void RecordSettings(SettingsType kind, PackageType source);
    void ForgetSettings(SettingsType kind, PackageType source);
    void BuildStartConditions();
    void StopStartConditions();
    void SelectPackages();
    [[nodiscard]] bool AreResourcesAndLevelsLoaded() const;

    IPreparationEventHost& _host;
    Events::Core::MasterConfigEvent _config;
    Events::Core::AnalyticsEventMeta _analyticsMeta;
    std::shared_ptr<EventDataController> _eventData;
    std::unique_ptr<PackagesController> _packages;
    std::unique_ptr<OnboardingController> _onboarding;
    std::unique_ptr<Events::Core::CommonEventBannerAnalytics> _bannerAnalytics;
    SubControllerProcessorFinish& _finishController;
    SubControllerProcessorAutoFinish& _autoFinishController;
    std::unique_ptr<Events::Core::CommonEventStartConditions> _startConditions;
    Quillfern::Core::Subscription _startConditionsReached;
    std::unique_ptr<BaseLevelsStrategy> _levelsStrategy;
    std::unique_ptr<BaseFinishEventStrategy> _finishEventStrategy;
    Quillfern::Core::Event<PreparationEventState> _stateChanged;
    // Watches the event's own state while its promo popup is open.
    Quillfern::Core::Subscription _promoPopupStateWatch;
    // Expires with the event, for the promo popup's callbacks that may outlive it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _isRemoved = false;
    bool _isSkipped = false;
    std::vector<std::pair<SettingsType, PackageType>> _settings;
};

}  // namespace Quillfern::Event::Preparation
