#include "game/rules/hints/spider_plan_search.h"

#include <algorithm>

#include "game/rules/model/column_rule_provider.h"
#include "game/rules/model/harrowdeck_const.h"

namespace Harrowdeck::Scripts::Klondike::Hint {

using Core::CardModel;
using Core::ColumnModel;

SpiderPlanSearch::SpiderPlanSearch(const Core::IColumnRuleProvider& tableauRules, std::size_t nodeLimit, int depthLimit)
    : _rules(tableauRules), _nodeLimit(nodeLimit), _depthLimit(depthLimit) {}

bool SpiderPlanSearch::Fits(const ColumnModel& target, const CardModel& card) const {
    // Cards lower in a pile may be marked blocked by the live table; here they are the
    // bottom of a run that the search has just uncovered.
    CardModel free = card;
    free.IsBlocked = false;
    return _rules.CanMove(target, free);
}

bool SpiderPlanSearch::CompletesRun(const ColumnModel& target) {
    target.GetStack(_rules, _scratch);
    return _scratch.size() >= std::size(Core::HarrowdeckConst::Ranks);
}

void SpiderPlanSearch::WriteKey(std::string& key) const {
    key.clear();
    for (const ColumnModel* pile : _piles) {
        for (const CardModel* card : pile->Cards) {
            key.push_back(static_cast<char>(Core::GameFieldModel::GetCardByte(*card) + (card->IsOpened ? 75 : 0)));
        }
        key.push_back('\0');
    }
}

std::vector<RunMove> SpiderPlanSearch::Find(const Core::GameFieldModel& field) {
    _nodes = 0;
    _path.clear();
    _reached.clear();
    // The search moves cards between copies of the piles; the card objects stay shared.
    Core::GameFieldModel copy = Core::GameFieldModel::Clone(field);
    _piles = copy.Tableaux;
    _runs.assign(static_cast<std::size_t>(_depthLimit) + 1, {});
    for (int limit = 1; limit <= _depthLimit && _nodes < _nodeLimit; ++limit) {
        _reached.clear();
        if (Search(0, limit)) {
            _piles.clear();
            return _path;
        }
    }
    _piles.clear();
    _path.clear();
    return {};
}

bool SpiderPlanSearch::Search(int depth, int limit) {
    std::string key;
    WriteKey(key);
    const int left = limit - depth;
    auto [at, added] = _reached.try_emplace(std::move(key), left);
    if (!added) {
        if (at->second >= left) return false;
        at->second = left;
    }
    auto& run = _runs[static_cast<std::size_t>(depth)];
    const auto firstEmpty =
        std::find_if(_piles.begin(), _piles.end(), [](const ColumnModel* p) { return p->Cards.empty(); }) -
        _piles.begin();
    // Moves onto cards first, then whole runs into the first empty pile (the empty piles are
    // alike; splitting a run into an empty pile is left to the single-move rules).
    for (int toEmpty = 0; toEmpty < 2; ++toEmpty) {
        for (std::size_t si = 0; si < _piles.size(); ++si) {
            ColumnModel& source = *_piles[si];
            if (source.Cards.empty() || source.Cards.back()->IsJoker()) continue;
            source.GetStack(_rules, run);
            for (std::size_t p = 0; p < run.size(); ++p) {
                const std::size_t take = run.size() - p;
                const std::size_t keep = source.Cards.size() - take;
                if (toEmpty == 1 && (p > 0 || keep == 0)) break;  // whole runs only, and never a whole pile
                for (std::size_t ti = 0; ti < _piles.size(); ++ti) {
                    if (ti == si) continue;
                    ColumnModel& target = *_piles[ti];
                    if (toEmpty == 1 ? ti != static_cast<std::size_t>(firstEmpty) : target.Cards.empty()) continue;
                    if (!target.Cards.empty() && target.Cards.back()->IsJoker()) continue;
                    if (!Fits(target, *run[p])) continue;
                    if (++_nodes > _nodeLimit) return false;
                    target.Cards.insert(target.Cards.end(), source.Cards.begin() + static_cast<std::ptrdiff_t>(keep),
                                        source.Cards.end());
                    source.Cards.resize(keep);
                    _path.push_back({static_cast<int>(si), static_cast<int>(take), static_cast<int>(ti)});
                    const bool turns = keep > 0 && !source.Cards.back()->IsOpened;
                    if (turns || CompletesRun(target) || (depth + 1 < limit && Search(depth + 1, limit))) return true;
                    _path.pop_back();
                    source.Cards.insert(source.Cards.end(), target.Cards.end() - static_cast<std::ptrdiff_t>(take),
                                        target.Cards.end());
                    target.Cards.resize(target.Cards.size() - take);
                }
            }
        }
    }
    return false;
}

}  // namespace Harrowdeck::Scripts::Klondike::Hint
