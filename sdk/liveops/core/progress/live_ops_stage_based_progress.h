#pragma once
// Level progress of an event with stages (map and postcard events), and the
// level sequence of an event's level package that it is built from.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/liveops/core/host/live_ops_enums.h"

namespace LiveOps {

// One level of a sequence: "S" stage, "D" difficulty, "Id" level id, "B"
// background.
struct LiveOpsSequenceLevel {
    int S = 0;
    int D = 0;
    std::string Id;
    int B = 0;
};

// A reward granted after a level: "type" ("award" for an award), "level"
// (the level after which it is granted), "value".
struct LiveOpsSequenceReward {
    std::string type;
    int level = 0;
    int value = 0;
};

// The level sequence, read as JSON from a text asset of a level package.
struct LiveOpsSequence {
    std::optional<std::vector<LiveOpsSequenceLevel>> Levels;
    std::optional<std::vector<LiveOpsSequenceReward>> Rewards;
};

struct LiveOpsLevel {
    int Stage = 0;
    int Difficulty = 0;
    int LevelNum = 0;
    LiveOpsLevelState State = LiveOpsLevelState::Unlocked;
    // 0 to 1; 1 when complete.
    float Progress = 0.0f;
    std::string LevelId;
    // The host's saved game of the level.
    std::string ProgressData;
    int BgId = 0;

    LiveOpsLevel() = default;
    // Unlocked, number 0, progress 0.
    explicit LiveOpsLevel(const LiveOpsSequenceLevel& level)
        : Stage(level.S), Difficulty(level.D), LevelId(level.Id), BgId(level.B) {}
};

class LiveOpsStageBasedProgress {
public:
    virtual ~LiveOpsStageBasedProgress() = default;

    std::string Version;
    // In play order; absent before the levels are built.
    std::optional<std::vector<LiveOpsLevel>> Levels;
    std::optional<std::vector<LiveOpsSequenceReward>> Rewards;

    // Takes, per local level, the other copy's higher state (progress 1 when
    // that is Complete) and higher progress; when something changed, the
    // first level not Complete is raised from Locked to Unlocked. Levels
    // only in the other copy are ignored. True when something changed.
    virtual bool Merge(const LiveOpsStageBasedProgress* other);
    // 0 without levels, 1 for an empty list, else the largest stage plus 1.
    [[nodiscard]] virtual int GetStagesCount() const;
    // Levels not Complete; -1 without levels.
    [[nodiscard]] virtual int GetIncompleteCount() const;
    [[nodiscard]] virtual int GetIncompleteCount(int stage) const;
    // The first level with that id, or null.
    [[nodiscard]] virtual LiveOpsLevel* GetLevel(const std::string& levelId);
    [[nodiscard]] virtual LiveOpsLevel* GetFirstIncompleteLevel();
    [[nodiscard]] virtual LiveOpsLevel* GetLastCompleteLevel();
    // The "level" of each "award" reward, in reward order.
    [[nodiscard]] virtual std::vector<int> GetLevelsWithAward() const;

    // The stage's levels in order; absent without levels.
    [[nodiscard]] std::optional<std::vector<LiveOpsLevel*>> GetLevels(int stage);
    // Progress 1 for Complete levels, 0 for all others.
    void ResetProgressForIncompleteLevels();
};

// The map event's level progress.
class MapProgress : public LiveOpsStageBasedProgress {
public:
    static constexpr std::string_view ProgressKind = "MapProgress";
};

// The postcard event's level progress.
class LiveOpsPostcardLevelsProgress : public LiveOpsStageBasedProgress {
public:
    static constexpr std::string_view ProgressKind = "LiveOpsPostcardLevelsProgress";
};

void to_json(nlohmann::json& j, const LiveOpsSequenceLevel& v);
void from_json(const nlohmann::json& j, LiveOpsSequenceLevel& v);
void to_json(nlohmann::json& j, const LiveOpsSequenceReward& v);
void from_json(const nlohmann::json& j, LiveOpsSequenceReward& v);
void to_json(nlohmann::json& j, const LiveOpsSequence& v);
void from_json(const nlohmann::json& j, LiveOpsSequence& v);
void to_json(nlohmann::json& j, const LiveOpsLevel& v);
void from_json(const nlohmann::json& j, LiveOpsLevel& v);
void to_json(nlohmann::json& j, const LiveOpsStageBasedProgress& v);
void from_json(const nlohmann::json& j, LiveOpsStageBasedProgress& v);
inline void to_json(nlohmann::json& j, const MapProgress& v) {
    to_json(j, static_cast<const LiveOpsStageBasedProgress&>(v));
}
inline void from_json(const nlohmann::json& j, MapProgress& v) {
    from_json(j, static_cast<LiveOpsStageBasedProgress&>(v));
}
inline void to_json(nlohmann::json& j, const LiveOpsPostcardLevelsProgress& v) {
    to_json(j, static_cast<const LiveOpsStageBasedProgress&>(v));
}
inline void from_json(const nlohmann::json& j, LiveOpsPostcardLevelsProgress& v) {
    from_json(j, static_cast<LiveOpsStageBasedProgress&>(v));
}

}  // namespace LiveOps
