#pragma once
// LiveOpsEvent: one live-ops event as the module runs it: its config entry,
// its stored progress, the implementation of its type and its four parts.
// It starts when it is current, its start conditions are reached and its
// banner packages are valid; it is won when every level is complete, and
// lost or missed when its time is over (with or without progress). Levels
// completed grant the sequence's rewards. Every change of the progress is
// written to the host's collection and reported to the controller.
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/liveops/core/config_data/live_ops_config.h"
#include "sdk/liveops/core/event/i_live_ops_implementation.h"
#include "sdk/liveops/core/event/live_ops_event_initialization_data.h"
#include "sdk/liveops/core/event_parts/live_ops_event_awards_manager.h"
#include "sdk/liveops/core/event_parts/live_ops_event_packages_validation_manager.h"
#include "sdk/liveops/core/event_parts/live_ops_event_resources_manager.h"
#include "sdk/liveops/core/event_parts/live_ops_event_start_conditions_manager.h"

namespace LiveOps {

class LiveOpsEvent {
public:
    // An ended event stays visible this long after its finish time.
    static constexpr int UiTimeSeconds = 172800;

    LiveOpsEvent(LiveOpsEventConfig config, LiveOpsEventProgress progress,
                 std::vector<std::shared_ptr<ILiveOpsConditionChecker>> checkers,
                 std::shared_ptr<const LiveOpsEventInitializationData> initializationData);
    LiveOpsEvent(const LiveOpsEvent&) = delete;
    LiveOpsEvent& operator=(const LiveOpsEvent&) = delete;

    // ---- identity ----
    [[nodiscard]] const LiveOpsEventConfig& Config() const { return _config; }
    // Takes the newer entry's stamp and changed packages (the event's id stays).
    void UpdateConfig(const LiveOpsEventConfig& newer) { _config.Update(&newer); }
    [[nodiscard]] int Id() const { return _config.id; }
    [[nodiscard]] const std::string& AnalyticsId() const { return _analyticsId; }
    [[nodiscard]] bool IsStartEvent() const { return _config.start_event; }
    [[nodiscard]] int EventType() const { return _config.seasonal_type; }
    [[nodiscard]] bool IsUniversal() const { return _config.is_universal; }
    [[nodiscard]] bool IsLevelPreview() const { return _config.is_preview; }
    [[nodiscard]] const LiveOpsEventProgress& Progress() const { return _progress; }
    [[nodiscard]] LiveOpsEventProgress& MutableProgress() { return _progress; }
    [[nodiscard]] Engine::DateTime StartDate() const;
    [[nodiscard]] Engine::DateTime FinishDate() const;
    [[nodiscard]] int SegmentId() const { return _progress.Segment; }
    [[nodiscard]] int CompletePercent() const { return _implementation->CompletePercent(); }
    [[nodiscard]] bool IsInternalBanner() const { return _isInternalBanner; }
    [[nodiscard]] bool CanShowBanner() const { return _canShowBanner; }
    [[nodiscard]] bool CanShowFullUi() const { return _canShowFullUi; }
    [[nodiscard]] LiveOpsEventState State() const { return _progress.State; }
    [[nodiscard]] ILiveOpsImplementation& Implementation() const { return *_implementation; }
    [[nodiscard]] bool IsEventInitialized() const { return _isEventInitialized; }

    // ---- life cycle ----
    // Once, when the event becomes current: package checks are allowed from then on.
    void InitializeEvent();
    // Starts the start conditions; an event that is not Idle counts them reached.
    void StartChecking();
    void StopChecking();
    // Initialized, conditions reached and banner packages valid: Started, the banner announced
    // once and, with all four packages valid, the full UI announced once; otherwise sends
    // "state_wait" with the readiness flags.
    void TryStartAndShowEvent();
    void StartEvent();
    // Acts only in state Started; true when the state changed. Won when every level is
    // complete; after the finish date Lost with some progress, else Missed, unless the last
    // chance is still open (no "LastLevel" and the UI time not over).
    bool UpdateState(bool allowFinish);
    // Finish time plus the UI time is before now.
    [[nodiscard]] bool IsUiTimeFinished() const;

    // ---- validation callbacks ----
    LevelsCheckResult ValidateSequence();
    void OnValidatedBanner(std::shared_ptr<LiveOpsBannerData> bannerData,
                           std::shared_ptr<LiveOpsBannerTemplate> bannerVc, TextFiles bannerLocalization);
    void OnValidatedResources(std::shared_ptr<LiveOpsBundleData> bundleData,
                              std::shared_ptr<LiveOpsBannerData> bannerData,
                              std::shared_ptr<LiveOpsBannerTemplate> bannerVc);
    void OnValidatedLocalization(TextFiles localizationFiles);
    void OnValidatedLevels(const LiveOpsSequence& sequence);
    void OnStartConditionsReached();

    // ---- levels ----
    void SetLevelProgress(const std::string& levelId, float progress);
    void SetLevelComplete(const std::string& levelId);
    [[nodiscard]] std::vector<LiveOpsLevel>* GetAllLevels() const;
    [[nodiscard]] LiveOpsLevel* GetLevel(const std::string& levelId) const;
    [[nodiscard]] std::optional<std::vector<LiveOpsLevel*>> GetStageLevels(const std::string& levelId) const;

    // ---- rewards ----
    bool ApplyReward();
    RewardList GetAvailableRewards() { return _implementation->GetAvailableRewards(); }
    RewardList GetAvailableRewards(int completeLevels) { return _implementation->GetAvailableRewards(completeLevels); }
    bool VisitReward();

    // ---- custom values ----
    [[nodiscard]] bool IsCustomValue(const std::string& key) const { return _progress.IsCustomValue(key); }
    // True when the value changed (it is then stored and announced).
    bool SetCustomValue(const std::string& key, const std::optional<std::string>& value);
    bool GetCustomValue(const std::string& key, std::optional<std::string>& value) const {
        return _progress.GetCustomValue(key, value);
    }

    // ---- segment and sync ----
    void SetSegment(int segment);
    // Chosen once from the host's content segment while the player has neither completed a
    // level nor seen the screen; a fallback to segment 0 sends "liveops_segment_changed".
    void TrySelectSegment();
    [[nodiscard]] bool IsNeedToMerge(const LiveOpsEventProgress* syncProgress) const {
        return _progress.IsNeedToMerge(syncProgress);
    }
    bool Merge(ILiveOpsProgressCollection& syncCollection, const LiveOpsEventProgress* syncProgress,
               bool syncLevelsInProgress);

    // ---- other ----
    [[nodiscard]] bool CheckWinCondition() const;
    [[nodiscard]] bool IsLastChance() const;
    // The host's check of the levels package, asked once per pack id and stamp and remembered
    // in the progress's non-syncable custom values.
    std::pair<bool, std::string> IsClientValidate();

    // The validated package contents.
    std::shared_ptr<LiveOpsBundleData> BundleData;
    std::shared_ptr<LiveOpsBannerData> BannerData;
    std::shared_ptr<LiveOpsBannerTemplate> BannerVc;
    TextFiles LocalizationFiles;
    TextFiles LocalizationFilesBanner;
    std::unique_ptr<LiveOpsEventStartConditionsManager> StartConditions;
    std::unique_ptr<LiveOpsEventResourcesManager> Resources;
    std::unique_ptr<LiveOpsEventAwardsManager> Awards;
    std::unique_ptr<LiveOpsEventPackagesValidationManager> PackagesValidation;

    // Writes the progress to the host's collection and reports it.
    void SaveAndAnnounceProgress();

private:
    void SetState(LiveOpsEventState state);
    void SaveProgress();
    void ConditionsReachedAtOnce();

    LiveOpsEventConfig _config;
    LiveopsEventConditionsMeta _conditions;
    std::string _analyticsId;
    std::shared_ptr<const LiveOpsEventInitializationData> _initializationData;
    std::unique_ptr<ILiveOpsImplementation> _implementation;
    bool _isInternalBanner;
    LiveOpsEventProgress _progress;
    bool _canShowBanner = false;
    bool _canShowFullUi = false;
    bool _isEventInitialized = false;
};

}  // namespace LiveOps
