/*
 * Keeps the cards of each pile in order and builds the moves a pile offers, while a rule provider
 * decides which cards stack or move. Piles hold raw pointers and do not own the cards; adding a
 * card writes its place and parent id, and removal renumbers those left. Whole operations end by
 * refreshing the CanMove flags and raising one count event, while the ranged AddRange does neither
 * and leaves both to its caller. A tableau derives its movable run from the top down. The waste
 * keeps a second list of face-up cards in turn order, which must change together with the main
 * list.
 */
#include "game/rules/model/cards_column.h"

#include <algorithm>

#include "game/rules/model/game_base.h"
#include "game/rules/model/passes_limit_provider.h"

namespace Harrowdeck::Core {

bool CardsColumnBase::AddCard(Card* card) {
    bool added = false;
    if (card != nullptr && CardsCount() < _columnData.MaxCards) {
        MarkChanged(CardsCount());
        card->SetPlace(CardsCount());
        card->SetParentId(Id());
        _cards.push_back(card);
        added = true;
    }
    UpdateCardsCanMove();
    // The count events carry the change that took place (0 for a full pile).
    RaiseCountChanged(added ? 1 : 0);
    return added;
}

int CardsColumnBase::AddRange(const std::vector<Card*>& cards) {
    // The call is virtual, so a waste pile uses its own insertion here while the refresh and the
    // event stay shared.
    const int added = AddRange(cards, 0, static_cast<int>(cards.size()));
    UpdateCardsCanMove();
    RaiseCountChanged(added);
    return added;
}

int CardsColumnBase::CutCount(const std::vector<Card*>& cards, int startIndex, int count) const {
    if (startIndex < 0) return 0;
    // The result can be zero or negative, for a full pile or a start past the end, so callers test
    // for less than 1. With room for 2 more cards, a request for 5 from index 2 of a 5-card list
    // is cut to 2.
    count = std::min(count, _columnData.MaxCards - CardsCount());
    count = std::min(count, static_cast<int>(cards.size()) - startIndex);
    return count;
}

int CardsColumnBase::AddRange(const std::vector<Card*>& cards, int startIndex, int count) {
    count = CutCount(cards, startIndex, count);
    if (count < 1) return 0;
    MarkChanged(CardsCount());
    for (int i = 0; i < count; ++i) {
        Card* card = cards[static_cast<std::size_t>(startIndex + i)];
        card->SetPlace(CardsCount());
        card->SetParentId(Id());
        _cards.push_back(card);
    }
    return count;
}

bool CardsColumnBase::IsCardCandidate(int& rank, int& suit) const {
    if (_columnRuleProvider == nullptr) {
        rank = ToInt(CardRank::Everything);
        suit = ToInt(CardSuit::Spades);
        return false;
    }
    return _columnRuleProvider->IsCardCandidate(this, rank, suit);
}

std::optional<Move> CardsColumnBase::GetMove(Card* startCard) {
    if (startCard == nullptr) return std::nullopt;
    // In forced auto-solve the card moves alone and its place is not checked against this pile.
    if (ForceAutoSolve()) return Move(this, startCard, MoveType::Move);
    const int place = startCard->Place();
    // A stale place, or a card of another pile, fails this check, so the slice below starts at the
    // card asked for.
    if (place < 0 || place >= CardsCount() || _cards[static_cast<std::size_t>(place)] != startCard) return std::nullopt;
    return Move(this, std::vector<Card*>(_cards.begin() + place, _cards.end()), MoveType::Move);
}

bool CardsColumnBase::CanMove(const Move* move, const ICardsColumn* targetColumn) const {
    if (_columnRuleProvider == nullptr || targetColumn == nullptr) return false;
    return _columnRuleProvider->CanMove(this, move, targetColumn->ColumnType());
}

bool CardsColumnBase::CanMove(const Card* card) const {
    return _columnRuleProvider != nullptr && _columnRuleProvider->CanMove(this, card);
}

bool CardsColumnBase::RemoveCardOnly(Card* card) {
    // Searches from the top down. The base of a reverse iterator lies one past its element, hence
    // the - 1: for the top of 5 cards the distance is 5 and the index 4.
    auto it = std::find(_cards.rbegin(), _cards.rend(), card);
    if (it == _cards.rend()) return false;
    const auto index = static_cast<int>(std::distance(_cards.begin(), it.base()) - 1);
    MarkChanged(index);
    _cards.erase(_cards.begin() + index);
    // Cards above the gap move down one index. The removed card itself keeps its old place, which
    // Waste::Remove reads afterwards.
    for (int i = index; i < CardsCount(); ++i) _cards[static_cast<std::size_t>(i)]->SetPlace(i);
    return true;
}

bool CardsColumnBase::Remove(Card* card) {
    const bool removed = RemoveCardOnly(card);
    UpdateCardsCanMove();
    RaiseCountChanged(removed ? -1 : 0);
    return removed;
}

bool CardsColumnBase::RemoveRange(const Move& move) {
    int removed = 0;
    for (Card* card : move.Cards()) {
        if (RemoveCardOnly(card)) ++removed;
    }
    UpdateCardsCanMove();
    // One event covers the whole move and counts just the cards found here; the return value is
    // true even when none was.
    RaiseCountChanged(-removed);
    return true;
}

void CardsColumnBase::UpdateCardsCanMove() {
    if (ColumnType() != Core::ColumnType::Tableau) return;
    const int count = CardsCount();
    const int first = count - GetStackLength();
    // Below the earlier run, the new run and the lowest place changed since the last
    // update every card already holds false.
    const int from = std::max(std::min({_canMoveFrom, first, _changedFrom}), 0);
    // Example: 7 cards with a run of 3 have first = 4. A card that does not fit makes 8 cards with
    // a run of 1, so first = 7 and from = 4: places 4 to 6 lose the flag and 7 gains it.
    for (int i = from; i < count; ++i) _cards[static_cast<std::size_t>(i)]->CanMove = i >= first;
    _canMoveFrom = first;
    _changedFrom = count;
}

std::vector<Card*> CardsColumnBase::GetStack() const {
    if (_cards.empty()) return {};
    return {_cards.back()};
}

bool CardsColumnBase::ContainsCardWithRank(CardRank rank) const {
    return std::any_of(_cards.begin(), _cards.end(), [rank](const Card* c) { return c->Rank() == rank; });
}

void CardsColumnBase::Dispose() {
    Clear();
    OnCardsCountChanged.Clear();
}

// --- Tableau ---------------------------------------------------------------

int Tableau::GetStackLength(const std::vector<Card*>& cards) const {
    const int n = static_cast<int>(cards.size());
    // A lone card counts as a run of 1 even when face down; CanTake is what refuses face-down
    // cards.
    if (n <= 1) return n;
    int length = 1;
    for (int i = n - 2; i >= 0; --i) {
        const Card* lower = cards[static_cast<std::size_t>(i)];
        const Card* upper = cards[static_cast<std::size_t>(i + 1)];
        if (!lower->IsOpened()) break;
        // Without a rule provider no two cards stack, so the run is just the top card.
        if (_columnRuleProvider == nullptr || !_columnRuleProvider->AreCardsStackable(lower, upper)) break;
        ++length;
    }
    return length;
}

std::vector<Card*> Tableau::GetStack(const std::vector<Card*>& cards) const {
    const int length = GetStackLength(cards);
    std::vector<Card*> run;
    run.reserve(static_cast<std::size_t>(length));
    for (int k = 0; k < length; ++k) run.push_back(cards[cards.size() - 1 - static_cast<std::size_t>(k)]);
    return run;
}

bool Tableau::CanTake(const Card* card, int stackLength) const {
    if (card == nullptr || !card->IsOpened()) return false;
    if (card == TopCard()) return true;
    // The right side counts the cards from this one up to the top. With 7 cards and a run of 3,
    // place 4 gives 3 and may be taken, while place 3 gives 4 and may not. Place must be current
    // for this pile.
    return stackLength >= CardsCount() - card->Place();
}

std::optional<Move> Tableau::GetMove(Card* startCard) {
    auto move = CardsColumnBase::GetMove(startCard);
    if (!move) return move;
    const int place = startCard->Place();
    // The range is checked again because a forced auto-solve move skips the place check in the
    // base method. Place 0 has no card below, so no extra action is added.
    if (place > 0 && place <= CardsCount()) {
        const Card* below = _cards[static_cast<std::size_t>(place - 1)];
        if (!below->IsOpened()) {
            move->MoveAction = move->MoveAction | AdditionalMoveAction::OpenCardInSource;
        } else if (UnlockCards(GetStack(), startCard)) {
            move->MoveAction = move->MoveAction | AdditionalMoveAction::UnlockCardInSource;
        }
    }
    return move;
}

bool Tableau::UnlockCards(const std::vector<Card*>& run, const Card* card) const {
    // The run is listed top card first, so its back is the lowest card: the move must take the
    // whole run to qualify.
    if (run.empty() || run.back() != card) return false;
    if (run.size() >= 2 && run[run.size() - 2]->IsJoker()) return false;
    // The pile as it would be without the run: its own run must hold no card
    // that can be taken now.
    std::vector<Card*> rest(_cards.begin(), _cards.end() - static_cast<std::ptrdiff_t>(run.size()));
    const int restLength = GetStackLength(rest);
    for (int k = 0; k < restLength; ++k) {
        if (CanTake(rest[rest.size() - 1 - static_cast<std::size_t>(k)])) return false;
    }
    return true;
}

std::optional<Move> Tableau::GetAutoMove(Core::MoveType type) {
    if (!_data.IsAutoMoveFullStack) return std::nullopt;
    auto run = GetStack();
    if (run.size() < 13) return std::nullopt;
    // Computed before the run is moved into the Move, after which its size can no longer be relied
    // on. With 15 cards and a run of 13 the index is 1; with 13 cards it is -1, meaning nothing
    // lies below.
    const int below = CardsCount() - static_cast<int>(run.size()) - 1;
    Move move(this, std::move(run), type, 0.05f);
    if (below >= 0 && !_cards[static_cast<std::size_t>(below)]->IsOpened()) {
        move.MoveAction = move.MoveAction | AdditionalMoveAction::OpenCardInSource;
    }
    return move;
}

// --- Waste -----------------------------------------------------------------

int Waste::DrawCount() const {
    if (_game != nullptr && _game->GameMode == GameMode::Tutorial) return TutorialDrawCount;
    return std::max(_data.DrawCount, 0);
}

std::optional<Move> Waste::GetMove(Card* card) {
    if (card != nullptr) return Move(this, card, MoveType::Move);
    // A tap on an empty stock and waste does nothing: there is nothing to turn back.
    if (_cards.empty()) return std::nullopt;
    // Every card is face up, so the stock is used up and the whole pile is turned back, unless the
    // limit on passes is reached.
    if (OpenedCount() == CardsCount()) {
        if (_passesLimitProvider != nullptr && _passesLimitProvider->IsPassesLimitReached()) return std::nullopt;
        Move move(this, _cards, MoveType::TurnBack);
        move.Target = this;
        return move;
    }
    Move move(this, GetCardsToOpen(), _data.IsAutoDistribute ? MoveType::Distribute : MoveType::Open);
    // Cards turned from the stock stay in this pile, so it is both source and target.
    move.Target = this;
    move.MoveAction = AdditionalMoveAction::OpenMovedCards;
    return move;
}

std::vector<Card*> Waste::GetCardsToOpen() const {
    const int closed = CardsCount() - OpenedCount();
    const int n = std::min(DrawCount(), closed);
    std::vector<Card*> cards;
    cards.reserve(static_cast<std::size_t>(std::max(n, 0)));
    // Closed cards fill the indices below closed, with the stock top at closed - 1. With 24 cards,
    // 3 of them open, and a draw of 3, this gives indices 20, 19 and 18.
    for (int i = 0; i < n; ++i) cards.push_back(_cards[static_cast<std::size_t>(closed - 1 - i)]);
    return cards;
}

void Waste::OpenCards(const Move& move) {
    if (move.Source() != this) return;
    for (Card* card : move.Cards()) {
        // The main list stays as it is; turning only moves the border between closed and open
        // cards. The last card pushed becomes the waste top.
        _openedCards.push_back(card);
        card->SetOpened(true);
    }
}

void Waste::CloseCards(const Move& move) {
    if (move.Source() != this) return;
    for (Card* card : move.Cards()) {
        card->SetOpened(false);
        RemoveOpened(card);
    }
}

void Waste::TurnBack() {
    if (_game != nullptr) _game->Stats.WastePassesCount += 1;
    for (Card* card : _cards) card->SetOpened(false);
    // The order of the main list is untouched, so the next pass turns the same cards in the same
    // sequence.
    _openedCards.clear();
    if (_game != nullptr && _analytics != nullptr) _analytics->SendScreenActionWasteTrigger(*_game);
}

void Waste::UndoTurnBack() {
    if (_game != nullptr) _game->Stats.WastePassesCount -= 1;
    // The first card turned has the highest index, so walking backwards rebuilds the turn order
    // and leaves index 0 as the waste top.
    for (auto it = _cards.rbegin(); it != _cards.rend(); ++it) {
        (*it)->SetOpened(true);
        _openedCards.push_back(*it);
    }
}

void Waste::RemoveOpened(const Card* card) {
    auto it = std::find(_openedCards.begin(), _openedCards.end(), card);
    if (it != _openedCards.end()) _openedCards.erase(it);
}

void Waste::RenumberPlaces(int from) {
    for (int i = std::max(from, 0); i < CardsCount(); ++i) _cards[static_cast<std::size_t>(i)]->SetPlace(i);
}

bool Waste::Remove(Card* card) {
    const bool removed = CardsColumnBase::Remove(card);
    // The face-up flag tells whether the turn list holds the card, so a caller that wants it face
    // down must flip it after the removal.
    if (removed && card->IsOpened()) RemoveOpened(card);
    if (removed) RenumberPlaces(card->Place());
    return removed;
}

bool Waste::RemoveRange(const Move& move) {
    CardsColumnBase::RemoveRange(move);
    for (const Card* card : move.Cards()) {
        if (card->IsOpened()) RemoveOpened(card);
    }
    RenumberPlaces(0);
    return true;
}

int Waste::AddRange(const std::vector<Card*>& cards, int startIndex, int count) {
    count = CutCount(cards, startIndex, count);
    if (count < 1) return 0;
    // Fixed before the loop, so each new face-up card goes in at the same position and pushes the
    // earlier new ones up.
    const auto openedEnd = static_cast<std::ptrdiff_t>(_openedCards.size());
    // The border between stock and waste. With 10 cards, 3 of them open, new face-up A, B, C take
    // indices 7, 8, 9, and the turn list gains C, B, A. A ends on top as entry 5 of 13 cards: 13 -
    // 1 - 5 = 7.
    const int firstInsert = CardsCount() - OpenedCount();
    int insertAt = firstInsert;
    for (int i = 0; i < count; ++i) {
        Card* card = cards[static_cast<std::size_t>(startIndex + i)];
        _cards.insert(_cards.begin() + insertAt, card);
        card->SetParentId(Id());
        ++insertAt;
        // Face-up cards go under the earlier ones in turn order, so the first of them ends on top.
        if (card->IsOpened()) _openedCards.insert(_openedCards.begin() + openedEnd, card);
    }
    // Every place equals its index: face-up card j of the turn list sits at count - 1 - j.
    RenumberPlaces(firstInsert);
    return count;
}

void Waste::Clear() {
    CardsColumnBase::Clear();
    // Both lists must empty together, or TopCard would still return a card that has left the pile.
    _openedCards.clear();
}

}  // namespace Harrowdeck::Core
