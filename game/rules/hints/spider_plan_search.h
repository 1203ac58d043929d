#pragma once
// A short plan of run moves for a Spider table on which no single move gains
// anything: the fewest tableau-to-tableau moves (splitting runs and using the
// empty piles) after which a face-down card lies uncovered or a full run of
// one suit is complete. Both only happen once in a game, so following plans
// one after the other never comes back to an earlier table.

#include <cstddef>
#include <string>
#include <unordered_map>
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
    static constexpr std::size_t DefaultNodeLimit = 20000;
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
    // Whether the top `take` cards of `source` may go onto `target` by the rules.
    [[nodiscard]] bool Fits(const Core::ColumnModel& target, const Core::CardModel& card) const;
    [[nodiscard]] bool CompletesRun(const Core::ColumnModel& target);
    void WriteKey(std::string& key) const;

    const Core::IColumnRuleProvider& _rules;
    std::size_t _nodeLimit;
    int _depthLimit;
    std::size_t _nodes = 0;
    std::vector<Core::ColumnModel*> _piles;
    std::vector<RunMove> _path;
    // Every table reached, with the most moves that were left to try from it.
    std::unordered_map<std::string, int> _reached;
    std::vector<std::vector<Core::CardModel*>> _runs;  // per depth
    std::vector<Core::CardModel*> _scratch;
};

}  // namespace Harrowdeck::Scripts::Klondike::Hint
