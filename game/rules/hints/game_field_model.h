#pragma once
// A whole position of the search model, copied from the live piles, with its
// state key.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/rules/hints/card_model.h"
#include "game/rules/hints/hint_model.h"

namespace Harrowdeck::Core {
class GameBase;
class ICardsColumn;
class IColumnRuleProvider;
}  // namespace Harrowdeck::Core

namespace Harrowdeck::Core::Cards::Models {

using Scripts::Klondike::Hint::HintType;

// Storage of the card objects of one snapshot; clones of the snapshot share it.
using CardStore = std::deque<CardModel>;

// One planned move of the search. Piles are named by id.
struct MoveModel {
    bool IsApplied = false;
    Models::HintType HintType = Models::HintType::NoMoves;
    int SourceColumnId = -1;
    int TargetColumnId = -1;
    std::vector<CardModel*> CardModels;  // lowest first
    int Priority = 0;

    static MoveModel Clone(const MoveModel& other) { return other; }
    // Reverse of `other`: swapped piles, same cards by rank, suit and face.
    [[nodiscard]] bool IsReverse(const MoveModel& other) const;
    [[nodiscard]] bool IsEqual(const MoveModel& other) const;
    [[nodiscard]] std::string ToString() const;
};

struct MoveModelExtension {
    static bool HasSameTarget(const MoveModel& a, const MoveModel& b) { return a.TargetColumnId == b.TargetColumnId; }
    static bool HasSameTopCard(const MoveModel& a, const MoveModel& b);
};

class GameFieldModel {
public:
    GameFieldModel();
    GameFieldModel(const GameFieldModel& other);
    GameFieldModel& operator=(const GameFieldModel& other);
    GameFieldModel(GameFieldModel&&) noexcept = default;
    GameFieldModel& operator=(GameFieldModel&&) noexcept = default;

    // Every pile in the live provider's order; Tableaux, Foundation and Waste are views of it.
    std::vector<ColumnModel> Columns;
    std::vector<ColumnModel*> Tableaux;
    std::vector<ColumnModel*> Foundation;
    ColumnModel* Waste = nullptr;
    int MultiStageHintJokerIndex = 0;

    // Copies the live piles of `game` into this field.
    void AddColumns(const GameBase& game, const std::vector<ICardsColumn*>& columns);
    static GameFieldModel Clone(const GameFieldModel& field) { return GameFieldModel(field); }

    // The first column with `id`, or null.
    [[nodiscard]] ColumnModel* FindColumn(int id);
    [[nodiscard]] const ColumnModel* FindColumn(int id) const;

    // Moves the move's cards: removes as many cards from the source's top, appends
    // the move's cards to the target, then clears IsBlocked on both runs.
    void ApplyMove(const MoveModel& move, const IColumnRuleProvider& rules);
    // Removes the move's count of cards from `sourceStartIndex` and appends the move's cards.
    void ApplyMove(const MoveModel& move, int sourceStartIndex);

    [[nodiscard]] bool Equals(const GameFieldModel& other) const;

    // State key: per pile, every card bottom to top (101 + 4 x rank index + suit
    // index, +75 face up), then a 0 separator; zero-padded to at least 115 bytes.
    // Fields with more cards and piles than that get a longer key.
    [[nodiscard]] std::string ToBytes() const;
    void ToBytes(std::string& key) const;
    [[nodiscard]] bool IsBytesEqual(const std::string& key) const { return ToBytes() == key; }
    static std::uint8_t GetCardByte(const CardModel& card);
    static int GetCardKey(CardSuit suit, CardRank rank) { return ToInt(rank) * 16 + ToInt(suit); }
    static constexpr std::size_t MinKeySize = 115;

    // New card objects for this field (shared with its clones).
    CardModel* NewCard(const CardModel& card);
    [[nodiscard]] std::string ToString() const;

private:
    void SetColumnsByTypes();

    std::shared_ptr<CardStore> _cards;
};

}  // namespace Harrowdeck::Core::Cards::Models

namespace Harrowdeck::Core {
using Cards::Models::CardStore;
using Cards::Models::GameFieldModel;
using Cards::Models::MoveModel;
using Cards::Models::MoveModelExtension;
}  // namespace Harrowdeck::Core
