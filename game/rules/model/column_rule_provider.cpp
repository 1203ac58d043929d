/*
 * Decides whether a move may land on a pile, which cards hold together as a run and what a pile
 * would take next. The three-argument CanMove first checks the target kind against a mask chosen
 * by the size of the move, then calls CanMoveInternal of the pile kind. For foundations, tableaux
 * and free cells that step checks the size and ends in the single-card CanMove. Card tests come in
 * pairs, one for live cards and one for card models, so a rule change has to be considered in
 * both.
 */
#include "game/rules/model/column_rule_provider.h"

#include "game/rules/model/cards_column.h"
#include "game/rules/moves/move.h"

namespace Harrowdeck::Core {

namespace {
// Both values are treated as bit sets: mask 5 accepts the ranks valued 1 and 4 and refuses the
// rank valued 2.
bool RankInMask(int mask, CardRank rank) {
    return (mask & ToInt(rank)) != 0;
}
}  // namespace

ColumnRuleProviderBase::ColumnRuleProviderBase(const GameRules& rules, Core::ColumnType ownType)
    : _singleCardMoveRules(rules.SingleCardMatrix.Get(ownType)), _stackMoveRules(rules.StackMatrix.Get(ownType)) {}

Core::ColumnType ColumnRuleProviderBase::GetTargetColumnTypeForMove(const Move& move) const {
    return move.Count() > 1 ? _stackMoveRules : _singleCardMoveRules;
}

bool ColumnRuleProviderBase::CanMove(const ICardsColumn* column, const Move* move, Core::ColumnType targetType) const {
    // These null checks let the CanMoveInternal overrides use the column without testing it again.
    if (column == nullptr || move == nullptr) return false;
    if (!HasAny(GetTargetColumnTypeForMove(*move), targetType)) return false;
    return CanMoveInternal(column, *move);
}

bool ColumnRuleProviderBase::TryGetTopCard(const ColumnModel& column, CardModel*& card) const {
    // The output is overwritten even when the answer is false, which leaves it null.
    card = column.Last();
    return card != nullptr;
}

bool ColumnRuleProviderBase::IsCardCandidate(const ICardsColumn*, int& rank, int& suit) const {
    // Default for kinds that name no candidate. The outputs get defined values, but the false
    // result is the answer.
    rank = ToInt(CardRank::Everything);
    suit = ToInt(CardSuit::Spades);
    return false;
}

// --- Foundation ------------------------------------------------------------

bool FoundationRuleProvider::Fits(CardRank topRank, CardSuit topSuit, CardRank rank, CardSuit suit) const {
    // The suit flag works both ways: when IsSameSuit is true, hearts fits only on hearts; when it
    // is false, hearts on hearts is refused and hearts on spades passes.
    return HarrowdeckConst::NextRank(topRank, _columnData.IsAscend) == rank &&
           (suit == topSuit) == _columnData.IsSameSuit;
}

bool FoundationRuleProvider::CanMove(const ICardsColumn* column, const Card* card) const {
    if (column == nullptr || card == nullptr || card->IsJoker()) return false;
    const Card* top = column->TopCard();
    // An empty foundation has no card to compare with, so the StartRanks mask alone decides and
    // the suit is free.
    if (top == nullptr) return RankInMask(_columnData.StartRanks, card->Rank());
    return Fits(top->Rank(), top->Suit(), card->Rank(), card->Suit());
}

bool FoundationRuleProvider::CanMove(const ColumnModel& targetColumn, const CardModel& card) const {
    if (card.IsBlocked || card.IsJoker()) return false;
    const CardModel* top = targetColumn.Last();
    if (top == nullptr) return RankInMask(_columnData.StartRanks, card.CardRank);
    return Fits(top->CardRank, top->CardSuit, card.CardRank, card.CardSuit);
}

bool FoundationRuleProvider::CanMoveInternal(const ICardsColumn* column, const Move& move) const {
    // A longer run is refused even if the stack mask admits foundations.
    if (move.Count() != 1) return false;
    return CanMove(column, move.FirstCard());
}

bool FoundationRuleProvider::AreCardsStackable(const Card* topCard, const Card* bottomCard) const {
    if (topCard == nullptr || bottomCard == nullptr) return false;
    return Fits(topCard->Rank(), topCard->Suit(), bottomCard->Rank(), bottomCard->Suit());
}

bool FoundationRuleProvider::AreCardsStackable(const CardModel& topCard, const CardModel& bottomCard) const {
    return Fits(topCard.CardRank, topCard.CardSuit, bottomCard.CardRank, bottomCard.CardSuit);
}

// --- Tableau ---------------------------------------------------------------

int TableauRuleProvider::GetCardColor(CardSuit suit) {
    // IsCardCandidate hands these numbers out as suit masks, so they must stay disjoint and
    // together cover 15.
    return (suit == CardSuit::Hearts || suit == CardSuit::Diamonds) ? 12 : 3;
}

bool TableauRuleProvider::CheckColor(CardSuit a, CardSuit b, RuleValue rule) {
    // The rule is a set of flags. Hearts and diamonds share a colour and need Yes, hearts and
    // spades need No, and a rule holding both flags accepts either pair.
    const bool same = GetCardColor(a) == GetCardColor(b);
    return HasAny(rule, same ? RuleValue::Yes : RuleValue::No);
}

bool TableauRuleProvider::CheckSuit(CardSuit a, CardSuit b, RuleValue rule) {
    return HasAny(rule, a == b ? RuleValue::Yes : RuleValue::No);
}

bool TableauRuleProvider::Fits(CardRank topRank, CardSuit topSuit, CardRank rank, CardSuit suit) const {
    // All three tests must hold. With SameColor and SameSuit both No, a spade on a heart passes
    // colour (3 against 12) and suit, and then the rank must be the one NextRank gives for the top
    // card.
    return CheckRank(topRank, rank, _stackFormationProvider.IsAscend()) &&
           CheckColor(suit, topSuit, _stackFormationProvider.SameColor()) &&
           CheckSuit(suit, topSuit, _stackFormationProvider.SameSuit());
}

bool TableauRuleProvider::CanMove(const ICardsColumn* column, const Card* card) const {
    if (card == nullptr || column == nullptr) return false;
    const Card* top = column->TopCard();
    // A joker skips the rank, colour and suit tests; it is refused only when it is already the top
    // card of this column.
    if (card->IsJoker()) return top != card;
    if (top == nullptr) return RankInMask(_columnData.StartRanks, card->Rank());
    if (top->IsJoker()) return true;
    return Fits(top->Rank(), top->Suit(), card->Rank(), card->Suit());
}

bool TableauRuleProvider::CanMove(const ColumnModel& targetColumn, const CardModel& card) const {
    if (card.IsBlocked) return false;
    const CardModel* top = targetColumn.Last();
    if (top == nullptr) return RankInMask(_columnData.StartRanks, card.CardRank);
    // This stands before the joker test, so a face-down top card refuses jokers too.
    if (!top->IsOpened) return false;
    if (top->IsJoker() || card.IsJoker()) return true;
    return Fits(top->CardRank, top->CardSuit, card.CardRank, card.CardSuit);
}

bool TableauRuleProvider::CanMoveInternal(const ICardsColumn* column, const Move& move) const {
    // The limit counts the pile as it would be after the move: with MaxCards 19, a pile of 17
    // takes two cards but not three.
    if (column->CardsCount() + move.Count() > _columnData.MaxCards) return false;
    const auto& cards = move.Cards();
    // Jokers and ordinary cards may not travel together. Comparing neighbours is enough, since a
    // mixed run has at least one place where the two meet.
    for (std::size_t i = 1; i < cards.size(); ++i) {
        if (cards[i - 1]->IsJoker() != cards[i]->IsJoker()) return false;
    }
    // Only the first card touches the pile, so only it is tested against the top card. The order
    // inside the run is not examined here.
    return CanMove(column, move.FirstCard());
}

bool TableauRuleProvider::AreCardsStackable(const Card* topCard, const Card* bottomCard) const {
    if (topCard == nullptr || bottomCard == nullptr) return false;
    if (topCard->IsJoker() || bottomCard->IsJoker()) return true;
    // Rank direction comes from the formation rules, colour and suit from the movement rules. If
    // formation allows any suit but movement wants the same one, cards can be built on each other
    // and still not form a run.
    return CheckRank(topCard->Rank(), bottomCard->Rank(), _stackFormationProvider.IsAscend()) &&
           CheckColor(topCard->Suit(), bottomCard->Suit(), _stackMovementProvider.SameColor()) &&
           CheckSuit(topCard->Suit(), bottomCard->Suit(), _stackMovementProvider.SameSuit());
}

bool TableauRuleProvider::AreCardsStackable(const CardModel& topCard, const CardModel& bottomCard) const {
    if (topCard.IsJoker() || bottomCard.IsJoker()) return true;
    return CheckRank(topCard.CardRank, bottomCard.CardRank, _stackFormationProvider.IsAscend()) &&
           CheckColor(topCard.CardSuit, bottomCard.CardSuit, _stackMovementProvider.SameColor()) &&
           CheckSuit(topCard.CardSuit, bottomCard.CardSuit, _stackMovementProvider.SameSuit());
}

bool TableauRuleProvider::IsCardCandidate(const ICardsColumn* column, int& rank, int& suit) const {
    const Card* top = column == nullptr ? nullptr : column->TopCard();
    // A null column is treated like an empty one: the whole StartRanks mask is returned, with all
    // suits open.
    if (top == nullptr) {
        rank = _columnData.StartRanks;
        suit = 15;
        return true;
    }
    rank = ToInt(HarrowdeckConst::NextRank(top->Rank(), _stackFormationProvider.IsAscend()));
    // No candidate exists outside this range. By now rank has been overwritten, while suit is
    // still untouched.
    if (rank == 0 || rank > 4096) return false;
    const RuleValue sameColor = _stackFormationProvider.SameColor();
    const int own = GetCardColor(top->Suit());
    // A red top card (12) asks for 3 under No and 12 under Yes; a rule that is neither exactly No
    // nor exactly Yes leaves both colours open.
    if (sameColor == RuleValue::No) {
        suit = own == 12 ? 3 : 12;
    } else if (sameColor == RuleValue::Yes) {
        suit = own;
    } else {
        suit = 15;
    }
    // Without Yes in the rule, the top card's own suit is taken out. For a heart under SameColor
    // Yes, 12 loses the hearts bit; under No the mask is 3 and does not change.
    if (!HasAny(_stackFormationProvider.SameSuit(), RuleValue::Yes)) suit &= ~ToInt(top->Suit());
    return true;
}

// --- Waste and free cell ---------------------------------------------------

bool WasteRuleProvider::TryGetTopCard(const ColumnModel& column, CardModel*& card) const {
    // Unlike the base version, which takes the last card, this scans from the front past face-down
    // cards. An empty or fully closed waste gives null and false.
    for (CardModel* c : column.Cards) {
        if (c->IsOpened) {
            card = c;
            return true;
        }
    }
    card = nullptr;
    return false;
}

bool FreeCellRuleProvider::CanMove(const ICardsColumn* column, const Card* card) const {
    if (column == nullptr || card == nullptr) return false;
    // A cell accepts only while empty, so StartRanks applies to each card placed there, not just
    // to a first one.
    return column->CardsCount() == 0 && RankInMask(_columnData.StartRanks, card->Rank());
}

bool FreeCellRuleProvider::CanMove(const ColumnModel& targetColumn, const CardModel& card) const {
    return targetColumn.Cards.empty() && RankInMask(_columnData.StartRanks, card.CardRank);
}

bool FreeCellRuleProvider::CanMoveInternal(const ICardsColumn* column, const Move& move) const {
    if (move.Count() != 1 || column->CardsCount() != 0) return false;
    return CanMove(column, move.FirstCard());
}

// --- RulesProvider ---------------------------------------------------------

void RulesProvider::Add(Core::ColumnType type, std::unique_ptr<IColumnRuleProvider> provider) {
    // Adding a type twice destroys the earlier provider, so pointers to it obtained from
    // GetColumnRules become invalid.
    _providers[type] = std::move(provider);
}

IColumnRuleProvider* RulesProvider::GetColumnRules(Core::ColumnType type) const {
    // Using find keeps the lookup from inserting an empty entry for an unknown type.
    auto it = _providers.find(type);
    return it == _providers.end() ? nullptr : it->second.get();
}

}  // namespace Harrowdeck::Core
