/*
 * Finds the moves open to a search position, each provider covering one kind: tableau to
 * foundation, tableau to tableau, waste to either, opening or turning the waste, and joker moves.
 * Each GetMoves first filters the field's piles into member lists; helpers such as IsUseful read
 * those lists, so they depend on that order. Candidates are tested with CanMove and returned as
 * moves that name their piles by id, and the earlier moves passed in are not used. The last joker
 * case also changes the field, applying its two moves as it builds them.
 */
#include "game/rules/hints/direct_move_providers.h"

#include <algorithm>

namespace Harrowdeck::Scripts::Klondike::Hint {

using Core::CardRank;
using Core::ColumnType;

namespace {
// Rounds up, for a not below zero and b above zero: CeilDiv(7, 3) is 3, and CeilDiv(0, 3) is 0, so
// a loop over an empty pile runs no rounds.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}
}  // namespace

// --- tableau to foundation -------------------------------------------------------

std::vector<MoveModel> TableauToFoundationMovesProvider::GetMoves(GameFieldModel& field,
                                                                  const std::vector<MoveModel>&) {
    Filter(field, ColumnType::Tableau, _tableaux);
    Filter(field, ColumnType::Foundation, _foundations);
    std::vector<MoveModel> moves;
    // A tableau gives at most one move, and an ace's target can depend on the moves gathered from
    // the piles before it.
    for (ColumnModel* tableau : _tableaux) {
        CardModel* card = GetTopCardModel(*tableau);
        if (card == nullptr || !card->IsOpened) continue;
        for (ColumnModel* foundation : _foundations) {
            if (!CanMove(*foundation, *card)) continue;
            int target = foundation->Id;
            const auto takenBy = [&](int id) {
                return std::any_of(moves.begin(), moves.end(),
                                   [id](const MoveModel& m) { return m.TargetColumnId == id; });
            };
            // Several foundations may accept the same ace, so without this test two aces could
            // both be aimed at the first one. If foundations 8 and 9 accept both aces, the first
            // goes to 8 and the second to 9. Other ranks may share a target.
            if (card->CardRank == CardRank::A && takenBy(target)) {
                // Another ace goes to the first other foundation that accepts it and is not yet a target.
                target = -1;
                for (ColumnModel* other : _foundations) {
                    if (!takenBy(other->Id) && CanMove(*other, *card)) {
                        target = other->Id;
                        break;
                    }
                }
                // No foundation is left for this ace, so its tableau gives no move.
                if (target < 0) break;
            }
            moves.push_back(CreateMoveModel(tableau->Id, target, {card}));
            break;
        }
    }
    return moves;
}

// --- tableau to tableau -------------------------------------------------------------

bool TableauToTableauMovesProvider::TryGetMovedCard(const ColumnModel& source, const ColumnModel& target,
                                                    std::vector<CardModel*>& cards) {
    // Cleared first, so a refusal leaves an empty list and not the cards of the pair tried before.
    cards.clear();
    const CardModel* top = GetTopCardModel(target);
    // Piles with a joker on top are left to JokerMovesProvider.
    if (top != nullptr && top->IsJoker()) return false;
    const CardRank targetRank = top != nullptr ? top->CardRank : CardRank::None;
    int start = 0;
    if (!TryGetStartIndex(source, start)) return false;
    const CardModel* card = source.Cards[static_cast<std::size_t>(start)];
    CardModel* below = nullptr;
    if (TryGetPrevCard(source, start, below)) {
        // The run already lies on a face-up card of the target's rank, so moving it would only
        // swap one parent for an equal one: a 6 lying on an open 7 is not offered another 7.
        if (below->IsOpened && below->CardRank == targetRank) return false;
    } else if (card->CardRank == CardRank::K) {
        // A king with nothing below it is already the base of its pile, and moving it to an empty
        // one would gain nothing.
        return false;
    }
    if (!CanMove(target, *card)) return false;
    cards.assign(source.Cards.begin() + start, source.Cards.end());
    return !cards.empty();
}

std::vector<MoveModel> TableauToTableauMovesProvider::GetMoves(GameFieldModel& field, const std::vector<MoveModel>&) {
    Filter(field, ColumnType::Tableau, _tableaux);
    std::vector<MoveModel> moves;
    std::vector<CardModel*> cards;
    for (ColumnModel* source : _tableaux) {
        for (ColumnModel* target : _tableaux) {
            if (source == target) continue;
            // TryGetMovedCard must run first, because the run limit is checked against the number
            // of cards it has just put in the list.
            if (TryGetMovedCard(*source, *target, cards) && FitsRunLimit(field, *target, cards.size())) {
                moves.push_back(CreateMoveModel(source->Id, target->Id, cards));
            }
        }
    }
    return moves;
}

// --- waste ---------------------------------------------------------------------------

std::vector<MoveModel> WasteToFoundationMovesProvider::GetMoves(GameFieldModel& field, const std::vector<MoveModel>&) {
    Filter(field, ColumnType::Foundation, _foundations);
    std::vector<MoveModel> moves;
    if (field.Waste == nullptr) return moves;
    CardModel* card = GetTopCardModel(*field.Waste);
    if (card == nullptr) return moves;
    for (ColumnModel* foundation : _foundations) {
        if (CanMove(*foundation, *card)) {
            moves.push_back(CreateMoveModel(field.Waste->Id, foundation->Id, {card}));
            break;
        }
    }
    return moves;
}

std::vector<MoveModel> WasteToTableauMovesProvider::GetMoves(GameFieldModel& field, const std::vector<MoveModel>&) {
    Filter(field, ColumnType::Tableau, _tableaux);
    std::vector<MoveModel> moves;
    if (field.Waste == nullptr) return moves;
    CardModel* card = GetTopCardModel(*field.Waste);
    if (card == nullptr || !card->IsOpened) return moves;
    // Each fitting tableau gets its own move, where the foundation search above stops at the
    // first, so the caller can weigh the targets.
    for (ColumnModel* tableau : _tableaux) {
        const auto ids = AvailableTableauIds();
        if (std::find(ids.begin(), ids.end(), tableau->Id) == ids.end()) continue;
        if (!CanMove(*tableau, *card)) continue;
        if (const CardModel* last = tableau->Last(); last != nullptr && last->IsJoker()) continue;
        moves.push_back(CreateMoveModel(field.Waste->Id, tableau->Id, {card}));
    }
    return moves;
}

// --- stock -----------------------------------------------------------------------------

bool OpenWasteCardMovesProvider::TryGetFirstClosedCard(const ColumnModel& column, int& index) {
    // Searches from the back, so the card found is the closed one with the highest index. Index 0
    // is also a real position, so only the return value tells whether a closed card exists.
    for (int i = static_cast<int>(column.Cards.size()) - 1; i >= 0; --i) {
        if (!column.Cards[static_cast<std::size_t>(i)]->IsOpened) {
            index = i;
            return true;
        }
    }
    index = 0;
    return false;
}

std::vector<CardModel*> OpenWasteCardMovesProvider::GetClosedCardsFromWaste(const ColumnModel& waste) const {
    std::vector<CardModel*> cards;
    int a = 0;
    if (waste.Cards.empty() || !TryGetFirstClosedCard(waste, a)) return cards;
    const int d = DrawCount();
    // Picks the card that ends each draw of d, counting down from the topmost closed card. With a
    // = 7 and d = 3 the indices are 5, 2, 0 and 0 again; a last draw shorter than d ends at the
    // bottom card.
    int i = std::max(a - d + 1, 0);
    const int repeats = CeilDiv(a, d) + 1;
    for (int k = 0; k < repeats; ++k) {
        CardModel* card = waste.Cards[static_cast<std::size_t>(i)];
        // The clamp to 0 can reach the bottom card twice, and this keeps it in the list once.
        if (std::none_of(cards.begin(), cards.end(), [card](const CardModel* c) { return c->Equals(*card); })) {
            cards.push_back(card);
        }
        i = std::max(i - d, 0);
    }
    return cards;
}

std::vector<CardModel*> OpenWasteCardMovesProvider::GetOpenedCardsFromWaste(const ColumnModel& waste) const {
    std::vector<CardModel*> opened;
    for (CardModel* c : waste.Cards) {
        if (c->IsOpened) opened.push_back(c);
    }
    std::vector<CardModel*> cards;
    const int n = static_cast<int>(opened.size());
    if (n == 0) return cards;
    const int d = DrawCount();
    // The same steps over the open cards alone: 7 of them with d = 3 give indices 4, 1 and 0.
    int i = std::max(n - d, 0);
    for (int k = 0; k < CeilDiv(n, d); ++k) {
        cards.push_back(opened[static_cast<std::size_t>(i)]);
        i = std::max(i - d, 0);
    }
    return cards;
}

// Needs the pile lists GetMoves has just filled. A tableau with a joker on top does not count as a
// place for the card, so drawing is not suggested for the joker's sake.
bool OpenWasteCardMovesProvider::IsUseful(const CardModel& card) const {
    for (const ColumnModel* tableau : _tableaux) {
        if (const CardModel* last = tableau->Last(); last != nullptr && last->IsJoker()) continue;
        if (CanMove(*tableau, card)) return true;
    }
    for (const ColumnModel* foundation : _foundations) {
        if (CanMove(*foundation, card)) return true;
    }
    return false;
}

bool OpenWasteCardMovesProvider::PassesLimitReached() const {
    // Without a provider the passes are unlimited.
    return Game.PassesLimitProvider != nullptr && Game.PassesLimitProvider->IsPassesLimitReached();
}

// The passes limit is not asked here, unlike in the next two methods: closed cards can still be
// opened within the current pass.
HintType OpenWasteCardMovesProvider::GetMovesForClosedCards(const ColumnModel& waste) const {
    for (const CardModel* card : GetClosedCardsFromWaste(waste)) {
        if (IsUseful(*card)) return HintType::OpenCard;
    }
    return HintType::NoMoves;
}

HintType OpenWasteCardMovesProvider::GetMovesForOpenedCards(const ColumnModel& waste) const {
    if (PassesLimitReached()) return HintType::NoMoves;
    for (const CardModel* card : GetOpenedCardsFromWaste(waste)) {
        // A useful open card that is already passed comes back only after the waste is turned;
        // while closed cards remain, the hint is to open those first.
        if (IsUseful(*card)) return GetClosedCardsFromWaste(waste).empty() ? HintType::TurnWaste : HintType::OpenCard;
    }
    return HintType::NoMoves;
}

HintType OpenWasteCardMovesProvider::GetMovesForDraw3(const ColumnModel& waste) const {
    if (PassesLimitReached()) return HintType::NoMoves;
    const int n = static_cast<int>(waste.Cards.size());
    const bool allOpen =
        std::all_of(waste.Cards.begin(), waste.Cards.end(), [](const CardModel* c) { return c->IsOpened; });
    // Steps through the whole waste, open and closed cards together, as a fresh pass in threes
    // would. With 8 cards, the lower 4 closed, it looks at 5, 2 and 0; the separate searches see 1
    // and 0, then 5 and 4, so card 2 is found only here.
    int i = std::max(n - 3, 0);
    for (int k = 0; k < CeilDiv(n, 3); ++k) {
        if (IsUseful(*waste.Cards[static_cast<std::size_t>(i)]))
            return allOpen ? HintType::TurnWaste : HintType::OpenCard;
        i = std::max(i - 3, 0);
    }
    return HintType::NoMoves;
}

std::vector<MoveModel> OpenWasteCardMovesProvider::GetMoves(GameFieldModel& field, const std::vector<MoveModel>&) {
    Filter(field, ColumnType::Tableau, _tableaux);
    Filter(field, ColumnType::Foundation, _foundations);
    std::vector<MoveModel> moves;
    const ColumnModel* waste = field.Waste;
    if (waste == nullptr || waste->Cards.empty()) return moves;
    // The searches run in a fixed order and the first hit ends the method, so at most one move is
    // returned. Its source and target are both the waste, and the hint type says whether to open a
    // card or turn the pile.
    const HintType a = GetMovesForClosedCards(*waste);
    if (a != HintType::NoMoves) {
        int index = 0;
        // The result can be ignored: a hint from the closed cards means that at least one exists.
        TryGetFirstClosedCard(*waste, index);
        moves.push_back(CreateMoveModel(waste->Id, waste->Id, {waste->Cards[static_cast<std::size_t>(index)]}, a));
        return moves;
    }
    const HintType b = GetMovesForOpenedCards(*waste);
    if (b != HintType::NoMoves) {
        moves.push_back(CreateMoveModel(waste->Id, waste->Id, {waste->Cards.back()}, b));
        return moves;
    }
    if (Game.DrawMode != Core::DrawMode::Draw1) {
        const HintType c = GetMovesForDraw3(*waste);
        if (c != HintType::NoMoves) moves.push_back(CreateMoveModel(waste->Id, waste->Id, {waste->Cards.back()}, c));
    }
    return moves;
}

// --- joker ------------------------------------------------------------------------------

bool JokerMovesProvider::TryGetMovedCard(const ColumnModel& source, const ColumnModel& jokerTableau,
                                         std::vector<CardModel*>& cards) const {
    cards.clear();
    int start = 0;
    if (!TryGetStartIndex(source, start)) return false;
    const CardModel* card = source.Cards[static_cast<std::size_t>(start)];
    CardModel* below = nullptr;
    if (TryGetPrevCard(source, start, below)) {
        // With the shop off, a run already lying on an open joker is not moved to another one.
        if (!ShopEnabled() && below->IsOpened && below->IsJoker()) return false;
    } else if (card->CardRank == CardRank::K) {
        return false;
    }
    if (!CanMove(jokerTableau, *card)) return false;
    cards.assign(source.Cards.begin() + start, source.Cards.end());
    return true;
}

bool JokerMovesProvider::TryMoveJokerToEmptyColumn(const GameFieldModel& field, MoveModel& move) const {
    GameFieldModel live = GetFieldModel();
    // Offered only while the searched field still equals the live one; positions reached by trying
    // moves get no such hint.
    if (!live.Equals(field)) return false;
    const ColumnModel* target = nullptr;
    const ColumnModel* source = nullptr;
    for (const ColumnModel* t : live.Tableaux) {
        if (target == nullptr && t->Cards.empty()) target = t;
        // A pile of nothing but jokers is no source, since moving its joker would uncover no other
        // card.
        const bool allJokers =
            std::all_of(t->Cards.begin(), t->Cards.end(), [](const CardModel* c) { return c->IsJoker(); });
        if (source == nullptr && !t->Cards.empty() && t->Cards.back()->IsJoker() && !allJokers) source = t;
    }
    if (target == nullptr || source == nullptr) return false;
    // The move names piles by id, so it stands for the given field as well; its card
    // is the given field's joker at the same place.
    const ColumnModel* own = field.FindColumn(source->Id);
    move = CreateMoveModel(source->Id, target->Id, {own->Cards.back()}, HintType::MoveJokerToEmptyColumn);
    return true;
}

std::vector<MoveModel> JokerMovesProvider::GetMoves(GameFieldModel& field, const std::vector<MoveModel>&) {
    Filter(field, ColumnType::Tableau, _tableaux);
    std::vector<MoveModel> moves;
    // Only the first tableau with a joker on top receives cards.
    ColumnModel* jokerTableau = nullptr;
    for (ColumnModel* t : _tableaux) {
        if (const CardModel* last = t->Last(); last != nullptr && last->IsJoker()) {
            jokerTableau = t;
            break;
        }
    }
    if (jokerTableau == nullptr || jokerTableau->Id < 1) return moves;
    MoveModel toEmpty;
    // With the shop on, freeing the joker's pile takes precedence, and no other joker move is
    // returned beside it.
    if (ShopEnabled() && TryMoveJokerToEmptyColumn(field, toEmpty)) {
        moves.push_back(toEmpty);
        return moves;
    }
    // The waste is tried before the tableaux, and the loop below stops at the first source that
    // fits, so this order decides which card is offered.
    std::vector<ColumnModel*> sources;
    if (field.Waste != nullptr) sources.push_back(field.Waste);
    for (ColumnModel* t : _tableaux) {
        if (t != jokerTableau) sources.push_back(t);
    }
    std::vector<CardModel*> cards;
    for (ColumnModel* source : sources) {
        if (TryGetMovedCard(*source, *jokerTableau, cards) && FitsRunLimit(field, *jokerTableau, cards.size())) {
            moves.push_back(CreateMoveModel(source->Id, jokerTableau->Id, cards, HintType::PutFreeCardOnJoker));
            break;
        }
    }
    // An unopened waste in Draw3 is offered as a whole, with all its cards in the move, and can
    // stand beside the move found above.
    if (Game.DrawMode == Core::DrawMode::Draw3 && field.Waste != nullptr && !field.Waste->Cards.empty() &&
        std::none_of(field.Waste->Cards.begin(), field.Waste->Cards.end(),
                     [](const CardModel* c) { return c->IsOpened; })) {
        moves.push_back(
            CreateMoveModel(field.Waste->Id, jokerTableau->Id, field.Waste->Cards, HintType::PutFreeCardOnJoker));
    }
    if (!moves.empty()) return moves;

    // The card under a joker fits a foundation: move the joker away, then that card home.
    const auto* tableauRules = Game.RulesProvider ? Game.RulesProvider->GetColumnRules(ColumnType::Tableau) : nullptr;
    // ApplyMove needs the tableau rules, so without them the two-step hint is not built.
    if (tableauRules == nullptr) return moves;
    for (ColumnModel* t : _tableaux) {
        if (t->Cards.size() <= 1 || !t->Cards.back()->IsJoker()) continue;
        CardModel* under = t->Cards[t->Cards.size() - 2];
        for (ColumnModel* foundation : field.Foundation) {
            if (!CanMove(*foundation, *under)) continue;
            int target = -1;
            // An empty pile is preferred for the joker; failing that, the first other tableau
            // takes it, with no CanMove test.
            for (ColumnModel* other : _tableaux) {
                if (other != t && other->Cards.empty()) {
                    target = other->Id;
                    break;
                }
            }
            if (target < 0) {
                for (ColumnModel* other : _tableaux) {
                    if (other != t) {
                        target = other->Id;
                        break;
                    }
                }
            }
            if (target < 0) return moves;
            const int jokerId = t->Id;
            const int foundationId = foundation->Id;
            MoveModel first = CreateMoveModel(jokerId, target, {t->Cards.back()});
            // Taken before the move is applied, while the joker is still in its pile: in a pile of
            // 5 cards it is index 4, and the card to free is index 3.
            field.MultiStageHintJokerIndex = static_cast<int>(t->Cards.size()) - 1;
            moves.push_back(first);
            // Applied before the second move is built, so that the freed card is on top by then.
            // The caller gets the field back with both moves made.
            field.ApplyMove(first, *tableauRules);
            MoveModel second = CreateMoveModel(jokerId, foundationId, {under});
            moves.push_back(second);
            field.ApplyMove(second, *tableauRules);
            return moves;
        }
    }
    return moves;
}

}  // namespace Harrowdeck::Scripts::Klondike::Hint
