/*
 * Looks for short chains of moves in five searches tried in a fixed order, and answers with the
 * first accepted result. GetCardsToUse first collects from the tableaux the cards that wait for a
 * foundation, the open runs lying on a closed card and the columns that could be emptied; the
 * searches read these lists and build a plan or, for the waste, may propose a stock turn instead.
 * A plan lists card groups with the last move first, and CreateMoves plays it from its end on a
 * field model. The column lists are members that GetMoves redirects between searches.
 */
#include "game/rules/hints/foundation_to_tableau_moves_provider.h"

#include <algorithm>

#include "game/rules/model/harrowdeck_const.h"

namespace Harrowdeck::Scripts::Klondike::Hint {

using Core::CardRank;
using Core::ColumnType;
using Core::HarrowdeckConst;

namespace {
bool HasJoker(const std::vector<CardModel*>& cards) {
    return std::any_of(cards.begin(), cards.end(), [](const CardModel* c) { return c->IsJoker(); });
}
// A joker anywhere but on top.
bool HasJokerBelowTop(const std::vector<CardModel*>& cards) {
    // The size test also protects end() - 1, which would be invalid on an empty list. A joker
    // lying alone is the top card, so the answer is false.
    return cards.size() > 1 &&
           std::any_of(cards.begin(), cards.end() - 1, [](const CardModel* c) { return c->IsJoker(); });
}
// Rounds up for a non-negative a and a positive b: 7 cards in threes give (7 + 2) / 3 = 3 turns,
// and 0 cards give 0.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}
// One card as a group (spelled out: GCC's bounds check misreads one-element braces here).
std::vector<CardModel*> One(CardModel* card) {
    std::vector<CardModel*> group;
    group.push_back(card);
    return group;
}
}  // namespace

// The rules are fetched once and not owned. Without a rules provider both pointers stay null, and
// CreateMoves then answers no moves.
FoundationToTableauMovesProvider::FoundationToTableauMovesProvider(Core::GameBase& game)
    : MovesProviderBase(game),
      _tableauRuleProvider(game.RulesProvider ? game.RulesProvider->GetColumnRules(ColumnType::Tableau) : nullptr),
      _tableauToFoundationRuleProvider(game.RulesProvider ? game.RulesProvider->GetColumnRules(ColumnType::Foundation)
                                                          : nullptr) {}

// The key describes the field as it stands now, so call this after the plan has been played on it.
// With no search set, no position counts as seen.
bool FoundationToTableauMovesProvider::IsBytesContains(const GameFieldModel& field) const {
    return _seen != nullptr && _seen->Contains(field.ToBytes());
}

// The suit test is a bit test: OppositeSuit gives a mask, and one shared bit is enough. This
// checks rank and suit only; whether a column takes the card is a separate question for Accepts.
bool FoundationToTableauMovesProvider::IsHolder(const CardModel& holder, const CardModel& card) {
    return holder.CardRank == HarrowdeckConst::AscendingRank(card.CardRank) &&
           (ToInt(holder.CardSuit) & HarrowdeckConst::OppositeSuit(card.CardSuit)) != 0;
}

// Looks at top cards only and answers the first fit. A foundation with a single card is passed
// over, so its first card is never taken back by this route.
CardModel* FoundationToTableauMovesProvider::GetTopFoundationCard(const CardModel& card,
                                                                  const std::vector<ColumnModel*>& foundations) {
    for (ColumnModel* f : foundations) {
        if (f->Cards.size() >= 2 && IsHolder(*f->Cards.back(), card)) return f->Cards.back();
    }
    return nullptr;
}

// The fit is by rank and suit alone, so the caller still has to ask Accepts about the column
// found.
ColumnModel* FoundationToTableauMovesProvider::GetTargetTableauColumn(const CardModel& card,
                                                                      const std::vector<ColumnModel*>& tableaux) {
    for (ColumnModel* t : tableaux) {
        if (!t->Cards.empty() && IsHolder(*t->Cards.back(), card)) return t;
    }
    return nullptr;
}

// Unlike GetTopFoundationCard this searches at any depth, so a holder found here may be covered;
// GetFoundationCardParents then tells which cards have to leave first.
FoundationToTableauMovesProvider::Cards FoundationToTableauMovesProvider::GetFoundationCard(
    const CardModel& card, const std::vector<ColumnModel*>& foundations) {
    Cards holders;
    for (ColumnModel* f : foundations) {
        for (CardModel* c : f->Cards) {
            if (IsHolder(*c, card)) holders.push_back(c);
        }
    }
    return holders;
}

// Answers the cards lying over the given one, lowest first. The list is empty both when the card
// is on top and when no foundation has it.
FoundationToTableauMovesProvider::Cards FoundationToTableauMovesProvider::GetFoundationCardParents(
    const CardModel& card, const std::vector<ColumnModel*>& foundations) {
    for (ColumnModel* f : foundations) {
        for (std::size_t i = 0; i < f->Cards.size(); ++i) {
            if (f->Cards[i]->Equals(card))
                return Cards(f->Cards.begin() + static_cast<std::ptrdiff_t>(i) + 1, f->Cards.end());
        }
    }
    return {};
}

bool FoundationToTableauMovesProvider::Accepts(const ColumnModel& column, const CardModel& card) const {
    return CanMove(column, card);
}

bool FoundationToTableauMovesProvider::AnyAccepts(const std::vector<ColumnModel*>& columns,
                                                  const CardModel& card) const {
    return std::any_of(columns.begin(), columns.end(), [&](const ColumnModel* c) { return Accepts(*c, card); });
}

// Needs _tableaux and _foundations to be filled already. The first two lists run in parallel:
// entry i of the parents is what covers card i, so they must always grow together.
void FoundationToTableauMovesProvider::GetCardsToUse() {
    _blockedToFoundationCards.clear();
    _blockedToFoundationCardsParents.clear();
    _closedCardsParents.clear();
    _emptyCellParents.clear();
    for (ColumnModel* t : _tableaux) {
        const auto& cards = t->Cards;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            CardModel* card = cards[i];
            // The cards from i + 1 to the top; for the top card itself this is empty, and
            // GetToFoundationMoves skips such entries.
            Cards covering(cards.begin() + static_cast<std::ptrdiff_t>(i) + 1, cards.end());
            if (card->IsOpened) {
                for (ColumnModel* f : _foundations) {
                    // The card is added once for each foundation that takes it, so it may be
                    // listed twice. A joker on top of the covering cards still passes here and is
                    // refused later by HasJoker.
                    if (!Accepts(*f, *card) || HasJokerBelowTop(covering)) continue;
                    _blockedToFoundationCards.push_back(card);
                    _blockedToFoundationCardsParents.push_back(covering);
                }
            } else if (i + 1 < cards.size() && cards[i + 1]->IsOpened && !HasJokerBelowTop(covering)) {
                // Only the closed card directly under an open one counts, so moving this run away
                // uncovers it.
                _closedCardsParents.push_back(covering);
            }
        }
        // An open bottom card means the column hides nothing, so moving the whole of it leaves an
        // empty place. The lists stored here are never empty, which GetEmptyCellMoves relies on.
        if (!cards.empty() && cards.front()->IsOpened && !HasJoker(cards)) _emptyCellParents.push_back(cards);
    }
}

// Searches all columns, foundations and waste included, by Equals and not by pointer. The result
// points into the given field, which is the one the move will be played on.
ColumnModel* FoundationToTableauMovesProvider::GetSource(GameFieldModel& field, const CardModel& card) const {
    for (auto& column : field.Columns) {
        for (const CardModel* c : column.Cards) {
            if (c->Equals(card)) return &column;
        }
    }
    return nullptr;
}

// The answer depends on the current position, so CreateMoves asks again after each move it has
// played.
ColumnModel* FoundationToTableauMovesProvider::GetTarget(GameFieldModel& field, const Cards& group) const {
    if (group.empty()) return nullptr;
    const CardModel& first = *group.front();
    // Only a single card can go to a foundation, and foundations are tried before tableaux. A
    // longer group goes straight to the tableau loop.
    if (group.size() == 1) {
        for (ColumnModel* f : field.Foundation) {
            if (_tableauToFoundationRuleProvider != nullptr && _tableauToFoundationRuleProvider->CanMove(*f, first))
                return f;
        }
    }
    for (auto& column : field.Columns) {
        if (column.ColumnType != ColumnType::Tableau) continue;
        // A column topped by a joker is never a target. An empty column gives no last card and is
        // left to the rules to judge.
        if (const CardModel* last = column.Last(); last != nullptr && last->IsJoker()) continue;
        if (_tableauRuleProvider != nullptr && _tableauRuleProvider->CanMove(column, first)) return &column;
    }
    return nullptr;
}

// A plan needs at least two groups, because a lone move is not a chain. The field is changed as
// the moves are made, even if a later group then makes the answer empty, so callers that need the
// old position must keep their own copy.
std::vector<MoveModel> FoundationToTableauMovesProvider::CreateMoves(GameFieldModel& field, const Plan& plan) const {
    std::vector<MoveModel> moves;
    if (plan.size() < 2 || _tableauRuleProvider == nullptr) return moves;
    // Played from the back: for the plan {card, covering, holder} the holder goes to a tableau,
    // the covering cards go onto it, and the freed card goes home last.
    for (auto it = plan.rbegin(); it != plan.rend(); ++it) {
        if (it->empty()) continue;
        ColumnModel* source = GetSource(field, *it->front());
        ColumnModel* target = GetTarget(field, *it);
        if (source == nullptr || target == nullptr) continue;
        // Two parts of a plan can need the same card (a foundation card built on by an
        // earlier part, then wanted home while covered): such a plan cannot be played.
        if (!IsPlayable(field, *source, *target, *it)) return {};
        MoveModel move = CreateMoveModel(source->Id, target->Id, *it);
        moves.push_back(move);
        // Played at once, since the next group's source and target are looked up in the position
        // this move leaves behind.
        field.ApplyMove(move, *_tableauRuleProvider);
    }
    return moves;
}

// Tells whether the waste card would hold the first card of one of the lists, that is, whether
// bringing it to a tableau helps anything. The plan is changed only when opened is true.
bool FoundationToTableauMovesProvider::FilterDraw1WasteMoves(const CardModel& waste, const std::vector<Cards>& lists,
                                                             Plan& plan, bool opened) const {
    for (const Cards& list : lists) {
        if (list.empty() || !IsHolder(waste, *list.front())) continue;
        // Plans are played backwards, so inserting at the front makes this the last move, after
        // the waste card has been placed.
        if (opened) plan.insert(plan.begin(), One(list.front()));
        return true;
    }
    return false;
}

// Lists the closed cards that end up on top turn by turn, counting down from the topmost closed
// one. With a = 7 and d = 3 the positions are 5, 2, 0, 0; with a = 2 and d = 1 they are 2, 1, 0.
FoundationToTableauMovesProvider::Cards FoundationToTableauMovesProvider::GetClosedCards(
    const ColumnModel& waste) const {
    Cards cards;
    int a = -1;
    for (int i = static_cast<int>(waste.Cards.size()) - 1; i >= 0; --i) {
        if (!waste.Cards[static_cast<std::size_t>(i)]->IsOpened) {
            a = i;
            break;
        }
    }
    if (a < 0) return cards;
    const int d = DrawCount();
    int i = std::max(a - d + 1, 0);
    for (int k = 0; k < CeilDiv(a, d) + 1; ++k) {
        cards.push_back(waste.Cards[static_cast<std::size_t>(i)]);
        // Clamping at 0 covers a last turn with fewer than d cards. It can list card 0 twice,
        // which does not matter to a caller that takes the first fit.
        i = std::max(i - d, 0);
    }
    return cards;
}

// Answers the cards that would come up again after the waste is turned back. Without an open card
// there is nothing to bring back, and the list is empty.
FoundationToTableauMovesProvider::Cards FoundationToTableauMovesProvider::GetOpenedCards(
    const ColumnModel& waste) const {
    Cards cards;
    if (std::none_of(waste.Cards.begin(), waste.Cards.end(), [](const CardModel* c) { return c->IsOpened; }))
        return cards;
    if (Game.DrawMode == Core::DrawMode::Draw3) {
        const int n = static_cast<int>(waste.Cards.size());
        // Three at a time over the whole waste, whether open or closed: 7 cards give positions 4,
        // 1 and 0, the last clamped.
        int i = std::max(n - 3, 0);
        for (int k = 0; k < CeilDiv(n, 3); ++k) {
            cards.push_back(waste.Cards[static_cast<std::size_t>(i)]);
            i = std::max(i - 3, 0);
        }
    } else if (Game.DrawMode == Core::DrawMode::Draw1) {
        for (CardModel* c : waste.Cards) {
            if (c->IsOpened) cards.push_back(c);
        }
    }
    return cards;
}

// Source and target are both the waste, as no card changes column. With no closed card left the
// hint is to turn the waste back, otherwise to open a card; the given card is the one to be
// reached.
MoveModel FoundationToTableauMovesProvider::StockMove(const ColumnModel& waste, CardModel* card) const {
    const bool allOpen =
        std::all_of(waste.Cards.begin(), waste.Cards.end(), [](const CardModel* c) { return c->IsOpened; });
    return CreateMoveModel(waste.Id, waste.Id, One(card), allOpen ? HintType::TurnWaste : HintType::OpenCard);
}

// Frees a card for its foundation by moving its covering cards onto a holder. The holder is a
// foundation's top card that some tableau accepts or, if no foundation top fits, a tableau's top
// card. The first workable plan wins.
std::vector<MoveModel> FoundationToTableauMovesProvider::GetToFoundationMoves(Plan& plan, GameFieldModel& field) {
    // Columns topped by a joker cannot take a card. The shortened list stays in use for
    // GetOpenCardMoves, which runs next.
    _tableaux.erase(std::remove_if(_tableaux.begin(), _tableaux.end(),
                                   [](const ColumnModel* t) { return t->Last() != nullptr && t->Last()->IsJoker(); }),
                    _tableaux.end());
    plan.clear();
    for (std::size_t i = 0; i < _blockedToFoundationCards.size(); ++i) {
        const Cards& covering = _blockedToFoundationCardsParents[i];
        if (covering.empty()) continue;
        const CardModel& c = *covering.front();
        if (CardModel* x = GetTopFoundationCard(c, _foundations)) {
            if (!HasJoker(covering) && AnyAccepts(_tableaux, *x)) {
                plan.clear();
                plan.push_back(One(_blockedToFoundationCards[i]));
                plan.push_back(covering);
                plan.push_back(One(x));
                break;
            }
        } else if (ColumnModel* target = GetTargetTableauColumn(c, _tableaux)) {
            if (!HasJoker(covering) && Accepts(*target, c)) {
                plan.clear();
                plan.push_back(One(_blockedToFoundationCards[i]));
                plan.push_back(covering);
                break;
            }
        }
    }
    return CreateMoves(field, plan);
}

// For each run on a closed card, looks for a foundation card that can hold it. The plans of
// several runs are put one after another, and since playing starts at the back, the last run's
// plan is played first.
std::vector<MoveModel> FoundationToTableauMovesProvider::GetOpenCardMoves(Plan& plan, GameFieldModel& copy) {
    plan.clear();
    // Where each closed run's plan starts in `plan`.
    std::vector<std::size_t> starts;
    for (const Cards& run : _closedCardsParents) {
        if (run.empty()) continue;
        Cards candidates = GetFoundationCard(*run.front(), _foundations);
        // Once a plan exists, a further run gets only its first candidate, which keeps the search
        // short.
        if (plan.size() >= 2 && candidates.size() > 1) candidates.erase(candidates.begin() + 1, candidates.end());
        for (CardModel* f : candidates) {
            for (ColumnModel* t : _tableaux) {
                CardModel* f2 = nullptr;
                // If the column does not take the holder itself, another foundation's top card may
                // go between them: the column takes f2, and f goes onto f2.
                if (!Accepts(*t, *f)) {
                    f2 = GetTopFoundationCard(*f, _foundations);
                    if (f2 == nullptr || !Accepts(*t, *f2)) continue;
                }
                Cards parents = GetFoundationCardParents(*f, _foundations);
                std::vector<const ColumnModel*> chosen;
                bool placed = true;
                // The cards over the holder must leave from the top down, and each needs a tableau
                // of its own.
                for (auto it = parents.rbegin(); it != parents.rend(); ++it) {
                    const ColumnModel* home = nullptr;
                    for (ColumnModel* candidate : _tableaux) {
                        if (Accepts(*candidate, **it)) {
                            home = candidate;
                            break;
                        }
                    }
                    // Accepts looks at the columns as they stand, so a column already chosen would
                    // have a different top card by then and cannot be counted twice.
                    if (home == nullptr || std::find(chosen.begin(), chosen.end(), home) != chosen.end()) {
                        placed = false;
                        break;
                    }
                    chosen.push_back(home);
                }
                if (!placed || HasJoker(run)) continue;
                // Noted before the groups are added, so it is the index of this run's first group.
                starts.push_back(plan.size());
                plan.push_back(run);
                plan.push_back(One(f));
                if (f2 != nullptr) plan.push_back(One(f2));
                // Pushed lowest first, so that backward playing lifts the topmost card first. With
                // two parents the order of play is p2, p1, f2 if any, f, run.
                for (CardModel* p : parents) plan.push_back(One(p));
                break;
            }
            if (plan.size() >= 2) break;
        }
    }
    return CreateFirstPlayableMoves(copy, plan, starts);
}

std::vector<MoveModel> FoundationToTableauMovesProvider::CreateFirstPlayableMoves(
    GameFieldModel& field, const Plan& plan, const std::vector<std::size_t>& starts) const {
    // With one part at most there is nothing to fall back on, so the plan is played directly on
    // the field.
    if (starts.size() <= 1) return CreateMoves(field, plan);
    // Later plans are played first and may take a card an earlier plan needs (the
    // same foundation card): then the whole answer cannot be played, but a part of
    // it may. Each try runs on its own copy, so a failed one leaves no trace.
    GameFieldModel trial = GameFieldModel::Clone(field);
    std::vector<MoveModel> moves = CreateMoves(trial, plan);
    for (std::size_t i = 0; moves.empty() && i < starts.size(); ++i) {
        const auto begin = plan.begin() + static_cast<std::ptrdiff_t>(starts[i]);
        // A part ends where the next begins: starts {0, 3} in a plan of 5 groups give the groups 0
        // to 2 and 3 to 4.
        const auto end = i + 1 < starts.size() ? plan.begin() + static_cast<std::ptrdiff_t>(starts[i + 1]) : plan.end();
        trial = GameFieldModel::Clone(field);
        moves = CreateMoves(trial, Plan(begin, end));
    }
    if (!moves.empty()) field = std::move(trial);
    return moves;
}

// If a foundation's top card can hold the open waste card, plans to bring that holder down and put
// the waste card on it. If no such holder exists, checks whether another turn of the stock would
// bring up a card worth having.
std::vector<MoveModel> FoundationToTableauMovesProvider::GetFromOpenWasteMoves(Plan& plan, GameFieldModel& copy) {
    plan.clear();
    std::vector<MoveModel> none;
    const ColumnModel* waste = copy.Waste;
    if (waste == nullptr) return none;
    CardModel* w = nullptr;
    // The open card with the lowest position is taken as the one in play.
    for (CardModel* c : waste->Cards) {
        if (c->IsOpened) {
            w = c;
            break;
        }
    }
    if (w == nullptr) return none;
    if (CardModel* x = GetTopFoundationCard(*w, _foundations)) {
        if (AnyAccepts(_tableaux, *x)) {
            plan.push_back(One(w));
            plan.push_back(One(x));
        }
        // In Draw3 the two moves are enough; an empty plan simply gives no moves.
        if (Game.DrawMode == Core::DrawMode::Draw3) return CreateMoves(copy, plan);
        // In other modes the waste card must itself be wanted by a waiting run or column. The
        // second filter runs only if the first found nothing, so at most one more group is
        // inserted, giving x, then w, then the waiting card.
        if (!plan.empty() && (FilterDraw1WasteMoves(*w, _closedCardsParents, plan, true) ||
                              FilterDraw1WasteMoves(*w, _emptyCellParents, plan, true))) {
            return CreateMoves(copy, plan);
        }
        return none;
    }
    // From here on the only possible answer is a stock move, which is pointless when no further
    // pass is allowed.
    if (Game.PassesLimitProvider != nullptr && Game.PassesLimitProvider->IsPassesLimitReached()) return none;
    for (CardModel* v : GetOpenedCards(*waste)) {
        CardModel* x = GetTopFoundationCard(*v, _foundations);
        if (x == nullptr) continue;
        bool useful = false;
        if (Game.DrawMode == Core::DrawMode::Draw1) {
            useful = FilterDraw1WasteMoves(*v, _closedCardsParents, plan, false) ||
                     FilterDraw1WasteMoves(*v, _emptyCellParents, plan, false);
        } else if (Game.DrawMode == Core::DrawMode::Draw3) {
            useful = AnyAccepts(_tableaux, *x);
        }
        if (useful) return {StockMove(*waste, v)};
    }
    return none;
}

// Proposes opening a stock card when a foundation's top card could hold one of the closed cards.
// Outside Draw3 the first card with a placeable holder decides: if no waiting list needs it, the
// search ends there.
std::vector<MoveModel> FoundationToTableauMovesProvider::GetFromClosedWasteMoves(Plan& plan, GameFieldModel& copy) {
    plan.clear();
    std::vector<MoveModel> none;
    const ColumnModel* waste = copy.Waste;
    if (waste == nullptr) return none;
    for (CardModel* w : GetClosedCards(*waste)) {
        CardModel* x = GetTopFoundationCard(*w, _foundations);
        if (x == nullptr || !AnyAccepts(_tableaux, *x)) continue;
        if (Game.DrawMode != Core::DrawMode::Draw3 && !FilterDraw1WasteMoves(*w, _closedCardsParents, plan, false) &&
            !FilterDraw1WasteMoves(*w, _emptyCellParents, plan, false)) {
            return none;
        }
        return {CreateMoveModel(waste->Id, waste->Id, One(w), HintType::OpenCard)};
    }
    return none;
}

// Empties a column by moving it onto a holder from a foundation, so that a king's run can take the
// place and uncover the closed card below it. Without a king in such a run an empty column has no
// use here.
std::vector<MoveModel> FoundationToTableauMovesProvider::GetEmptyCellMoves(Plan& plan, GameFieldModel& copy) {
    const auto hasKing = [](const Cards& run) {
        return std::any_of(run.begin(), run.end(), [](const CardModel* c) { return c->CardRank == CardRank::K; });
    };
    if (std::none_of(_closedCardsParents.begin(), _closedCardsParents.end(), hasKing)) return {};
    plan.clear();
    for (const Cards& e : _emptyCellParents) {
        CardModel* x = GetTopFoundationCard(*e.front(), _foundations);
        if (x == nullptr || !AnyAccepts(_tableaux, *x)) continue;
        for (const Cards& run : _closedCardsParents) {
            if (!run.empty() && run.front()->CardRank == CardRank::K) {
                plan.push_back(run);
                break;
            }
        }
        // Order of play: the holder x comes down, the column e moves onto it, and the king's run,
        // if one was added, follows.
        plan.push_back(e);
        plan.push_back(One(x));
        break;
    }
    return CreateMoves(copy, plan);
}

std::vector<MoveModel> FoundationToTableauMovesProvider::GetMoves(GameFieldModel& field,
                                                                  const std::vector<MoveModel>&) {
    Filter(field, ColumnType::Foundation, _foundations);
    Filter(field, ColumnType::Tableau, _tableaux);
    GetCardsToUse();
    // Taken before the first search, because that one plays its plan on the given field; the later
    // searches need the position as it was.
    const GameFieldModel start = GameFieldModel::Clone(field);
    Plan plan;

    auto list = GetToFoundationMoves(plan, field);
    // The field already holds the position after the plan here, so this rejects plans that lead
    // back to something seen.
    if (!list.empty() && !IsBytesContains(field)) return list;

    GameFieldModel copy2 = GameFieldModel::Clone(start);
    _foundations = copy2.Foundation;
    list = GetOpenCardMoves(plan, copy2);
    if (!list.empty()) return list;

    // The lists now point into a local copy that ends with this call, so they must be filled again
    // before any later use, as GetMoves does at its start.
    _foundations = copy2.Foundation;
    _tableaux = copy2.Tableaux;
    // The next plan is worked out on the columns of copy2 and played on copy3, so playing it does
    // not shift the columns being read.
    GameFieldModel copy3 = GameFieldModel::Clone(start);
    list = GetFromOpenWasteMoves(plan, copy3);
    if (!list.empty()) return list;

    _foundations = copy3.Foundation;
    _tableaux = copy3.Tableaux;
    GameFieldModel copy4 = GameFieldModel::Clone(start);
    list = GetFromClosedWasteMoves(plan, copy4);
    if (!list.empty()) return list;

    GameFieldModel copy5 = GameFieldModel::Clone(start);
    return GetEmptyCellMoves(plan, copy5);
}

}  // namespace Harrowdeck::Scripts::Klondike::Hint
