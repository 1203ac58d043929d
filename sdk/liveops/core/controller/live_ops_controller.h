#pragma once
// LiveOpsController: the root of the live-ops module. The host creates one,
// keeps it for the run and initialises it once. It wires the sub-controllers
// and the resource manager, hands every loaded event list to selection,
// switches, times and finishes the current event, relays the host's level
// events into it and classifies download failures for retry. Its windows get
// what they use from the LiveOpsServices it hands to the host's windows
// manager.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/liveops/core/analytics/banner_analytics_controller.h"
#include "sdk/liveops/core/backend/live_ops_sub_controller_backend_api.h"
#include "sdk/liveops/core/config/live_ops_sub_controller_config.h"
#include "sdk/liveops/core/controller/live_ops_services.h"
#include "sdk/liveops/core/host/live_ops_initialization_data.h"
#include "sdk/liveops/core/notifications/live_ops_sub_controller_notifier.h"
#include "sdk/liveops/core/notifications/live_ops_sub_controller_sounds.h"
#include "sdk/liveops/core/progress/live_ops_sub_controller_common_progress.h"
#include "sdk/liveops/core/selection/i_live_ops_events_controller.h"
#include "sdk/liveops/core/selection/live_ops_sub_controller_events_prepare.h"
#include "sdk/liveops/core/settings/live_ops_settings.h"
#include "sdk/liveops/resources/resource_manager/live_ops_resource_manager.h"
#include "sdk/liveops/resources/timers/timer_behaviour.h"
#include "sdk/liveops/resources/utils/live_ops_deeplink.h"
#include "sdk/services/themes/theme_values.h"

namespace Quillfern::UI {
class UiSceneSettingsBase;
}

namespace LiveOps {

class LiveOpsThemeProvider;

// Where the event screen was opened from (flags).
enum class LiveOpsScreenPlacement : std::int32_t {
    Tutorial = 1,
    RewardPopup = 2,
    GameScreen = 4,
    WinScreen = 8,
    Banner = 16,
    LoseScreen = 32,
    Deeplink = 64,
    LosePlacements = 46,
};

enum class ProcessState : std::int32_t { None = 0, Progress = 1, Complete = 2 };

class LiveOpsController final : public ILiveOpsEventsController {
public:
    explicit LiveOpsController(LiveOpsSettings settings = {});
    ~LiveOpsController() override;
    LiveOpsController(const LiveOpsController&) = delete;
    LiveOpsController& operator=(const LiveOpsController&) = delete;

    // ---- for the host ----
    // Once, with or without a start deep link: wires the sub-controllers, the resource manager
    // and the theme provider, reports the stored event list (the host's initialized callback
    // runs inside Initialize) and asks for a fresh one.
    void Initialize(std::shared_ptr<LiveOpsInitializationData> initializationData,
                    const std::optional<std::string>& deeplink);
    void Initialize(std::shared_ptr<LiveOpsInitializationData> initializationData);

    bool IsEnabled = false;
    [[nodiscard]] ProcessState Initialization() const { return _initialization; }
    [[nodiscard]] const LiveOpsSettings& Settings() const { return *_settings; }
    [[nodiscard]] const std::shared_ptr<LiveOpsResourceManager>& ResourceManager() const { return _resourceManager; }
    [[nodiscard]] const LiveOpsConfig* Config() const;
    [[nodiscard]] std::shared_ptr<Quillfern::UI::WindowsManager> WindowsManager() const;
    [[nodiscard]] const std::shared_ptr<LiveOpsEvent>& CurrentEvent() const { return _currentEvent; }
    [[nodiscard]] const LiveOpsEventConfig* CurrentEventConfig() const;
    [[nodiscard]] const LiveOpsBundleData* CurrentEventBundleData() const;
    [[nodiscard]] int CurrentEventId() const { return _currentEvent ? _currentEvent->Id() : -1; }
    [[nodiscard]] std::string CurrentEventAnalyticsId() const;
    [[nodiscard]] bool IsUniversalEvent() const { return _currentEvent && _currentEvent->IsUniversal(); }
    [[nodiscard]] int CurrentSegment() const { return _currentEvent ? _currentEvent->SegmentId() : 0; }
    [[nodiscard]] const std::shared_ptr<LiveOpsThemeProvider>& ThemeProvider() const { return _themeProvider; }
    // What the module's windows use; null before Initialize.
    [[nodiscard]] const std::shared_ptr<const LiveOpsServices>& Services() const { return _services; }

    // The awards module as the events claim medals through it; set by the
    // host before Initialize (none: medals are not claimed).
    std::shared_ptr<ILiveOpsAwards> Awards;

    std::shared_ptr<ILiveOpsUiAdapter> UiAdapter;
    std::shared_ptr<ILiveOpsAppStateSender> AppStateSender;
    std::shared_ptr<LiveOpsSubControllerCommonProgress> CommonProgress;
    std::shared_ptr<LiveOpsSubControllerSounds> Sounds;
    std::shared_ptr<LiveOpsSubControllerBackendApi> BackendApi;
    std::shared_ptr<LiveOpsSubControllerConfig> ConfigController;
    std::shared_ptr<LiveOpsSubControllerEventsPrepare> EventsPrepare;
    std::shared_ptr<LiveOpsSubControllerNotifier> Notifier;
    std::shared_ptr<BannerAnalyticsController> BannersAnalytics;

    Quillfern::Core::Event<> EventChanged;
    Quillfern::Core::Event<LiveOpsEvent&, LiveOpsEventState> EventStateChanged;
    Quillfern::Core::Event<LiveOpsEvent&> EventInitializationStateChanged;
    Quillfern::Core::Event<int, const std::vector<LiveOpsRewardItem_v3>&> ApplyReward;
    Quillfern::Core::Event<int, LiveOpsEventState> EventFinished;
    Quillfern::Core::Event<const LiveOpsStageBasedProgress&, const LiveOpsSequence&> SequenceUpdated;

    // ---- screens, deep links and queries ----
    // Opens the current event's screen; the event screens install the
    // opener. False without an initialized current event whose four
    // packages are valid, or without an opener.
    std::function<bool(LiveOpsScreenPlacement)> EventScreenOpener;
    bool OpenLiveOpsEventScreen(LiveOpsScreenPlacement placement);
    bool OpenLiveOpsScreenFromGame() { return OpenLiveOpsEventScreen(LiveOpsScreenPlacement::GameScreen); }
    bool OpenLiveOpsScreenFromWinScreen() { return OpenLiveOpsEventScreen(LiveOpsScreenPlacement::WinScreen); }
    bool OpenLiveOpsFromBanner() { return OpenLiveOpsEventScreen(LiveOpsScreenPlacement::Banner); }
    bool OpenLiveOpsScreenFromLoseScreen() { return OpenLiveOpsEventScreen(LiveOpsScreenPlacement::LoseScreen); }
    void OpenStartScreen();
    void HideAllLiveOpsUi();
    // Reports the link and the result to analytics.
    bool OpenLiveOpsScreenFromDeeplink(const std::string& deeplink);
    bool OpenLiveOpsScreenFromDeeplink(LiveOpsDeeplinkType type);
    bool OpenLiveOpsScreenFromDeeplink(int eventId);
    bool OpenLiveOpsScreenFromDeeplink();

    static bool TryGetEventGradientColor(Quillfern::Themes::Color& top, Quillfern::Themes::Color& bottom);
    static bool TryGetWinScreenShadowColor(Quillfern::Themes::Color& color);
    [[nodiscard]] std::vector<LiveOpsRewardItem_v3> GetRewardsToShow(
        const std::vector<LiveOpsRewardItem_v3>& allRewards) const;
    bool SetCustomValue(int eventId, const std::string& key, const std::optional<std::string>& value);
    bool GetCustomValue(int eventId, const std::string& key, std::optional<std::string>& value);

    // None (or -1) without a current event or its level list.
    [[nodiscard]] LiveOpsLevel* GetLevel(const std::string& levelId) const;
    [[nodiscard]] LiveOpsLevel* GetLevel(int levelNum) const;
    [[nodiscard]] int GetLevelNumber(const std::string& levelId) const;
    [[nodiscard]] int GetLevelsCount(LiveOpsLevelState state) const;
    [[nodiscard]] int GetTotalLevelsCount() const;
    [[nodiscard]] int GetCountOfLevelsToPlay() const;
    [[nodiscard]] std::vector<LiveOpsLevel>* GetAllLevels() const;
    [[nodiscard]] std::optional<std::vector<LiveOpsLevel*>> GetLevels(LiveOpsLevelState state) const;
    [[nodiscard]] std::optional<std::vector<LiveOpsLevel*>> GetStageLevels(const std::string& levelId) const;

    [[nodiscard]] std::optional<std::string> GetLevelString(const std::string& levelId) const;
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> GetLevelBytes(const std::string& levelId) const;
    [[nodiscard]] std::unique_ptr<Quillfern::QFR::QFRPackageParser> GetCurrentLevelPackParser() const;
    // ResourcePack, LevelsPack or Localization; any other type throws
    // ArgumentOutOfRangeException "resourceType".
    [[nodiscard]] std::optional<std::string> GetPackFileByEventId(int eventId, LiveOpsResourceType type) const;
    [[nodiscard]] std::string GetPackByPackId(int packId, LiveOpsResourceType type) const;
    // Images of a package, cached by the resource manager until the event
    // changes; none without bytes (from the levels pack: without an event).
    [[nodiscard]] std::shared_ptr<Engine::Sprite> GetSprite(const std::string& spritePath, int packId,
                                                            LiveOpsResourceType resourceType,
                                                            ResourceManager::QfrTextureType inPackType) const;
    [[nodiscard]] std::shared_ptr<Engine::Sprite> GetSpriteFromLevelsPack(const std::string& spritePath) const;
    // The record T read from the current event's levels pack; T's default
    // without an event.
    template <typename T>
    [[nodiscard]] T GetFromLevelsPack() const {
        if (!_currentEvent || !_currentEvent->Config().level_pack) return T{};
        return _resourceManager->LoadFromLevelPack<T>(_currentEvent->Config().level_pack->id);
    }
    // The image of the current event's first quality award of that quality.
    // An award that names an image asset of the resource pack instead of
    // carrying one is decoded from the pack's "Bytes" asset of that name.
    // None without an event, bundle data, a match or a decodable image.
    [[nodiscard]] std::shared_ptr<Engine::Sprite> GetCustomAward(int quality) const;
    // The image of the current event's resource pack held as the "Bytes" asset `name`; none without an
    // event, a resource pack, that asset or a decodable image.
    [[nodiscard]] std::shared_ptr<Engine::Sprite> GetResourcePackPicture(const std::string& name) const;

    // Throw LiveOpsException "Module is not initialized completely" before
    // the common progress exists (GetStartEventState: before Complete).
    [[nodiscard]] std::vector<int> GetFinishedEvents() const;
    [[nodiscard]] std::vector<LiveOpsFinishedEvent> GetFinishedEvents(LiveOpsEventState state) const;
    [[nodiscard]] LiveOpsEventState GetStartEventState() const;

    // ---- progress sync and migration ----
    // Copies the common progress and the current event's progress (with its
    // level progress) into the sync stores.
    void GetSyncData(Quillfern::DataManagement::IDataProvider& syncDataProvider,
                     ILiveOpsProgressCollection& syncProgressCollection);
    // Merges the sync stores into the local progress.
    void MergeSyncData(Quillfern::DataManagement::IDataProvider& syncDataProvider,
                       ILiveOpsProgressCollection& syncProgressCollection);
    // The T record of `sId` from the sync collection merged into (or stored
    // as) the main one; false when the sync collection has none.
    template <typename T>
    static bool SyncStageBasedProgress(ILiveOpsProgressCollection& syncCollection,
                                       ILiveOpsProgressCollection& mainCollection, int sId, bool syncLevelsInProgress) {
        const auto synced = syncCollection.GetProgress<T>(sId);
        if (!synced) return false;
        if (!syncLevelsInProgress) synced->ResetProgressForIncompleteLevels();
        if (const auto main = mainCollection.GetProgress<T>(sId)) {
            if (main->Merge(synced.get())) mainCollection.SetProgress(sId, *main);
        } else {
            mainCollection.SetProgress(sId, *synced);
        }
        return true;
    }
    // Stores an older host's progress once, before the module's first start.
    static void MigrateToQuillLiveOps(Quillfern::DataManagement::IDataProvider& dataProvider,
                                      ILiveOpsProgressCollection& progressCollection,
                                      const LiveOpsCommonProgress& previousProgress,
                                      const LiveOpsEventProgress* currentEventProgress,
                                      const LiveOpsPostcardLevelsProgress* currentPostcardProgress,
                                      const MapProgress* currentMapProgress);

    // ---- for the module's parts ----
    void UpdateState(bool allowFinish);
    void SetEventFinished(int eventId);
    void SetEventFinished(int eventId, const LiveOpsEventProgress& progress, bool isStartEvent) override;
    void SetStartEventState(LiveOpsEventState state);
    [[nodiscard]] std::shared_ptr<LiveOpsEventProgress> GetProgress(int eventId) override;
    void SetEventProgress(int eventId, const LiveOpsEventProgress& progress) override;
    [[nodiscard]] std::shared_ptr<LiveOpsEvent> GetCurrentEvent() const override { return _currentEvent; }
    // Finalizes the old event (timers, texts, theme settings, the module's windows and the
    // window templates its bundle installed, cached package assets) and starts the new one with
    // its finish and UI-finish timers.
    void SetNewCurrentEvent(const std::shared_ptr<LiveOpsEvent>& newEvent) override;
    [[nodiscard]] int GetCurrentEventIdForBackend();
    [[nodiscard]] int GetContentSegment() const;
    bool ValidateLevelPack(std::optional<std::string>& error) const;
    void OnBannerClicked();

    // ---- the host's level events (also subscribed at initialization) ----
    void OnLiveOpsLevelStarted(const std::string& levelId, int stage);
    void OnLiveOpsLevelProgressChanged(const std::string& levelId, float progress);
    void OnLevelFinish(const std::string& levelId, float progress, int time1S,
                       const std::map<std::string, std::string>& usedBoosters, int stage);
    void OnLevelFailed(const std::string& levelId, float progress, int time1S, int stage);
    void AppStateSenderOnSessionChanged();
    void OnHideLiveOpsUi();

    // ---- the resource manager's reports ----
    void OnDownloadEventDepsSuccess(const EventJob& job);
    void OnPackageDownloaded(const EventJob& job, LiveOpsResourceType resourceType);
    void OnDownloadEventDepsFailed(const EventJob& job,
                                   const std::shared_ptr<Quillfern::Core::IFallbackData>& fallback);

private:
    void OnConfigLoaded(const LiveOpsConfig& config, bool fromCache, bool isChanged);
    void UpgradeModule(const std::string& previousVersion);
    void OnEventStateChanged(LiveOpsEvent& event, LiveOpsEventState state);
    void OnEventProgressChanged(LiveOpsEvent& event, const LiveOpsEventProgress& progress);
    void OnApplyEventRewards(int eventId, const std::vector<LiveOpsRewardItem_v3>& rewards);
    void OnCanShowBanner(LiveOpsEvent& event);
    void OnCanShowFullUi(LiveOpsEvent& event);
    void OnConditionsReached(LiveOpsEvent& event);
    void OnSequenceUpdated(const LiveOpsStageBasedProgress& progress, const LiveOpsSequence& sequence);
    static void InitializeEventLocalizationData(LiveOpsEvent& event);
    void InitializeEventBannerData(LiveOpsEvent& event);
    void InitializeEventResourcesData(LiveOpsEvent& event);
    // The event's window templates into the module's windows manager, with
    // the back-key listener and scaler the windows need.
    void InstallEventWindows(Quillfern::UI::WindowsManager& windows, const LiveOpsEvent& event);
    // Drops every window made for the event and the templates it installed.
    void UnloadEventWindows();
    void DropEventWindowTemplates();
    void OnUiFinish();
    void StopTimers();
    void RecordOnBoardingStep(const std::string& step);
    [[nodiscard]] std::pair<int, int> LevelLocation(const std::string& levelId) const;
    [[nodiscard]] const LiveOpsLevel* FindLevel(const std::string& levelId) const;
    void BuildEventData();

    std::shared_ptr<LiveOpsSettings> _settings;
    std::shared_ptr<LiveOpsEvent> _currentEvent;
    std::shared_ptr<LiveOpsInitializationData> _initializationData;
    std::optional<LiveOpsDeeplink> _deeplink;
    std::shared_ptr<LiveOpsEventInitializationData> _eventInitializationData;
    ProcessState _initialization = ProcessState::None;
    bool _oldAssetsRemoved = false;
    std::shared_ptr<LiveOpsResourceManager> _resourceManager;
    std::shared_ptr<LiveOpsThemeProvider> _themeProvider;
    // Handed to the windows on the host's live-ops windows manager.
    std::shared_ptr<const LiveOpsServices> _services;
    std::shared_ptr<Quillfern::UI::UiSceneSettingsBase> _installedWindows;
    // The current event's window templates made from its bundle, and that bundle.
    std::shared_ptr<Engine::GameObject> _installedWindowsHolder;
    std::weak_ptr<LiveOpsBundleData> _installedFrom;
    std::shared_ptr<TimerBehaviour> _timerBehaviour;
    TimerBehaviour::TimerPtr _timer;
    TimerBehaviour::TimerPtr _timerUiFinish;
    std::vector<Quillfern::Core::Subscription> _subscriptions;
};

}  // namespace LiveOps
