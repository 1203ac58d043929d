/*
 * Builds, adds up and prints the counters of a game, and translates between the game mode and the
 * type kept in saves. Several modes can share one type or one rating placement, so a conversion
 * can lose detail: HighScore and Random both become the type Random. The functions keep no state;
 * they return new values and leave storing them to the caller.
 */
#include "game/rules/model/game_stats.h"

namespace Harrowdeck::Core {

// Starting from a default GameStats leaves the other counters at zero, so ToString ends such a
// record with "rerolls: 0/-1".
GameStats GameStats::Clone(std::int32_t movesCount, std::int32_t score, std::int32_t timeInSeconds) {
    GameStats stats;
    stats.MovesCount = movesCount;
    stats.Score = score;
    stats.TimeInSeconds = timeInSeconds;
    stats.StartRerollCount = -1;
    return stats;
}

// Event 12 and level "3" give "liveops_booster_save_12_3". Records are stored under this text, so
// changing the prefix or the separator would leave existing ones unfound.
std::string LiveOpsStatsSave::KeyOf(std::int64_t eventId, const std::string& levelId) {
    return std::string(Key) + std::to_string(eventId) + "_" + levelId;
}

// Works on a copy, so the caller must keep the returned value. Passing the same attempt twice
// counts it twice.
LiveOpsStatsSave LiveOpsStatsSave::Plus(const GameStats& stats) const {
    LiveOpsStatsSave sum = *this;
    sum.UsedHintsCount += stats.UsedHintsCount;
    sum.UsedUndoCount += stats.UsedUndoCount;
    sum.JokersCount += stats.JokersCount;
    sum.UsedAcesCount += static_cast<std::int32_t>(stats.AcesBoosterCount);
    sum.UsedFaceUpsCount += static_cast<std::int32_t>(stats.FaceUpsCount);
    return sum;
}

std::string GameStats::ToString() const {
    return "moves: " + std::to_string(MovesCount) + " time: " + std::to_string(TimeInSeconds) +
           " passes: " + std::to_string(WastePassesCount) + " hints: " + std::to_string(UsedHintsCount) +
           " undos: " + std::to_string(UsedUndoCount) + " jokers: " + std::to_string(JokersCount) +
           " score: " + std::to_string(Score) + " rerolls: " + std::to_string(RerollCount) + "/" +
           std::to_string(StartRerollCount);
}

const char* ToString(GameType type) {
    switch (type) {
        case GameType::Random:
            return "Random";
        case GameType::Daily:
            return "Daily";
        case GameType::Event:
            return "Event";
        case GameType::Tutorial:
            return "Tutorial";
        case GameType::event_preparation:
            return "event_preparation";
        case GameType::bramble_quest:
            return "bramble_quest";
        case GameType::storybook:
            return "storybook";
    }
    // Reached only by a number outside the enumerators, such as 7 cast to GameType; the switch
    // covers each named type.
    return "Random";
}

GameType GameTypeExtension::ToGameType(GameMode mode) {
    switch (mode) {
        case GameMode::Random:
            return GameType::Random;
        case GameMode::Tutorial:
            return GameType::Tutorial;
        case GameMode::HighScore:
            return GameType::Random;
        case GameMode::DailyChallenge:
            return GameType::Daily;
        case GameMode::LiveOps:
            return GameType::Event;
        case GameMode::PreparationEvent:
            return GameType::event_preparation;
        case GameMode::Bramble:
            return GameType::bramble_quest;
        case GameMode::StoryBook:
            return GameType::storybook;
    }
    return GameType::Random;
}

GameMode GameTypeExtension::ToGameMode(GameType type, bool newLoopOn) {
    switch (type) {
        case GameType::Random:
            // The type does not say which of the two modes it came from, so the flag decides: a
            // HighScore game read back with the flag off becomes Random.
            return newLoopOn ? GameMode::HighScore : GameMode::Random;
        case GameType::Daily:
            return GameMode::DailyChallenge;
        case GameType::Event:
            return GameMode::LiveOps;
        case GameType::Tutorial:
            return GameMode::Tutorial;
        default:
            return GameMode::Random;
    }
}

RateUsPlacement GameTypeExtension::ToRateUsPlacement(GameMode mode) {
    switch (mode) {
        case GameMode::DailyChallenge:
            return RateUsPlacement::dc;
        case GameMode::LiveOps:
        case GameMode::PreparationEvent:
        case GameMode::Bramble:
        case GameMode::StoryBook:
            return RateUsPlacement::liveops;
        // Random, HighScore and Tutorial end up here.
        default:
            return RateUsPlacement::core;
    }
}

}  // namespace Harrowdeck::Core
