/*
 * Defines a move as it is played, with pointers to live cards and piles, and the flat record of
 * integers that the history keeps of it. The executor fills in the result fields of Move while
 * applying it, copies them into a SerializedMove, and later rebuilds a Move from that record and
 * the current piles. The enums pass between the two forms as plain integers, so their numeric
 * values are part of the saved data.
 */
#pragma once
// A move of the live game and its saved form in the move history.

#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/model/card.h"

namespace Harrowdeck::Core {

class ICardsColumn;

// GetSerializedMove stores these numbers in the history, so renumbering an entry would make
// existing records mean another type.
enum class MoveType : std::int32_t {
    Move = 0,
    Open = 1,
    TurnBack = 2,
    Distribute = 3,
    AutoMove = 4,
    WasteReposition = 5,
    HintMove = 6,
    SwapBack = 7,
    AcesBooster = 8,
    FacesUp = 9,
    AutoMoveToFoundation = 10,
    Undefined = 999,
};

// The nonzero values are separate bits, so actions can be combined: OpenCardInSource |
// UnlockCardInSource is 2 | 4 = 6.
enum class AdditionalMoveAction : std::int32_t {
    None = 0,
    OpenMovedCards = 1,
    OpenCardInSource = 2,
    UnlockCardInSource = 4,
};

constexpr AdditionalMoveAction operator|(AdditionalMoveAction a, AdditionalMoveAction b) {
    return static_cast<AdditionalMoveAction>(static_cast<int>(a) | static_cast<int>(b));
}
// True when at least one bit is shared; asking for None gives false whatever the value.
constexpr bool HasFlag(AdditionalMoveAction value, AdditionalMoveAction flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

const char* ToString(MoveType type);

class Move {
public:
    Move() = default;
    Move(ICardsColumn* source, std::vector<Card*> cards, Core::MoveType type)
        : _cards(std::move(cards)), _source(source), _moveType(type) {}
    Move(ICardsColumn* source, Card* card, Core::MoveType type) : _cards{card}, _source(source), _moveType(type) {}
    Move(ICardsColumn* source, std::vector<Card*> cards, Core::MoveType type, float moveCardDelay)
        : _cards(std::move(cards)), _source(source), _moveType(type), _moveCardDelay(moveCardDelay) {}

    [[nodiscard]] const std::vector<Card*>& Cards() const { return _cards; }
    std::vector<Card*>& MutableCards() { return _cards; }
    [[nodiscard]] ICardsColumn* Source() const { return _source; }
    [[nodiscard]] Core::MoveType MoveType() const { return _moveType; }
    void SetMoveType(Core::MoveType type) { _moveType = type; }
    [[nodiscard]] float MoveCardDelay() const { return _moveCardDelay; }
    [[nodiscard]] int Count() const { return static_cast<int>(_cards.size()); }
    [[nodiscard]] Card* FirstCard() const { return _cards.empty() ? nullptr : _cards.front(); }
    // "cards count = {0}, source id = {1}, target id = {2}, moveType = {3}".
    [[nodiscard]] std::string ToString() const;

    ICardsColumn* Target = nullptr;
    AdditionalMoveAction MoveAction = AdditionalMoveAction::None;
    bool ScoreApplied = false;
    std::int32_t Score = 0;
    std::int32_t AdditionalScore = 0;
    // Wanted place in the history. -1 leaves the place to the executor, while 0 up to the current
    // history length means insert there. Record writes the final place of an inserted automatic
    // move back here.
    int MoveIndex = -1;

private:
    // Plain pointers: destroying or copying a move leaves the cards themselves alone.
    std::vector<Card*> _cards;
    ICardsColumn* _source = nullptr;
    Core::MoveType _moveType = Core::MoveType::Move;
    float _moveCardDelay = 0.0f;
};

struct MoveExtension {
    static bool IsSourceTargetForOtherMove(const Move& a, const Move& b);
    static bool IsTargetTargetForOtherMove(const Move& a, const Move& b);
};

// One entry of the game's move history.
struct SerializedMove {
    std::int32_t SourceId = 0;
    std::int32_t TargetId = -1;
    std::int32_t MoveActionInt = 0;
    std::int32_t MoveTypeInt = 0;
    std::vector<std::int32_t> Cards;  // saved forms of the moved cards, after the move
    bool Score = false;               // ScoreApplied
    std::int32_t OpenCardScoreValue = 0;
    std::int32_t ScoreValue = 0;

    [[nodiscard]] Core::MoveType MoveType() const { return static_cast<Core::MoveType>(MoveTypeInt); }
    [[nodiscard]] AdditionalMoveAction MoveAction() const { return static_cast<AdditionalMoveAction>(MoveActionInt); }
    bool operator==(const SerializedMove&) const = default;
};

}  // namespace Harrowdeck::Core
