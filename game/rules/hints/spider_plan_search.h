#pragma once
// A short plan of run moves for a Spider table on which no single move gains
// anything: the fewest tableau-to-tableau moves (splitting runs and using the
// empty piles) after which a face-down card lies uncovered or a full run of
// one suit is complete. Both only happen once in a game, so following plans
// one after the other never comes back to an earlier table.
//
// The search is bounded by the number of moves it tries, so that a table
// without a short plan (the end of a lost game) is given up quickly.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/rules/hints/game_field_model.h"

namespace Harrowdeck::Scripts::Klondike::Hint {

// The top `Take` cards of tableau `SourceIndex` onto tableau `TargetIndex`.
struct RunMove {
    int SourceIndex;
    int Take;
    int TargetIndex;
};

class SpiderPlanSearch {
public:
    static constexpr std::size_t DefaultNodeLimit = 2000;
    static constexpr int DefaultDepthLimit = 8;

    explicit SpiderPlanSearch(const Core::IColumnRuleProvider& tableauRules, std::size_t nodeLimit = DefaultNodeLimit,
                              int depthLimit = DefaultDepthLimit);

    // The plan for the tableaux of `field`, shortest first; empty when none is found
    // within the limits. `field` itself is not changed.
    std::vector<RunMove> Find(const Core::GameFieldModel& field);
    // Moves tried by the last Find.
    [[nodiscard]] std::size_t Nodes() const { return _nodes; }

private:
    bool Search(int depth, int limit);
    // Whether a card of value `moved` (the lowest of the cards moved, `card`) may go onto
    // tableau `target`, whose top card has value `top` (0: empty). The answer depends
    // only on the two cards, so the rules are asked once per pair.
    [[nodiscard]] bool Fits(std::size_t target, std::size_t top, const Core::CardModel& card);
    // The number of cards at the top of `pile` that move together.
    void MeasureRun(std::size_t pile);
    // Whether the card under the top `take` cards of `pile` continues their run.
    [[nodiscard]] bool ContinuesRun(std::size_t pile, std::size_t take) const;

    // Card values: 1 to 255, one per face and face-up state.
    [[nodiscard]] static std::uint64_t CardValueOf(const Core::CardModel& card);
    [[nodiscard]] std::uint64_t CardValue(const Core::CardModel& card) const;
    // The table key: a hash of every pile's cards, kept up to date as cards move.
    [[nodiscard]] std::uint64_t PileTerm(std::size_t pile) const;
    void HashAllPiles();
    // Moves the top `take` cards of `source` onto `target`, keeping the key.
    void MoveCards(std::size_t source, std::size_t take, std::size_t target);
    // Notes that the table of the current key was reached with `left` moves to go; false
    // when it was reached before with as many or more.
    bool Reach(int left);
    void ClearReached();

    const Core::IColumnRuleProvider& _rules;
    std::size_t _nodeLimit;
    int _depthLimit;
    std::size_t _nodes = 0;
    std::vector<Core::ColumnModel*> _piles;
    std::vector<RunMove> _path;
    std::vector<std::size_t> _runLength;               // per pile
    std::vector<std::vector<std::size_t>> _topValues;  // per depth, per pile
    std::vector<std::uint8_t> _valueById;              // card values by card id, 0 when not known
    std::vector<std::int8_t> _fits;                    // by (top value, card value): -1 not asked yet
    std::vector<std::uint64_t> _pileHash;
    std::uint64_t _key = 0;
    // Every table reached, with the most moves that were left to try from it: an open
    // address table of keys (0: free slot) and moves left.
    std::vector<std::uint64_t> _reachedKeys;
    std::vector<std::int8_t> _reachedLeft;
    std::vector<Core::CardModel*> _scratch;
};

}  // namespace Harrowdeck::Scripts::Klondike::Hint
