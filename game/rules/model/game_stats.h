#pragma once
// Per-game counters saved with the game, the game kind stored in saves and
// its conversions to and from the game mode.

#include <cstdint>
#include <string>

#include "game/rules/model/card_enums.h"

namespace Harrowdeck::Core {

struct GameStats {
    std::int32_t MovesCount = 0;
    std::int32_t TimeInSeconds = 0;
    std::int32_t WastePassesCount = 0;
    std::int32_t UsedHintsCount = 0;
    std::int32_t UsedUndoCount = 0;
    bool AutoSolveShowed = false;
    std::int32_t NoMoreMovesShowCount = 0;
    std::int32_t JokersCount = 0;
    std::uint8_t FaceUpsCount = 0;
    std::uint8_t AcesBoosterCount = 0;
    std::int32_t Score = 0;
    std::int32_t RewardedRerollPopupShowCount = 0;
    std::int32_t RerollCount = 0;
    std::int32_t StartRerollCount = 0;
    std::int32_t MaxRewardedRerollStageCount = 0;
    bool IsSetPasslimitData = false;

    static constexpr int SizeInBytes = 16;

    static GameStats Clone(const GameStats& stats) { return stats; }
    // Counters of the 1.5.2 save format: the three given, StartRerollCount -1, the rest 0.
    static GameStats Clone(std::int32_t movesCount, std::int32_t score, std::int32_t timeInSeconds);
    [[nodiscard]] std::string ToString() const;

    bool operator==(const GameStats&) const = default;
};

struct LiveOpsStatsSave {
    static constexpr const char* Key = "liveops_booster_save_";
    std::int32_t UsedHintsCount = 0;
    std::int32_t UsedUndoCount = 0;
    std::int32_t JokersCount = 0;
    std::int32_t UsedAcesCount = 0;
    std::int32_t UsedFaceUpsCount = 0;

    // The key the record of one event's level is stored under.
    [[nodiscard]] static std::string KeyOf(std::int64_t eventId, const std::string& levelId);
    // This record with one more attempt's booster counts added.
    [[nodiscard]] LiveOpsStatsSave Plus(const GameStats& stats) const;
};

enum class GameType : std::int32_t {
    Random = 0,
    Daily = 1,
    Event = 2,
    Tutorial = 3,
    event_preparation = 4,
    bramble_quest = 5,
    storybook = 6,
};

enum class RateUsPlacement : std::int32_t {
    core = 0,
    dc = 1,
    liveops = 2,
    todaysgoals = 3,
    custom_2 = 4,
    custom_3 = 5,
    filter = 6
};

const char* ToString(GameType type);

struct GameTypeExtension {
    static GameType ToGameType(GameMode mode);
    // `newLoopOn`: the player's new-loop A/B group is on (saved random games become high-score games).
    static GameMode ToGameMode(GameType type, bool newLoopOn);
    static RateUsPlacement ToRateUsPlacement(GameMode mode);
};

}  // namespace Harrowdeck::Core
