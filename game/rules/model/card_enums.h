#pragma once
// Value vocabulary of the rules engine: ranks, suits and pile kinds are bit
// masks so that a set of them is one integer.

#include <cstdint>

namespace Harrowdeck::Core {

enum class CardRank : std::int16_t {
    None = 0,
    A = 1,
    R2 = 2,
    R3 = 4,
    R4 = 8,
    R5 = 16,
    R6 = 32,
    R7 = 64,
    R8 = 128,
    R9 = 256,
    R10 = 512,
    J = 1024,
    Q = 2048,
    K = 4096,
    Joker = 8191,
    Everything = 8192,
};

enum class CardSuit : std::uint8_t {
    None = 0,
    Spades = 1,
    Clubs = 2,
    Hearts = 4,
    Diamonds = 8,
};

enum class ColumnType : std::uint8_t {
    None = 0,
    Foundation = 1,
    Tableau = 2,
    Waste = 4,
    FreeCell = 8,
};

// A yes/no mask: 1 allows "same", 2 allows "different", 3 both, 0 neither.
enum class RuleValue : std::int32_t {
    None = 0,
    Yes = 1,
    No = 2,
    Both = 3,
};

enum class DrawMode : std::int32_t { Draw1 = 0, Draw3 = 1, None = 2 };

enum class GameMode : std::int32_t {
    Random = 0,
    Tutorial = 1,
    HighScore = 2,
    DailyChallenge = 3,
    LiveOps = 4,
    PreparationEvent = 5,
    Bramble = 6,
    StoryBook = 7,
};

enum class GameState : std::int32_t { Prepare = 0, Ready = 1, Start = 2, InProgress = 3, Finished = 4 };
enum class GameResult : std::int32_t { NoResult = 0, Won = 1, Lost = 2 };

enum class ETypeScore : std::int32_t {
    Standard = 0,
    Vegas = 1,
    Prank = 2,
    HighScore = 3,
    Spider = 4,
    SpiderHighScore = 5,
};

enum class SuitsMode : std::int32_t { Suits1 = 1, Suits2 = 2, Suits4 = 4 };

constexpr int ToInt(CardRank r) {
    return static_cast<int>(r);
}
constexpr int ToInt(CardSuit s) {
    return static_cast<int>(s);
}
constexpr int ToInt(ColumnType t) {
    return static_cast<int>(t);
}
constexpr int ToInt(RuleValue v) {
    return static_cast<int>(v);
}

// True when the two masks share a bit.
constexpr bool HasAny(ColumnType mask, ColumnType t) {
    return (ToInt(mask) & ToInt(t)) != 0;
}
constexpr bool HasAny(RuleValue mask, RuleValue v) {
    return (ToInt(mask) & ToInt(v)) != 0;
}

const char* ToString(CardRank rank);
const char* ToString(CardSuit suit);
const char* ToString(ColumnType type);
const char* ToString(DrawMode mode);
const char* ToString(GameMode mode);

}  // namespace Harrowdeck::Core
