/*
 * Runs the level side of an event whose levels are grouped into stages. TryValidateLevelPack reads
 * and checks a sequence from the levels pack; Initialize turns such a sequence into level
 * progress, or brings saved progress up to date with it. SetLevelProgress then changes single
 * levels, closes stages and asks the parent event to hand out rewards, while OnMerge takes over
 * progress from a synced copy. The levels live in _levelsProgress, and _stages only points into
 * them; the current stage is kept in the parent's progress. Map events differ from the base by
 * opening levels one after another.
 */
#include "sdk/liveops/core/event/live_ops_stage_based_event.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "sdk/core/exceptions.h"
#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/core/event/live_ops_event.h"
#include "sdk/liveops/core/event/live_ops_reward_types.h"
#include "sdk/liveops/core/settings/live_ops_log.h"

namespace LiveOps {

std::optional<LiveOpsRewardType> ParseRewardType(std::string_view text) {
    const auto parsed = Quillfern::Extensions::SystemStringExt::Parse<LiveOpsRewardType>(text, true);
    if (!parsed) return std::nullopt;
    const auto members = Quillfern::Extensions::SystemEnumExt::GetEnumValues<LiveOpsRewardType>();
    // A number can parse without belonging to any member, so the result is accepted only if it is
    // one of the listed values.
    if (std::find(members.begin(), members.end(), *parsed) == members.end()) return std::nullopt;
    return parsed;
}

int LiveOpsStageBasedEvent::ParentId() const {
    return Parent.Id();
}

int LiveOpsStageBasedEvent::LevelPackId() const {
    // Id 0 stands for an event without a levels pack.
    return Parent.Config().level_pack ? Parent.Config().level_pack->id : 0;
}

// Gives 0 until Initialize has run, and for an empty list, which would otherwise divide by zero.
// The cast cuts the fraction: 199 of 200 levels is 99.5 and shows as 99, so 100 is not shown
// early.
int LiveOpsStageBasedEvent::CompletePercent() const {
    if (!_isInitialized || !_levelsProgress || !_levelsProgress->Levels || _levelsProgress->Levels->empty()) return 0;
    const auto levels = static_cast<double>(_levelsProgress->Levels->size());
    const auto incomplete = static_cast<double>(_levelsProgress->GetIncompleteCount());
    return static_cast<int>((levels - incomplete) * 100.0 / levels);
}

// Saved progress wins over the sequence: while the pack version is unchanged, the stored levels
// are used as they are and the sequence is not read. Only a first run or a different version
// writes the record.
void LiveOpsStageBasedEvent::Initialize(const LiveOpsSequence& sequence) {
    auto saved = GetSavedProgress();
    const std::string version =
        InitializationData->ResourceManager->GetResourceVersion({LiveOpsResourceType::LevelsPack, LevelPackId()})
            .value_or("");
    if (!saved) {
        _levelsProgress = CreateNewStateBasedProgress(sequence, version);
        SaveEventProgress();
    } else {
        _levelsProgress = std::move(saved);
        if (_levelsProgress->Version != version) {
            UpdateProgress(*_levelsProgress, sequence, version);
            SaveEventProgress();
        }
    }
    // Comes last because the stages hold pointers into the level list, which the steps above may
    // have replaced.
    BuildStages();
    _isInitialized = true;
}

// All levels start unlocked, and LevelNum counts from 1 in the order of the sequence. Levels is
// set even if the sequence has none, and MapGameEvent relies on that when it dereferences the
// list.
std::shared_ptr<LiveOpsStageBasedProgress> LiveOpsStageBasedEvent::CreateNewStateBasedProgress(
    const LiveOpsSequence& sequence, const std::string& version) {
    auto record = MakeRecord();
    std::vector<LiveOpsLevel> levels;
    if (sequence.Levels) {
        for (std::size_t i = 0; i < sequence.Levels->size(); ++i) {
            LiveOpsLevel level((*sequence.Levels)[i]);
            level.LevelNum = static_cast<int>(i) + 1;
            level.State = LiveOpsLevelState::Unlocked;
            levels.push_back(std::move(level));
        }
    }
    record->Levels = std::move(levels);
    record->Rewards = sequence.Rewards;
    record->Version = version;
    return record;
}

// Rebuilds the list in the order of the new sequence and carries state, progress and data over by
// level id. Levels that the new sequence lacks are dropped. With old A complete and B at 0.5, a
// new list B, N, A gives B played as number 1, N unlocked as 2 and A complete as 3.
void LiveOpsStageBasedEvent::UpdateProgress(LiveOpsStageBasedProgress& progress, const LiveOpsSequence& sequence,
                                            const std::string& version) {
    // Must run before the changes below, since the listener is given the old levels to compare
    // with the new sequence.
    if (InitializationData->SequenceUpdated) InitializationData->SequenceUpdated(progress, sequence);
    std::vector<LiveOpsLevel> levels;
    if (sequence.Levels) {
        for (std::size_t i = 0; i < sequence.Levels->size(); ++i) {
            LiveOpsLevel level((*sequence.Levels)[i]);
            level.LevelNum = static_cast<int>(i) + 1;
            // Points into the old list, which is why the new one is built apart and moved in only
            // after the loop.
            if (const auto* old = progress.GetLevel(level.LevelId)) {
                level.State = old->State;
                level.Progress = old->Progress;
                level.ProgressData = old->ProgressData;
            } else {
                level.State = LiveOpsLevelState::Unlocked;
            }
            levels.push_back(std::move(level));
        }
    }
    progress.Rewards = sequence.Rewards;
    progress.Levels = std::move(levels);
    progress.Version = version;
}

void LiveOpsStageBasedEvent::BuildStages() {
    _stages.clear();
    const int count = _levelsProgress ? _levelsProgress->GetStagesCount() : 0;
    for (int stage = 0; stage < count; ++stage) {
        auto levels = _levelsProgress->GetLevels(stage);
        // A stage number without levels still gets an empty entry, so that the index in _stages
        // equals the stage number.
        _stages.push_back(levels ? std::move(*levels) : std::vector<LiveOpsLevel*>{});
    }
}

std::optional<std::vector<LiveOpsLevel*>> LiveOpsStageBasedEvent::GetLevels(int stage) const {
    if (stage < 0 || stage >= StagesCount()) return std::nullopt;
    return _stages[static_cast<std::size_t>(stage)];
}

// Counts the levels of stages 0 up to and including includeStages. Numbers past the last stage add
// nothing, and a negative one gives 0.
int LiveOpsStageBasedEvent::GetLevelsSum(int includeStages) const {
    int sum = 0;
    for (int stage = 0; stage <= includeStages && stage < StagesCount(); ++stage) {
        sum += static_cast<int>(_stages[static_cast<std::size_t>(stage)].size());
    }
    return sum;
}

// Returns -1 when no progress is loaded, to tell that apart from 0, where every level is done.
int LiveOpsStageBasedEvent::IncompleteLevels() const {
    return _levelsProgress ? _levelsProgress->GetIncompleteCount() : -1;
}

bool LiveOpsStageBasedEvent::IsLastChance() const {
    return !Parent.IsCustomValue(LiveOpsEventProgress::LastLevel);
}

// Needs _isInitialized too, because OnMerge can load levels before Initialize has run, and those
// alone must not win the event.
bool LiveOpsStageBasedEvent::CheckWinCondition() const {
    return _isInitialized && _levelsProgress && _levelsProgress->GetIncompleteCount() == 0;
}

RewardList LiveOpsStageBasedEvent::GetAvailableRewards() {
    int complete = 0;
    if (_levelsProgress && _levelsProgress->Levels) {
        complete =
            static_cast<int>(std::count_if(_levelsProgress->Levels->begin(), _levelsProgress->Levels->end(),
                                           [](const auto& l) { return l.State == LiveOpsLevelState::Complete; }));
    }
    return GetAvailableRewards(complete);
}

// Picks the rewards whose level equals the count exactly: with two levels done, only those set for
// 2. No match gives no list, while a match whose rewards are all left out gives an empty one.
RewardList LiveOpsStageBasedEvent::GetAvailableRewards(int completeLevels) {
    if (!_levelsProgress || !_levelsProgress->Rewards) return std::nullopt;
    const auto& rewards = *_levelsProgress->Rewards;
    if (std::none_of(rewards.begin(), rewards.end(), [&](const auto& r) { return r.level == completeLevels; })) {
        return std::nullopt;
    }
    std::vector<LiveOpsRewardItem_v3> items;
    for (const auto& reward : rewards) {
        if (reward.level != completeLevels) continue;
        if (reward.type == "award") {
            // An "award" goes through the award module, which finds the event's medal for it. If
            // there is none, the reward is skipped without a log entry.
            if (auto medal = Parent.Awards->GetAwardAsReward(reward)) items.push_back(*medal);
        } else if (const auto type = ParseRewardType(reward.type)) {
            items.push_back({0, *type, reward.value});
        } else {
            // An unknown type is logged and left out, and the other rewards for the same count are
            // still returned.
            LiveOpsLog::LogError(
                fmt::format("{0} Wrong reward type. Event: {1} reward: {2} ", "[liveops]", ParentId(), reward.type));
        }
    }
    return items;
}

bool LiveOpsStageBasedEvent::ApplyRewards() {
    return Parent.ApplyReward();
}

void LiveOpsStageBasedEvent::FinishStage(const LiveOpsLevel& level) {
    auto& progress = Parent.MutableProgress();
    // Sent before the change, because the report carries the stage the event was in until now. The
    // new stage comes from the finished level, not from the old stage: a level of stage 1 leads to
    // 2 even while stage 0 is open.
    LiveOpsAnalytics::LiveOpsStageFinish(Parent.AnalyticsId(), ParentId(), progress.EventStage, progress.Segment);
    progress.EventStage = level.Stage + 1;
}

namespace {

void MarkDoneLevels(LiveOpsEvent& parent) {
    if (!parent.IsCustomValue(LiveOpsEventProgress::HasDoneLevels)) {
        parent.MutableProgress().SetCustomValue(LiveOpsEventProgress::HasDoneLevels, std::nullopt);
    }
}

}  // namespace

// Returns true only if this call completed the level and the parent's ApplyReward returned false.
// Unknown ids and changes below Epsilon return false and save nothing.
bool LiveOpsStageBasedEvent::SetLevelProgress(const std::string& levelId, float progress) {
    auto* level = _levelsProgress ? _levelsProgress->GetLevel(levelId) : nullptr;
    if (level == nullptr) {
        LiveOpsLog::LogWarning("[liveops] No level progress for levelId: " + levelId);
        return false;
    }
    progress = std::clamp(progress, 0.0f, 1.0f);
    // Also stops a repeated completion: a finished level set to 1 again differs by 0, so its stage
    // and rewards are not processed twice.
    if (std::fabs(progress - level->Progress) < Epsilon) return false;
    level->Progress = progress;
    bool result = false;
    if (std::fabs(progress - 1.0f) < Epsilon) {
        MarkDoneLevels(Parent);
        // The state has to be set first, as both the stage check and the reward count below look
        // at completed levels.
        level->State = LiveOpsLevelState::Complete;
        if (_levelsProgress->GetIncompleteCount(level->Stage) == 0) FinishStage(*level);
        result = !ApplyRewards();
    } else {
        level->State = LiveOpsLevelState::Played;
    }
    ProgressChanged(*level);
    SaveEventProgress();
    return result;
}

bool MapGameEvent::SetLevelProgress(const std::string& levelId, float progress) {
    auto* levels = _levelsProgress && _levelsProgress->Levels ? &*_levelsProgress->Levels : nullptr;
    // Searches with an iterator instead of GetLevel because the following level is needed too.
    // Without levels the iterator is a blank one, so the check below tests the pointer first.
    const auto found = levels ? std::find_if(levels->begin(), levels->end(),
                                             [&](const LiveOpsLevel& l) { return l.LevelId == levelId; })
                              : std::vector<LiveOpsLevel>::iterator{};
    if (levels == nullptr || found == levels->end()) {
        LiveOpsLog::LogWarning("[liveops] No level progress for levelId: " + levelId);
        return false;
    }
    LiveOpsLevel& level = *found;
    // Done before the early return, so a call with 1 for an already finished level still sets the
    // mark.
    if (progress >= 1.0f) MarkDoneLevels(Parent);
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (std::fabs(progress - level.Progress) < Epsilon) return false;
    level.Progress = progress;
    bool result = false;
    if (std::fabs(progress - 1.0f) < Epsilon) {
        level.State = LiveOpsLevelState::Complete;
        // The neighbour in list order, which may belong to the next stage: in a list A, B, C with
        // C alone in stage 1, completing B opens C.
        const auto next = found + 1;
        // Only a locked next level opens: one completed elsewhere stays as it is.
        if (next != levels->end() && next->State == LiveOpsLevelState::Locked) {
            next->State = LiveOpsLevelState::Unlocked;
            ProgressChanged(*next);
        }
        if (_levelsProgress->GetIncompleteCount(level.Stage) == 0) FinishStage(level);
        result = !ApplyRewards();
    } else {
        level.State = LiveOpsLevelState::Played;
    }
    SaveEventProgress();
    ProgressChanged(level);
    return result;
}

// Takes the record from the base, where all levels are open, then locks them and reopens the
// first. An empty list has no first level and is left alone.
std::shared_ptr<LiveOpsStageBasedProgress> MapGameEvent::CreateNewStateBasedProgress(const LiveOpsSequence& sequence,
                                                                                     const std::string& version) {
    auto record = LiveOpsStageBasedEvent::CreateNewStateBasedProgress(sequence, version);
    for (auto& level : *record->Levels) level.State = LiveOpsLevelState::Locked;
    if (!record->Levels->empty()) record->Levels->front().State = LiveOpsLevelState::Unlocked;
    return record;
}

// Returns true only if local levels existed and the synced copy changed them. Taking over the
// synced record as a whole, when nothing is stored here, saves it but returns false.
bool LiveOpsStageBasedEvent::OnMerge(ILiveOpsProgressCollection& syncCollection, bool syncLevelsInProgress) {
    auto synced = GetSyncedProgress(syncCollection);
    // Resets unfinished levels in the synced copy before the merge, so a half-done level elsewhere
    // does not raise the local one.
    if (synced && !syncLevelsInProgress) synced->ResetProgressForIncompleteLevels();
    if (!_levelsProgress) _levelsProgress = GetSavedProgress();
    if (!_levelsProgress) {
        if (synced) {
            _levelsProgress = std::move(synced);
            SaveEventProgress();
        }
        return false;
    }
    if (!synced || !_levelsProgress->Merge(synced.get())) return false;
    // If A is done here and B in the copy, the first incomplete level is C in stage 1, and an
    // event at stage 0 moves to 1. Once all levels are complete there is no such level and the
    // stage stays. Rewards are applied only when the stage moves.
    if (const auto* first = _levelsProgress->GetFirstIncompleteLevel();
        first != nullptr && first->Stage != Parent.Progress().EventStage) {
        Parent.MutableProgress().EventStage = first->Stage;
        ApplyRewards();
    }
    SaveEventProgress();
    return true;
}

// On success the last field is the segment actually used, which can be 0 although another was
// asked for. A sequence that parses but fails the check is reported under the sequence's name.
LevelPackCheck LiveOpsStageBasedEvent::TryValidateLevelPack(int segment) {
    int newSegment = segment;
    std::string error;
    auto sequence = GetSequenceData(LevelPackId(), segment, newSegment, error);
    if (!sequence) return {false, std::nullopt, error, 0};
    if (ValidateSequenceData(sequence)) return {true, std::move(sequence), "", newSegment};
    return {false, std::nullopt, SequenceName, 0};
}

std::optional<LiveOpsSequence> LiveOpsStageBasedEvent::GetSequenceData(int levelPackId, int segment, int& newSegment,
                                                                       std::string& error) const {
    newSegment = segment;
    const auto& resources = *InitializationData->ResourceManager;
    // Segment 1 reads the sequence name with "_1" added, while 0 and below read the common name.
    const std::string name = segment < 1 ? std::string(SequenceName) : fmt::format("{0}_{1}", SequenceName, segment);
    std::string text = resources.LoadQfrString(name, levelPackId, LiveOpsResourceType::LevelsPack);
    if (text.empty() && segment != 0) {
        text = resources.LoadQfrString(SequenceName, levelPackId, LiveOpsResourceType::LevelsPack);
        // Tells the caller that the common sequence was used in place of the segment's own.
        if (!text.empty()) newSegment = 0;
    }
    if (text.empty()) {
        // For segment 1 this reads "no_segment_1_and_0", naming both sequences that were tried.
        error = fmt::format("no_segment_{0}_and_{1}", segment, 0);
        return std::nullopt;
    }
    try {
        auto sequence = InitializationData->JsonProvider->FromJson<LiveOpsSequence>(text);
        error.clear();
        return sequence;
    } catch (const std::exception&) {
        // A text that can't be parsed becomes an error of the package instead of an exception in
        // the caller.
        error = "LiveOpsSequence_parsing";
        return std::nullopt;
    }
}

// Both lists must have entries, so a pack with levels but no rewards is refused as well.
bool LiveOpsStageBasedEvent::ValidateSequenceData(const std::optional<LiveOpsSequence>& sequence) {
    return sequence && sequence->Levels && sequence->Rewards && !sequence->Levels->empty() &&
           !sequence->Rewards->empty();
}

std::unique_ptr<ILiveOpsImplementation> LiveOpsImplementationFactory::GetImplementation(
    int type, std::shared_ptr<const LiveOpsEventInitializationData> data, LiveOpsEvent& parent) {
    switch (type) {
        case static_cast<int>(LiveOpsEventType::map):
            return std::make_unique<MapGameEvent>(std::move(data), parent);
        case static_cast<int>(LiveOpsEventType::postcard):
            return std::make_unique<PostcardsGameEvent>(std::move(data), parent);
        default:
            // The throw passes through the constructor of LiveOpsEvent, so callers must be ready
            // for it when the type is unknown.
            throw Quillfern::Core::ArgumentOutOfRangeException("type");
    }
}

}  // namespace LiveOps
