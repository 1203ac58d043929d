#include "game/rules/hints/spider_plan_search.h"

#include <algorithm>
#include <array>

#include "game/rules/model/column_rule_provider.h"
#include "game/rules/model/harrowdeck_const.h"

namespace Harrowdeck::Scripts::Klondike::Hint {

using Core::CardModel;
using Core::ColumnModel;

namespace {

constexpr std::size_t ValueCount = 256;
constexpr std::size_t MaxCardId = 4096;

// A pile's hash is the sum of value(card at i) * Base^i: a move changes only the
// terms of the cards it takes and puts down.
constexpr std::uint64_t Base = 0x100000001b3ull;
constexpr std::size_t MaxPileCards = 160;

const std::array<std::uint64_t, MaxPileCards>& Powers() {
    static const auto powers = [] {
        std::array<std::uint64_t, MaxPileCards> p{};
        std::uint64_t v = 1;
        for (auto& x : p) {
            x = v;
            v *= Base;
        }
        return p;
    }();
    return powers;
}

std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return x;
}

}  // namespace

SpiderPlanSearch::SpiderPlanSearch(const Core::IColumnRuleProvider& tableauRules, std::size_t nodeLimit, int depthLimit)
    : _rules(tableauRules), _nodeLimit(nodeLimit), _depthLimit(depthLimit) {}

bool SpiderPlanSearch::Fits(std::size_t target, std::size_t top, const CardModel& card) {
    // Cards lower in a pile may be marked blocked by the live table; here they are the
    // bottom of a run that the search has just uncovered.
    const auto ask = [&] {
        CardModel free = card;
        free.IsBlocked = false;
        return _rules.CanMove(*_piles[target], free);
    };
    const std::size_t moved = CardValue(card);
    if (top >= ValueCount || moved >= ValueCount) return ask();
    std::int8_t& known = _fits[top * ValueCount + moved];
    if (known < 0) known = ask() ? 1 : 0;
    return known == 1;
}

void SpiderPlanSearch::MeasureRun(std::size_t pile) {
    _piles[pile]->GetStack(_rules, _scratch);
    _runLength[pile] = _scratch.size();
}

bool SpiderPlanSearch::ContinuesRun(std::size_t pile, std::size_t take) const {
    // As ColumnModel::GetStack walks down from the top.
    const auto& cards = _piles[pile]->Cards;
    if (cards.size() <= take) return false;
    const CardModel* lower = cards[cards.size() - take - 1];
    const CardModel* upper = cards[cards.size() - take];
    return !lower->IsJoker() && lower->IsOpened && _rules.AreCardsStackable(*lower, *upper);
}

std::uint64_t SpiderPlanSearch::CardValueOf(const CardModel& card) {
    // The card byte (below 90), 75 higher when the card is face up.
    return static_cast<std::uint64_t>(Core::GameFieldModel::GetCardByte(card)) + (card.IsOpened ? 76u : 1u);
}

std::uint64_t SpiderPlanSearch::CardValue(const CardModel& card) const {
    const auto id = static_cast<std::size_t>(card.Id);
    if (card.Id >= 0 && id < _valueById.size() && _valueById[id] != 0) return _valueById[id];
    return CardValueOf(card);
}

std::uint64_t SpiderPlanSearch::PileTerm(std::size_t pile) const {
    return Mix(_pileHash[pile] + (pile + 1) * 0x9e3779b97f4a7c15ull);
}

void SpiderPlanSearch::HashAllPiles() {
    const auto& powers = Powers();
    _pileHash.assign(_piles.size(), 0);
    _key = 0;
    for (std::size_t p = 0; p < _piles.size(); ++p) {
        const auto& cards = _piles[p]->Cards;
        for (std::size_t i = 0; i < cards.size(); ++i) _pileHash[p] += CardValue(*cards[i]) * powers[i % MaxPileCards];
        _key += PileTerm(p);
    }
}

void SpiderPlanSearch::MoveCards(std::size_t source, std::size_t take, std::size_t target) {
    const auto& powers = Powers();
    auto& from = _piles[source]->Cards;
    auto& to = _piles[target]->Cards;
    _key -= PileTerm(source) + PileTerm(target);
    const std::size_t keep = from.size() - take;
    for (std::size_t j = 0; j < take; ++j) {
        const std::uint64_t value = CardValue(*from[keep + j]);
        _pileHash[source] -= value * powers[(keep + j) % MaxPileCards];
        _pileHash[target] += value * powers[(to.size() + j) % MaxPileCards];
    }
    to.insert(to.end(), from.begin() + static_cast<std::ptrdiff_t>(keep), from.end());
    from.resize(keep);
    _key += PileTerm(source) + PileTerm(target);
}

void SpiderPlanSearch::ClearReached() {
    // At most one table per move tried and one more, at most half the slots in use.
    std::size_t slots = 64;
    while (slots < 2 * (_nodeLimit + 2)) slots *= 2;
    _reachedKeys.assign(slots, 0);
    _reachedLeft.assign(slots, 0);
}

bool SpiderPlanSearch::Reach(int left) {
    const std::uint64_t key = _key == 0 ? 1 : _key;
    const std::size_t mask = _reachedKeys.size() - 1;
    for (std::size_t i = key & mask;; i = (i + 1) & mask) {
        if (_reachedKeys[i] == 0) {
            _reachedKeys[i] = key;
            _reachedLeft[i] = static_cast<std::int8_t>(left);
            return true;
        }
        if (_reachedKeys[i] == key) {
            if (_reachedLeft[i] >= left) return false;
            _reachedLeft[i] = static_cast<std::int8_t>(left);
            return true;
        }
    }
}

std::vector<RunMove> SpiderPlanSearch::Find(const Core::GameFieldModel& field) {
    _nodes = 0;
    _path.clear();
    // The search moves cards between copies of the piles; the card objects stay shared.
    Core::GameFieldModel copy = Core::GameFieldModel::Clone(field);
    _piles = copy.Tableaux;
    _valueById.clear();
    for (const ColumnModel* pile : _piles) {
        for (const CardModel* card : pile->Cards) {
            if (card->Id < 0 || static_cast<std::size_t>(card->Id) > MaxCardId) continue;
            const auto id = static_cast<std::size_t>(card->Id);
            if (id >= _valueById.size()) _valueById.resize(id + 1, 0);
            _valueById[id] = static_cast<std::uint8_t>(CardValueOf(*card));
        }
    }
    // Ids shared by two different cards would give one of them the other's value.
    bool idsUnique = true;
    for (const ColumnModel* pile : _piles) {
        for (const CardModel* card : pile->Cards) {
            if (card->Id >= 0 && static_cast<std::size_t>(card->Id) <= MaxCardId &&
                _valueById[static_cast<std::size_t>(card->Id)] != CardValueOf(*card))
                idsUnique = false;
        }
    }
    if (!idsUnique) _valueById.clear();
    _fits.assign(ValueCount * ValueCount, -1);
    _runLength.assign(_piles.size(), 0);
    for (std::size_t p = 0; p < _piles.size(); ++p) MeasureRun(p);
    _topValues.assign(static_cast<std::size_t>(_depthLimit) + 1, std::vector<std::size_t>(_piles.size(), 0));
    HashAllPiles();
    for (int limit = 1; limit <= _depthLimit && _nodes < _nodeLimit; ++limit) {
        ClearReached();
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
    if (!Reach(limit - depth)) return false;
    auto& tops = _topValues[static_cast<std::size_t>(depth)];
    std::size_t firstEmpty = _piles.size();
    for (std::size_t p = 0; p < _piles.size(); ++p) {
        const auto& cards = _piles[p]->Cards;
        tops[p] = cards.empty() ? 0 : CardValue(*cards.back());
        if (cards.empty() && firstEmpty == _piles.size()) firstEmpty = p;
    }
    constexpr std::size_t FullRun = std::size(Core::HarrowdeckConst::Ranks);
    // Moves onto cards first, then whole runs into the first empty pile (the empty piles are
    // alike; splitting a run into an empty pile is left to the single-move rules).
    for (int toEmpty = 0; toEmpty < 2; ++toEmpty) {
        for (std::size_t si = 0; si < _piles.size(); ++si) {
            ColumnModel& source = *_piles[si];
            if (source.Cards.empty() || source.Cards.back()->IsJoker()) continue;
            const std::size_t sourceRun = _runLength[si];
            for (std::size_t p = 0; p < sourceRun; ++p) {
                const std::size_t take = sourceRun - p;
                const std::size_t keep = source.Cards.size() - take;
                if (toEmpty == 1 && (p > 0 || keep == 0)) break;  // whole runs only, and never a whole pile
                for (std::size_t ti = 0; ti < _piles.size(); ++ti) {
                    if (ti == si) continue;
                    ColumnModel& target = *_piles[ti];
                    if (toEmpty == 1 ? ti != firstEmpty : target.Cards.empty()) continue;
                    if (!target.Cards.empty() && target.Cards.back()->IsJoker()) continue;
                    if (!Fits(ti, tops[ti], *source.Cards[keep])) continue;
                    if (++_nodes > _nodeLimit) return false;
                    const std::size_t targetRun = _runLength[ti];
                    const bool targetWasEmpty = target.Cards.empty();
                    MoveCards(si, take, ti);
                    // What is left of a run is a run; a whole run moved leaves a new top card.
                    if (take < sourceRun) {
                        _runLength[si] = sourceRun - take;
                    } else {
                        MeasureRun(si);
                    }
                    _runLength[ti] = take + (!targetWasEmpty && ContinuesRun(ti, take) ? targetRun : 0);
                    _path.push_back({static_cast<int>(si), static_cast<int>(take), static_cast<int>(ti)});
                    const bool turns = keep > 0 && !source.Cards.back()->IsOpened;
                    if (turns || _runLength[ti] >= FullRun || (depth + 1 < limit && Search(depth + 1, limit)))
                        return true;
                    _path.pop_back();
                    MoveCards(ti, take, si);
                    _runLength[si] = sourceRun;
                    _runLength[ti] = targetRun;
                }
            }
        }
    }
    return false;
}

}  // namespace Harrowdeck::Scripts::Klondike::Hint
