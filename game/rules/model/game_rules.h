#pragma once
// Rule data: the records that say which piles a game has, how they are dealt
// and what may be placed where. Read once per game scene from the game setup
// asset; only pile ids and the stock's draw count change afterwards.

#include <cstdint>
#include <vector>

#include "game/rules/model/card_enums.h"

namespace Harrowdeck::Core {

struct ColumnData {
    ColumnData() = default;
    explicit ColumnData(Core::ColumnType type) : ColumnType(type) {}
    virtual ~ColumnData() = default;
    ColumnData(const ColumnData&) = default;
    ColumnData& operator=(const ColumnData&) = default;

    int Id = 0;
    Core::ColumnType ColumnType = Core::ColumnType::None;
    int MaxCards = 511;
};

// A pile whose empty state accepts the ranks of `StartRanks` (a rank mask;
// Everything, 8192, matches no regular rank).
struct RankDependedColumnData : ColumnData {
    using ColumnData::ColumnData;
    int StartRanks = 0;
};

struct FoundationData : RankDependedColumnData {
    FoundationData() : RankDependedColumnData(Core::ColumnType::Foundation) {}
    bool IsSameSuit = false;
    bool IsAscend = false;
    // Whether the player may take the top card off again (Klondike yes, FreeCell no).
    bool CanTakeCards = true;
};

struct TableauData : RankDependedColumnData {
    TableauData() : RankDependedColumnData(Core::ColumnType::Tableau) {}
    // Deal pattern, bottom card first: non-zero deals the card face up.
    std::vector<std::uint8_t> CardStates;
    bool IsAutoMoveFullStack = false;
};

struct FreeCellData : RankDependedColumnData {
    FreeCellData() : RankDependedColumnData(Core::ColumnType::FreeCell) {}
};

struct WasteData : ColumnData {
    WasteData() : ColumnData(Core::ColumnType::Waste) {}
    int DrawCount = 0;  // cards turned per stock tap; negative turns none
    bool IsAutoDistribute = false;
    int PassLimit = 0;  // carried, never read: the pass-limit policy decides
};

struct StackFormation {
    int FormationMax = 0;
    bool IsAscend = false;
    RuleValue SameColor = RuleValue::None;
    RuleValue SameSuit = RuleValue::None;
};

struct StackMovement {
    int MovableMax = 0;
    bool FreeCellDepended = false;
    bool IsAscend = false;
    RuleValue SameColor = RuleValue::None;
    RuleValue SameSuit = RuleValue::None;
};

struct ColumnRule {
    Core::ColumnType Column = Core::ColumnType::None;
    Core::ColumnType PossibleColumns = Core::ColumnType::None;
};

// Admission rows: a move reaches a pile of type T only when T's row holds T.
class PlaceRuleMatrix {
public:
    // One row per pile kind (None, Foundation, Tableau, Waste, FreeCell), all empty.
    PlaceRuleMatrix();

    // The first row of `column`; throws std::out_of_range when there is none.
    [[nodiscard]] Core::ColumnType Get(Core::ColumnType column) const;
    void Set(Core::ColumnType column, Core::ColumnType possible);

    std::vector<ColumnRule>& Rows() { return _rows; }
    [[nodiscard]] const std::vector<ColumnRule>& Rows() const { return _rows; }

private:
    std::vector<ColumnRule> _rows;
};

class GameRules {
public:
    int Suits = 0;
    int DecksCount = 0;
    std::vector<FoundationData> Foundations;
    std::vector<WasteData> Wastes;
    std::vector<TableauData> Tableaux;
    std::vector<FreeCellData> FreeCells;
    Core::StackFormation StackFormation;
    Core::StackMovement StackMovement;
    PlaceRuleMatrix SingleCardMatrix;
    PlaceRuleMatrix StackMatrix;

    // Cards of the rule set: suits present x decks x 13; cached on first call.
    int GetCardsCount() const;
    // Spider's kind of table: a tableau sends a completed run to the foundations.
    [[nodiscard]] bool SendsFullRunsHome() const;
    // Cards of the rule set plus piles: the room a search-state key needs.
    [[nodiscard]] int ColumnsCount() const {
        return static_cast<int>(Foundations.size() + Wastes.size() + Tableaux.size() + FreeCells.size());
    }

private:
    mutable int _startCardsCount = -1;
};

}  // namespace Harrowdeck::Core
