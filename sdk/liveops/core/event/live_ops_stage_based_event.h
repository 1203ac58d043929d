#pragma once
// Stage-based events (map and postcard): the level progress built from the
// level sequence of the event's levels package, level results, stage ends,
// rewards by the number of completed levels and the merge with a synced
// copy. LiveOpsStageBasedEventOf<T> stores the level progress in the host's
// collection as a T record under the event id.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/liveops/core/event/i_live_ops_implementation.h"
#include "sdk/liveops/core/event/live_ops_event_initialization_data.h"

namespace LiveOps {

class LiveOpsEvent;

class LiveOpsStageBasedEvent : public ILiveOpsImplementation {
public:
    static constexpr float Epsilon = 0.000001f;
    static constexpr const char* SequenceName = "LiveOpsSequence";

    LiveOpsStageBasedEvent(std::shared_ptr<const LiveOpsEventInitializationData> data, LiveOpsEvent& parent)
        : InitializationData(std::move(data)), Parent(parent) {}

    [[nodiscard]] int CompletePercent() const override;
    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const LiveOpsSequence& sequence) override;
    RewardList GetAvailableRewards() override;
    RewardList GetAvailableRewards(int completeLevels) override;
    [[nodiscard]] bool IsLastChance() const override;
    [[nodiscard]] bool CheckWinCondition() const override;
    bool SetLevelProgress(const std::string& levelId, float progress) override;
    bool OnMerge(ILiveOpsProgressCollection& syncCollection, bool syncLevelsInProgress) override;
    LevelPackCheck TryValidateLevelPack(int segment) override;

    // The sequence of the segment ("LiveOpsSequence_<n>"), falling back to
    // "LiveOpsSequence" (newSegment 0); none with the error otherwise.
    std::optional<LiveOpsSequence> GetSequenceData(int levelPackId, int segment, int& newSegment,
                                                   std::string& error) const;
    [[nodiscard]] static bool ValidateSequenceData(const std::optional<LiveOpsSequence>& sequence);

    [[nodiscard]] LiveOpsStageBasedProgress* LevelsProgress() const { return _levelsProgress.get(); }
    // The stage's levels; none when the stage is not below StagesCount.
    [[nodiscard]] std::optional<std::vector<LiveOpsLevel*>> GetLevels(int stage) const;
    // Levels in stages 0 to includeStages, both included.
    [[nodiscard]] int GetLevelsSum(int includeStages) const;
    [[nodiscard]] int StagesCount() const { return static_cast<int>(_stages.size()); }
    // -1 without a level progress.
    [[nodiscard]] int IncompleteLevels() const;

    // A level whose progress or state changed.
    Quillfern::Core::Event<const LiveOpsLevel&> ProgressChanged;

protected:
    virtual std::shared_ptr<LiveOpsStageBasedProgress> GetSavedProgress() = 0;
    virtual std::shared_ptr<LiveOpsStageBasedProgress> GetSyncedProgress(ILiveOpsProgressCollection& sync) = 0;
    virtual void SaveEventProgress() = 0;
    [[nodiscard]] virtual std::shared_ptr<LiveOpsStageBasedProgress> MakeRecord() const = 0;
    virtual std::shared_ptr<LiveOpsStageBasedProgress> CreateNewStateBasedProgress(const LiveOpsSequence& sequence,
                                                                                   const std::string& version);
    void UpdateProgress(LiveOpsStageBasedProgress& progress, const LiveOpsSequence& sequence,
                        const std::string& version);
    // The stage of `level` has no incomplete level any more: stage analytics
    // ("liveops_stage_finish") and the next stage.
    void FinishStage(const LiveOpsLevel& level);
    // Rewards for the levels completed so far; true when some were applied. "award" rewards
    // are medals of the config's custom awards, other types go by name or number.
    bool ApplyRewards();
    [[nodiscard]] int LevelPackId() const;
    [[nodiscard]] int ParentId() const;

    std::shared_ptr<const LiveOpsEventInitializationData> InitializationData;
    LiveOpsEvent& Parent;
    std::shared_ptr<LiveOpsStageBasedProgress> _levelsProgress;

private:
    void BuildStages();

    std::vector<std::vector<LiveOpsLevel*>> _stages;
    bool _isInitialized = false;
};

template <typename T>
class LiveOpsStageBasedEventOf : public LiveOpsStageBasedEvent {
public:
    using LiveOpsStageBasedEvent::LiveOpsStageBasedEvent;
    [[nodiscard]] std::string_view ProgressType() const override { return T::ProgressKind; }

protected:
    std::shared_ptr<LiveOpsStageBasedProgress> GetSavedProgress() override {
        return InitializationData->ProgressCollection->GetProgress<T>(EventId());
    }
    std::shared_ptr<LiveOpsStageBasedProgress> GetSyncedProgress(ILiveOpsProgressCollection& sync) override {
        return sync.GetProgress<T>(EventId());
    }
    void SaveEventProgress() override {
        if (_levelsProgress) {
            InitializationData->ProgressCollection->SetProgress<T>(EventId(), static_cast<const T&>(*_levelsProgress));
        }
    }
    [[nodiscard]] std::shared_ptr<LiveOpsStageBasedProgress> MakeRecord() const override {
        return std::make_shared<T>();
    }

private:
    [[nodiscard]] int EventId() const { return ParentId(); }
};

// Map events: new levels start Locked except the first; completing a level
// unlocks the next one.
class MapGameEvent final : public LiveOpsStageBasedEventOf<MapProgress> {
public:
    using LiveOpsStageBasedEventOf::LiveOpsStageBasedEventOf;
    bool SetLevelProgress(const std::string& levelId, float progress) override;

protected:
    std::shared_ptr<LiveOpsStageBasedProgress> CreateNewStateBasedProgress(const LiveOpsSequence& sequence,
                                                                           const std::string& version) override;
};

class PostcardsGameEvent final : public LiveOpsStageBasedEventOf<LiveOpsPostcardLevelsProgress> {
public:
    using LiveOpsStageBasedEventOf::LiveOpsStageBasedEventOf;
};

class LiveOpsImplementationFactory {
public:
    // Throws Quillfern::Core::ArgumentOutOfRangeException "type" for a type
    // other than map (0) and postcard (1).
    static std::unique_ptr<ILiveOpsImplementation> GetImplementation(
        int type, std::shared_ptr<const LiveOpsEventInitializationData> data, LiveOpsEvent& parent);
    [[nodiscard]] static bool ValidateConfig(int eventType) { return eventType == 0 || eventType == 1; }
};

}  // namespace LiveOps
