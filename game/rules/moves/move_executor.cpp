/*
 * Carries out moves on the piles and takes them back, keeping the history, the score entries and
 * the move count in step. Applying checks the move first, then shifts cards, raises the score
 * events, turns the source card if asked, and records the result after that, since the saved form
 * includes points and card states. Undo works from the end of the history: GetUndoMove rebuilds
 * the last entry from where the cards now lie, and ApplyUndo reverses it. Entries hold no
 * pointers, so an entry can be rebuilt properly only once whatever came after it has been undone.
 */
#include "game/rules/moves/move_executor.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/rules/moves/core_game_controller.h"

namespace Harrowdeck::Core {

using CT = Core::ColumnType;
using ET = GameEventType;

// Pairs not listed here, such as foundation to foundation, give None.
GameEventType EventTypeProvider::GetEventType(CT source, CT target) {
    if (source == CT::Waste && target == CT::Foundation) return ET::MoveFromWasteToFoundation;
    if (source == CT::Waste && target == CT::Tableau) return ET::MoveFromWasteToTableau;
    if (source == CT::Tableau && target == CT::Foundation) return ET::MoveFromTableauToFoundation;
    if (source == CT::Tableau && target == CT::Tableau) return ET::MoveFromTableauToTableau;
    if (source == CT::Foundation && target == CT::Tableau) return ET::MoveFromFoundationToTableau;
    return ET::None;
}

// scoreApplied matters for tableau to tableau alone, where it selects the undo event of a move
// that earned stacking points.
GameEventType EventTypeProvider::GetUndoEventType(CT source, CT target, bool scoreApplied) {
    if (source == CT::Waste && target == CT::Foundation) return ET::UndoMoveFromWasteToFoundation;
    if (source == CT::Waste && target == CT::Tableau) return ET::UndoMoveFromWasteToTableau;
    if (source == CT::Tableau && target == CT::Foundation) return ET::UndoMoveFromTableauToFoundation;
    if (source == CT::Tableau && target == CT::Tableau) {
        return scoreApplied ? ET::UndoMoveFromTableauToTableauStack : ET::UndoMoveFromTableauToTableau;
    }
    if (source == CT::Foundation && target == CT::Tableau) return ET::UndoMoveFromFoundationToTableau;
    return ET::None;
}

namespace {
// Automatic runs, stock moves and boosters are excluded; ApplyMove and ApplyUndo raise the events
// for those types themselves, where there are any.
bool IsCardMoveType(MoveType type) {
    return type == MoveType::Move || type == MoveType::AutoMoveToFoundation;
}
}  // namespace

GameEventType EventTypeProvider::GetEventType(const Move& move) {
    if (!IsCardMoveType(move.MoveType()) || move.Source() == nullptr || move.Target == nullptr) return ET::None;
    return GetEventType(move.Source()->ColumnType(), move.Target->ColumnType());
}

GameEventType EventTypeProvider::GetUndoEventType(const Move& move) {
    if (!IsCardMoveType(move.MoveType()) || move.Source() == nullptr || move.Target == nullptr) return ET::None;
    return GetUndoEventType(move.Source()->ColumnType(), move.Target->ColumnType(), move.ScoreApplied);
}

MoveExecutor::MoveExecutor(GameBase& game, CoreGameController& controller)
    : _game(game), _coreGameController(controller) {
    // Forwards the executor's own event to the game, so a single Raise reaches both the game and
    // outside subscribers.
    _gameMovesToken = OnMovesChanged.Subscribe([this] { _game.OnMovesChanged(); });
}

MoveExecutor::~MoveExecutor() {
    Dispose();
}

void MoveExecutor::Dispose() {
    OnMovesChanged.Clear();
    OnMovesCountChanged.Clear();
}

int MoveExecutor::Invoke(GameEventType type) {
    return _coreGameController.InvokeGameEvent(type);
}

void MoveExecutor::MoveCards(Move& move) {
    move.Source()->RemoveRange(move);
    move.Target->AddRange(move.Cards());
}

// The first switch only checks and throws, the second one acts. A new move type must be added to
// both: missing from the first it is rejected, and missing from the second it would be recorded
// without having moved a card.
void MoveExecutor::ApplyMove(Move& move) {
    switch (move.MoveType()) {
        case MoveType::Move:
        case MoveType::AutoMoveToFoundation:
        case MoveType::AutoMove:
        case MoveType::AcesBooster:
            if (move.Source() == nullptr || move.Target == nullptr) {
                throw std::invalid_argument("A card move needs a source and a target: " + move.ToString());
            }
            break;
        case MoveType::Open:
        case MoveType::TurnBack:
            if (dynamic_cast<Waste*>(move.Source()) == nullptr) {
                throw std::invalid_argument("A stock move needs a stock-and-waste source: " + move.ToString());
            }
            break;
        case MoveType::Distribute:
            if (move.Source() == nullptr) throw std::invalid_argument("A deal needs a source: " + move.ToString());
            break;
        default:
            throw std::out_of_range(std::string("Unsupported move type to apply: ") + ToString(move.MoveType()));
    }

    // The growth of this list during the move tells InsertScore how many entries at its end belong
    // to this move.
    const auto scoresBefore = static_cast<int>(_game.AppliedScores.size());
    bool counted = true;
    switch (move.MoveType()) {
        case MoveType::Move:
        case MoveType::AutoMoveToFoundation: {
            const GameEventType e = EventTypeProvider::GetEventType(move);
            MoveCards(move);
            move.Score = Invoke(e);
            break;
        }
        case MoveType::Open:
            // The static_cast relies on the dynamic_cast check in the first switch, here and for
            // TurnBack.
            static_cast<Waste*>(move.Source())->OpenCards(move);
            break;
        case MoveType::TurnBack:
            static_cast<Waste*>(move.Source())->TurnBack();
            move.Score = Invoke(ET::RecycleWaste);
            break;
        case MoveType::Distribute:
            if (_game.Tableaux().empty()) {
                counted = false;
            } else {
                Distribute(move);
                if (_game.Services.Haptics != nullptr) _game.Services.Haptics->OnDistributeFromWaste();
                if (_game.Services.Analytics != nullptr) _game.Services.Analytics->SendScreenActionWasteTrigger(_game);
            }
            break;
        case MoveType::AutoMove:
            MoveCards(move);
            counted = false;
            break;
        case MoveType::AcesBooster:
            MoveCards(move);
            move.Score = Invoke(ET::MoveAceBoosterToFoundation);
            break;
        default:
            break;
    }

    ICardsColumn* source = move.Source();
    if (move.MoveType() != MoveType::AcesBooster && source != nullptr) {
        // This runs after the cards have left, so the top card is the one that was beneath them.
        // If the pile is now empty there is nothing to turn.
        if (HasFlag(move.MoveAction, AdditionalMoveAction::OpenCardInSource) && source->TopCard() != nullptr) {
            source->TopCard()->SetOpened(true);
            source->UpdateCardsCanMove();
            if (source->ColumnType() == CT::Tableau) move.AdditionalScore = Invoke(ET::FlipTableauCard);
        }
        if (HasFlag(move.MoveAction, AdditionalMoveAction::UnlockCardInSource) && source->ColumnType() == CT::Tableau) {
            move.AdditionalScore = Invoke(ET::UnlockTableauCard);
        }
    }
    if (counted) IncrementMovesCount();

    // Recording waits until Score and AdditionalScore are set, because GetSerializedMove copies
    // them.
    Record(move);
    // An index of 0 or more means the move was inserted rather than appended. An appended move
    // already has its score entries at the end, where they belong.
    if (move.MoveIndex >= 0) InsertScore(move, static_cast<int>(_game.AppliedScores.size()) - scoresBefore);
    OnMovesChanged.Raise();
    _coreGameController.CheckAutoSolve(true);
}

// Chooses the place in the history: a valid preset index first, then the search for automatic
// moves, and otherwise the end. MoveIndex is left at -1 for an appended or unrecorded move, which
// ApplyMove reads afterwards.
void MoveExecutor::Record(Move& move) {
    const int length = static_cast<int>(_game.Moves.size());
    if (move.MoveIndex != -1 && move.MoveIndex >= 0 && move.MoveIndex <= length) {
        _game.Moves.insert(_game.Moves.begin() + move.MoveIndex, GetSerializedMove(move));
        return;
    }
    if (move.MoveType() == MoveType::AutoMove) {
        // Recorded right after the move that completed the run (the latest move onto its
        // pile, a deal lands on every tableau), so that one undo takes both back.
        const int sourceId = move.Source()->Id();
        // Searching backwards finds the latest match. With a history of a move onto pile 8
        // followed by a move onto pile 9, an automatic move out of pile 8 matches entry 0 and is
        // inserted at 1.
        for (int i = length - 1; i >= 0; --i) {
            const SerializedMove& earlier = _game.Moves[static_cast<std::size_t>(i)];
            if (earlier.TargetId == sourceId || earlier.MoveType() == MoveType::Distribute) {
                move.MoveIndex = i + 1;
                _game.Moves.insert(_game.Moves.begin() + move.MoveIndex, GetSerializedMove(move));
                return;
            }
        }
        // No earlier move explains this one, so it stays out of the history and cannot be undone.
        move.MoveIndex = -1;
        return;
    }
    move.MoveIndex = -1;
    _game.Moves.push_back(GetSerializedMove(move));
}

// Works out from a saved move how many entries it added to AppliedScores, since the history does
// not store that number. It has to mirror the events ApplyMove raises. A tableau move that also
// turned a card counts 2: one for the move, one for the flip.
int MoveExecutor::CountScoreEntries(const SerializedMove& saved) const {
    int count = 0;
    const auto* provider = _game.ColumnProvider.get();
    auto typeOf = [provider](int id) {
        if (provider == nullptr || id < 0) return CT::None;
        try {
            return provider->GetColumn(id)->ColumnType();
        } catch (const std::invalid_argument&) {
            // An unknown pile id counts as no pile, so an odd record adds nothing instead of
            // stopping the current move.
            return CT::None;
        }
    };
    switch (saved.MoveType()) {
        case MoveType::Move:
        case MoveType::AutoMoveToFoundation:
            if (GameEventTypeExtensions::IsPlayerMove(
                    EventTypeProvider::GetEventType(typeOf(saved.SourceId), typeOf(saved.TargetId)))) {
                ++count;
            }
            break;
        case MoveType::TurnBack:
            ++count;
            break;
        default:
            break;
    }
    if (saved.MoveType() != MoveType::AcesBooster && typeOf(saved.SourceId) == CT::Tableau) {
        if (HasFlag(saved.MoveAction(), AdditionalMoveAction::OpenCardInSource)) ++count;
        if (HasFlag(saved.MoveAction(), AdditionalMoveAction::UnlockCardInSource)) ++count;
    }
    return count;
}

// Example: the scores are a, b, c, n, where n is new and c belongs to one later move. Then count
// is 4, entriesAdded 1 and later 1, so to is 2 and the rotation gives a, b, n, c.
void MoveExecutor::InsertScore(const Move& move, int entriesAdded) {
    // The entries the inserted move appended go in front of the entries of the
    // moves recorded after it, so that undo takes each move's own points back.
    auto& scores = _game.AppliedScores;
    const int last = static_cast<int>(_game.Moves.size()) - 1;
    if (entriesAdded <= 0 || scores.empty() || move.MoveIndex < 0 || move.MoveIndex >= last) return;
    int later = 0;
    for (int i = move.MoveIndex + 1; i <= last; ++i)
        later += CountScoreEntries(_game.Moves[static_cast<std::size_t>(i)]);
    const int count = static_cast<int>(scores.size());
    // The clamp keeps the position inside the older entries even when later is larger than the
    // number of entries present.
    const int to = std::clamp(count - entriesAdded - later, 0, count - entriesAdded);
    std::rotate(scores.begin() + to, scores.end() - entriesAdded, scores.end());
}

// Deals the cards round the tableaux in order, starting again at the first when there are more
// cards than tableaux. Ten cards on four tableaux put cards 0, 4 and 8 on the first one.
void MoveExecutor::Distribute(Move& move) {
    move.Source()->RemoveRange(move);
    const auto& tableaux = _game.Tableaux();
    const auto* rules = _game.RulesProvider ? _game.RulesProvider->GetColumnRules(CT::Tableau) : nullptr;
    const bool open = HasFlag(move.MoveAction, AdditionalMoveAction::OpenMovedCards);
    int total = 0;
    for (std::size_t i = 0; i < move.Cards().size(); ++i) {
        Card* card = move.Cards()[i];
        if (open) card->SetOpened(true);
        ICardsColumn* tableau = tableaux[i % tableaux.size()];
        // The check has to come before AddCard, because afterwards the top card would be the dealt
        // card itself. The pushed index lets UndoDistribute recognise which cards earned points.
        if (tableau->TopCard() != nullptr && rules != nullptr && rules->AreCardsStackable(tableau->TopCard(), card)) {
            _game.CardsIndexesWithScore.push_back(static_cast<std::uint8_t>(_game.CardProvider->GetCardIndex(card)));
            total += Invoke(ET::MoveFromTableauToTableauStack);
        }
        tableau->AddCard(card);
    }
    move.Score = total;
}

// Takes the cards back last dealt first. That matches the order in which CardsIndexesWithScore was
// filled, so comparing with its last element is enough to find the cards that scored.
void MoveExecutor::UndoDistribute(Move& move) {
    std::vector<Card*> collected;
    collected.reserve(move.Cards().size());
    for (auto it = move.Cards().rbegin(); it != move.Cards().rend(); ++it) {
        Card* card = *it;
        const int index = _game.CardProvider->GetCardIndex(card);
        if (!_game.CardsIndexesWithScore.empty() && _game.CardsIndexesWithScore.back() == index) {
            _game.CardsIndexesWithScore.pop_back();
            Invoke(ET::UndoMoveFromTableauToTableauStack);
        }
        _game.ColumnProvider->GetColumn(card->ParentId())->Remove(card);
        card->SetOpened(false);
        collected.push_back(card);
    }
    // The list is now in reverse deal order, which puts the first card dealt back on top of the
    // stock.
    move.Source()->AddRange(collected);
}

void MoveExecutor::UndoCardMove(Move& move) {
    ICardsColumn* source = move.Source();
    // The source card is turned face down before the moved cards come back; after AddRange the top
    // card would be one of those instead.
    if (HasFlag(move.MoveAction, AdditionalMoveAction::OpenCardInSource) && source->TopCard() != nullptr) {
        source->TopCard()->SetOpened(false);
        Invoke(ET::UndoFlipTableauCard);
    }
    if (HasFlag(move.MoveAction, AdditionalMoveAction::UnlockCardInSource)) Invoke(ET::UndoUnlockTableauCard);
    move.Target->RemoveRange(move);
    source->AddRange(move.Cards());
}

// Reverses a move already taken out of the history; nothing is pushed back, so there is no redo
// entry. An unsupported type throws before a pile is touched.
void MoveExecutor::ApplyUndo(Move& move) {
    bool counted = true;
    switch (move.MoveType()) {
        case MoveType::Move:
        case MoveType::AutoMoveToFoundation: {
            UndoCardMove(move);
            const GameEventType e = EventTypeProvider::GetUndoEventType(move);
            // A scored stacking move left its card index at the end of the list, and it is dropped
            // along with the points.
            if (e == ET::UndoMoveFromTableauToTableauStack && !_game.CardsIndexesWithScore.empty()) {
                _game.CardsIndexesWithScore.pop_back();
            }
            Invoke(e);
            break;
        }
        case MoveType::Open:
            static_cast<Waste*>(move.Source())->CloseCards(move);
            break;
        case MoveType::TurnBack:
            static_cast<Waste*>(move.Source())->UndoTurnBack();
            Invoke(ET::UndoRecycleWaste);
            break;
        case MoveType::Distribute:
            UndoDistribute(move);
            break;
        case MoveType::AutoMove:
            // GetMoveCards lists the run as it lies on the target. Reversing it restores the order
            // it had on its source before UndoCardMove puts it back.
            std::reverse(move.MutableCards().begin(), move.MutableCards().end());
            UndoCardMove(move);
            counted = false;
            break;
        default:
            throw std::out_of_range(std::string("Unsupported move type to undo: ") + ToString(move.MoveType()));
    }
    OnMovesChanged.Raise();
    Invoke(ET::Undo);
    // Undoing raises the count instead of lowering it: a move and its undo make 2.
    if (counted) IncrementMovesCount();
    _coreGameController.CheckAutoSolve(true);
}

std::optional<Move> MoveExecutor::GetUndoMove() {
    if (_game.Moves.empty()) return std::nullopt;
    std::optional<Move> move;
    try {
        move = GetMoveFromSerialized(_game.Moves.back());
    } catch (const std::exception&) {
        // A saved move that cannot be rebuilt is not offered for undo and stays in the history.
        return std::nullopt;
    }
    // The entry is removed only after the rebuild has succeeded. An AcesBooster entry does not get
    // this far, because GetMoveCards throws for it, so it blocks undo of everything recorded
    // before it.
    _game.Moves.pop_back();
    return move;
}

SerializedMove MoveExecutor::GetSerializedMove(const Move& move) const {
    SerializedMove saved;
    saved.SourceId = move.Source() != nullptr ? move.Source()->Id() : -1;
    saved.TargetId = move.Target != nullptr ? move.Target->Id() : -1;
    saved.MoveActionInt = static_cast<std::int32_t>(move.MoveAction);
    saved.MoveTypeInt = static_cast<std::int32_t>(move.MoveType());
    saved.Cards.reserve(move.Cards().size());
    for (const Card* card : move.Cards()) saved.Cards.push_back(card->GetSerializedData());
    saved.Score = move.ScoreApplied;
    saved.OpenCardScoreValue = move.AdditionalScore;
    saved.ScoreValue = move.Score;
    return saved;
}

// Finds the moved cards by position, not by identity: of the saved card list only its length is
// used. A pile with too few cards gives an empty list rather than an exception.
std::vector<Card*> MoveExecutor::GetMoveCards(const SerializedMove& saved, ICardsColumn* source,
                                              ICardsColumn* target) const {
    const int n = static_cast<int>(saved.Cards.size());
    std::vector<Card*> cards;
    switch (saved.MoveType()) {
        case MoveType::Move:
        case MoveType::AutoMove:
        case MoveType::AutoMoveToFoundation: {
            if (target == nullptr || target->CardsCount() < n) return cards;
            const auto& list = target->Cards();
            cards.assign(list.end() - n, list.end());
            return cards;
        }
        case MoveType::Open: {
            auto* waste = dynamic_cast<Waste*>(source);
            // Only face-up cards can have been turned by the move, so the count is checked against
            // them and not against the whole pile.
            if (waste == nullptr || n == 0 || n > waste->OpenedCount()) return cards;
            const auto& opened = waste->OpenedCards();
            cards.assign(opened.end() - n, opened.end());
            return cards;
        }
        case MoveType::TurnBack:
            return source->Cards();
        case MoveType::Distribute: {
            const auto& tableaux = _game.Tableaux();
            if (tableaux.empty()) return cards;
            const int t = static_cast<int>(tableaux.size());
            for (int i = 0; i < n; ++i) {
                // Card i went onto tableau i mod t; later deals onto the same tableau lie on it.
                const ICardsColumn* tableau = tableaux[static_cast<std::size_t>(i % t)];
                // Counts the later cards of the same deal lying on card i. With n = 10 and t = 4,
                // card 1 has (10 - 1 - 1) / 4 = 2 above it, cards 5 and 9.
                const int fromTop = (n - 1 - i) / t;
                const int index = tableau->CardsCount() - 1 - fromTop;
                if (index < 0) return {};
                cards.push_back(tableau->Cards()[static_cast<std::size_t>(index)]);
            }
            return cards;
        }
        default:
            throw std::out_of_range(std::string("Unsupported move type to rebuild: ") + ToString(saved.MoveType()));
    }
}

// The target is optional, but the source is looked up even when its id is -1, so a record without
// a source depends on GetColumn's answer to that id.
Move MoveExecutor::GetMoveFromSerialized(const SerializedMove& saved) const {
    ICardsColumn* source = _game.ColumnProvider->GetColumn(saved.SourceId);
    ICardsColumn* target = saved.TargetId == -1 ? nullptr : _game.ColumnProvider->GetColumn(saved.TargetId);
    Move move(source, GetMoveCards(saved, source, target), saved.MoveType());
    move.Target = target;
    move.MoveAction = saved.MoveAction();
    move.ScoreApplied = saved.Score;
    move.Score = saved.ScoreValue;
    move.AdditionalScore = saved.OpenCardScoreValue;
    move.MoveIndex = -1;
    return move;
}

// Empties the history but leaves AppliedScores and the move count as they are.
void MoveExecutor::ClearMoves() {
    _game.Moves.clear();
    OnMovesChanged.Raise();
}

void MoveExecutor::IncrementMovesCount() {
    _game.Stats.MovesCount += 1;
    OnMovesCountChanged.Raise(_game.Stats.MovesCount);
}

}  // namespace Harrowdeck::Core
