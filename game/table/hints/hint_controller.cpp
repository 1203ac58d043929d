/*
 * Keeps the current list of hints with its type, and the pointer effects that mark columns for the
 * player. UpdateHints takes the list from the hint provider, while the autosolve variants work it
 * out from the tableaux, the waste and the foundations. Moves found here pass through AddHint,
 * which refuses one that clashes with a hint already listed, so the order of the searches decides
 * which moves win. When no move is left, an event shared by all controllers can be raised.
 */
#include "game/table/hints/hint_controller.h"

#include <algorithm>

namespace Harrowdeck::GameView {
namespace {

using Core::Card;
using Core::ICardsColumn;

bool HoldsCard(const Core::Move& move, const Card* card) {
    const auto& cards = move.Cards();
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

}  // namespace

// Columns, providers and the game are kept by reference or plain pointer and must outlive the
// controller. The waste and the tutor effects may be null, which the methods check before use.
HintController::HintController(Core::GameBase& game, Scripts::Klondike::Hint::IHintProvider& hintProvider,
                               Core::IAutoSolveProvider& autoSolveProvider, Session::ITutorEffectView* tutorEffects,
                               const IWinscreenAbGroups& abGroups, const Session::GameModeProvider& gameModeProvider)
    : _game(game),
      _hintProvider(hintProvider),
      _autoSolveProvider(autoSolveProvider),
      _passesLimitProvider(game.PassesLimitProvider.get()),
      _tutorEffects(tutorEffects),
      _tableaux(game.Tableaux()),
      _foundations(game.Foundations()),
      _waste(game.FirstWaste()),
      _abGroups(abGroups),
      _gameModeProvider(gameModeProvider) {}

HintController::~HintController() = default;

Scripts::Klondike::Hint::HintModel HintController::CurrentHint() const {
    Scripts::Klondike::Hint::HintModel hint;
    hint.HintType = _hintType;
    hint.Hints = _hints;
    return hint;
}

// The static local makes one event for the whole program, created on first use. Subscribers
// therefore hear every controller, and Clear in Dispose removes them for all.
Quillfern::Core::Event<>& HintController::NoMoreMovesStage() {
    static Quillfern::Core::Event<> stage;
    return stage;
}

// List and type are replaced before the event goes out, so a subscriber that asks for CurrentHint
// sees the new state.
void HintController::UpdateHints() {
    _hints.clear();
    auto model = _hintProvider.GetHint();
    _hints = std::move(model.Hints);
    _hintType = model.HintType;
    if (_gameModeProvider.CurrentGameMode() == Core::GameMode::HighScore && _hintType == HintType::NoMoves &&
        _game.State() != Core::GameState::Finished) {
        InvokeNoMoreMovesStageExternal();
    }
}

void HintController::InvokeNoMoreMovesStage() {
    if (NoMoreMovesStage().HasSubscribers()) NoMoreMovesStage().Raise();
}

// Stays silent when either group equals HintGroup; both must differ from it for the event to be
// raised.
void HintController::InvokeNoMoreMovesStageExternal() {
    if (_abGroups.WinscreenNewGroup() == IWinscreenAbGroups::HintGroup) return;
    if (_abGroups.WinscreenOldGroup() == IWinscreenAbGroups::HintGroup) return;
    if (_hintType == HintType::NoMoves) InvokeNoMoreMovesStage();
}

// Tries the cases from most to least useful: a move on the table, a move after drawing, a free
// card for a joker, nothing. Tableau moves are collected before waste moves and so take precedence
// when both need the same column.
void HintController::UpdateHintsAutosolve() {
    _hints.clear();
    AddTableauMoves();
    AddWasteMoves();
    // Moves that carry a joker are dropped before the emptiness test, so a list made only of such
    // moves falls through to the later cases.
    std::erase_if(_hints, [](const HintItem& hint) {
        const auto& cards = hint.Move.Cards();
        return std::any_of(cards.begin(), cards.end(), [](const Card* c) { return c->IsJoker(); });
    });
    if (!_hints.empty()) {
        _hintType = HintType::GeneralMoves;
        return;
    }
    // A hit leaves the move of the card still to be drawn in the list, while the type tells that
    // the waste has to be drawn or turned first.
    if (IsMoveWhenOpenCard()) {
        _hintType = _waste->OpenedCount() == _waste->CardsCount() ? HintType::TurnWaste : HintType::OpenCard;
        return;
    }
    for (ICardsColumn* tableau : _tableaux) {
        const Card* top = tableau->TopCard();
        if (top != nullptr && top->IsJoker()) {
            _hintType = HintType::PutFreeCardOnJoker;
            if (JokerHint) JokerHint(tableau);
            return;
        }
    }
    _hintType = HintType::NoMoves;
}

void HintController::AddTableauMoves() {
    const std::size_t n = _tableaux.size();
    for (std::size_t i = 0; i < n; ++i) {
        ICardsColumn* tableau = _tableaux[i];
        Card* top = tableau->TopCard();
        int rank = 0;
        int suit = 0;
        // Fills in the rank and suit that this column would accept; both are tested as bit masks
        // further on.
        if (tableau->IsCardCandidate(rank, suit)) {
            for (std::size_t j = 0; j < n; ++j) {
                if (j != i) AddMovesToTargetTableau(tableau, _tableaux[j], rank, suit);
            }
        }
        if (top != nullptr) AddMoveToFoundation(tableau, top);
    }
}

// Looks in `source`, from its top card downwards, for the run that `target` wants. With a wanted
// rank of 8, cards of rank 2 and 4 are passed over, 8 is the match, and 16 ends the search. A
// closed card or one the column does not release ends it too.
void HintController::AddMovesToTargetTableau(ICardsColumn* target, ICardsColumn* source, int targetRank,
                                             int targetSuit) {
    const auto& cards = source->Cards();
    for (std::size_t i = cards.size(); i-- > 0;) {
        Card* card = cards[i];
        const int rank = Core::ToInt(card->Rank());
        if (!card->IsOpened() || rank > targetRank || !source->CanTake(card)) return;
        if ((rank & targetRank) == 0) continue;  // below the wanted rank: look one card deeper
        if ((Core::ToInt(card->Suit()) & targetSuit) == 0) return;
        const auto move = source->GetMove(card);
        if (!move || !target->CanMove(&*move, target)) return;
        // Only a move that turns a card, uncovers a joker or empties its pile onto another helps.
        const bool helps = i == 0 ? target->CardsCount() > 0 : !cards[i - 1]->IsOpened() || cards[i - 1]->IsJoker();
        if (helps) AddHint(source, target, card);
        return;
    }
}

// The first foundation that accepts the card decides. False can also mean that AddHint refused the
// move, so true stands for a hint really added.
bool HintController::AddMoveToFoundation(ICardsColumn* column, Card* topCard) {
    for (ICardsColumn* foundation : _foundations) {
        if (foundation->CanMove(topCard)) return AddHint(column, foundation, topCard) != nullptr;
    }
    return false;
}

void HintController::AddWasteMoves() {
    if (_waste != nullptr && _waste->TopCard() != nullptr) AddWasteMoves(_waste->TopCard());
}

// Adds at most one hint: a foundation is preferred, then the first accepting tableau whose top
// card is not a joker.
void HintController::AddWasteMoves(Card* card) {
    if (AddMoveToFoundation(_waste, card)) return;
    for (ICardsColumn* tableau : _tableaux) {
        if (!tableau->CanMove(card)) continue;
        const Card* top = tableau->TopCard();
        if (top != nullptr && top->IsJoker()) continue;
        AddHint(_waste, tableau, card);
        return;
    }
}

// Plays the coming draws through on indexes only, without changing the waste, until some drawn
// card has a move. With 24 cards, a draw of 3 and the top at place 20 it tests 17, 14, 11, 8, 5, 2
// and 0, turns the pile and tests 21.
bool HintController::IsMoveWhenOpenCard() {
    if (_waste == nullptr) return false;
    const int n = _waste->CardsCount();
    const int opened = _waste->OpenedCount();
    // At least 1, because with a draw of 0 the loop below would never advance.
    const int d = std::max(_waste->ColumnData().DrawCount, 1);
    const bool limitReached = _passesLimitProvider != nullptr && _passesLimitProvider->IsPassesLimitReached();
    // Every card is open and no pass is left, so nothing more can be drawn; a running autosolve
    // skips this early exit.
    if (!_autoSolveProvider.IsAutoSolveRunning() && opened == n && limitReached) return false;
    if (n == 0) return false;
    const Card* top = _waste->TopCard();
    const int p = top != nullptr ? top->Place() : n;
    int c = p;
    int e = p + d;
    bool turned = false;
    bool reachedStart = false;
    // At most one full cycle through the stock: n / d + 1 steps.
    while (true) {
        e -= d;
        // `e` falls by one draw per step, the turning step included, and ends the search after a
        // full cycle.
        if (e < p - n) return false;
        if (c == 0) reachedStart = true;
        if (c - d < 0 && reachedStart) {
            if (limitReached || turned) return false;
            c = n;
            turned = true;
            continue;
        }
        // A last draw of fewer than `d` cards stops at index 0 instead of going negative.
        c = std::max(c - d, 0);
        AddWasteMoves(_waste->Cards()[static_cast<std::size_t>(c)]);
        // Relies on the list being empty on entry, as it is in UpdateHintsAutosolve; an older hint
        // would count as a hit.
        if (!_hints.empty()) return true;
    }
}

// Takes the lowest card outside the foundations, wherever it lies, and offers it to them. A closed
// card is opened in the model itself, and the hint type is left as it was.
void HintController::UpdateHintsForceAutosolve() {
    _hints.clear();
    GetCardsFromWasteAndTableaus();
    if (_allCards.empty()) return;
    Card* lowest = _allCards.front();
    if (!lowest->IsOpened()) lowest->SetOpened(true);
    ICardsColumn* source = GetSourceColumn(lowest);
    _allCards.erase(_allCards.begin());
    if (source != nullptr) AddMoveToFoundation(source, lowest);
}

void HintController::GetCardsFromWasteAndTableaus() {
    _allCards.clear();
    auto addFrom = [this](const ICardsColumn* column) {
        for (Card* card : column->Cards()) {
            if (!card->IsJoker()) _allCards.push_back(card);
        }
    };
    if (_waste != nullptr) addFrom(_waste);
    for (const ICardsColumn* tableau : _tableaux) addFrom(tableau);
    // The stable sort keeps equal cards in the order collected, waste before tableaux.
    std::stable_sort(_allCards.begin(), _allCards.end(),
                     [](const Card* a, const Card* b) { return a->CompareTo(*b) < 0; });
}

ICardsColumn* HintController::GetSourceColumn(const Card* card) const {
    auto holds = [card](const ICardsColumn* column) {
        const auto& cards = column->Cards();
        return std::find(cards.begin(), cards.end(), card) != cards.end();
    };
    if (_waste != nullptr && holds(_waste)) return _waste;
    for (ICardsColumn* tableau : _tableaux) {
        if (holds(tableau)) return tableau;
    }
    return nullptr;
}

// Changes the rules of the running game to single draws, then swaps in a pass limit provider of
// its own. The unique_ptr keeps that provider alive for the plain pointer used in the searches;
// the game's own provider is not replaced.
void HintController::AutoSolve() {
    if (!_game.GameRules->Wastes.empty()) {
        _game.GameRules->Wastes.front().DrawCount = 1;
        _game.GameRules->Wastes.front().PassLimit = -1;
    }
    _unlimitedPasses = std::make_unique<Core::UnlimitedPassesLimitProvider>();
    _passesLimitProvider = _unlimitedPasses.get();
}

// Returns null when the card already leads a hint, a column or card is taken, or the source offers
// no move. The returned pointer lasts only until the list changes again.
HintItem* HintController::AddHint(ICardsColumn* source, ICardsColumn* target, Card* card) {
    for (const HintItem& hint : _hints) {
        if (hint.Move.FirstCard() == card) return nullptr;
    }
    if (IsSourceColumnLocked(source) || IsTargetColumnLocked(target)) return nullptr;
    auto move = source->GetMove(card);
    if (!move || IsAnyCardLocked(*move)) return nullptr;
    move->Target = target;
    _hints.emplace_back(std::move(*move));
    return &_hints.back();
}

// A source may serve several hints but must not be the target of one. With A to B listed, B to C
// is refused here, while A to C can still pass.
bool HintController::IsSourceColumnLocked(const ICardsColumn* column) const {
    return std::any_of(_hints.begin(), _hints.end(), [column](const HintItem& h) {
        return h.Move.Target == column || (h.NextMove && h.NextMove->Target == column);
    });
}

// Stricter than the source check: a target may not appear in another hint on either side.
bool HintController::IsTargetColumnLocked(const ICardsColumn* column) const {
    auto touches = [column](const Core::Move& m) { return m.Source() == column || m.Target == column; };
    return std::any_of(_hints.begin(), _hints.end(),
                       [&](const HintItem& h) { return touches(h.Move) || (h.NextMove && touches(*h.NextMove)); });
}

bool HintController::IsAnyCardLocked(const Core::Move& move) const {
    for (const Card* card : move.Cards()) {
        for (const HintItem& hint : _hints) {
            if (HoldsCard(hint.Move, card) || (hint.NextMove && HoldsCard(*hint.NextMove, card))) return true;
        }
    }
    return false;
}

void HintController::AddPointer(ICardsColumn& column) {
    if (_tutorEffects == nullptr) return;
    _effects.push_back(_tutorEffects->CreateTutorEffect(column.ColumnType(), column.Id(), false));
}

// Marks every column that accepts the card but returns just the first, or null when none does.
ICardsColumn* HintController::PointAtAccepting(const std::vector<ICardsColumn*>& candidates, const Card* card) {
    ICardsColumn* first = nullptr;
    for (ICardsColumn* candidate : candidates) {
        if (!candidate->CanMove(card)) continue;
        AddPointer(*candidate);
        if (first == nullptr) first = candidate;
    }
    return first;
}

void HintController::AddSpecialHint(Core::ColumnType typeFrom, int numberFrom, Core::ColumnType typeTo,
                                    int numberCard) {
    using Core::ColumnType;
    ClearEffects();
    // With -1 the hint is built here from the top card of tableau `numberFrom`; other values
    // choose a case by the column types alone.
    if (numberCard == -1) {
        _hints.clear();
        if (typeFrom != ColumnType::Tableau) return;
        // A scripted step names an existing tableau; any other index shows nothing.
        if (numberFrom < 0 || numberFrom >= static_cast<int>(_tableaux.size())) return;
        ICardsColumn* source = _tableaux[static_cast<std::size_t>(numberFrom)];
        Card* top = source->TopCard();
        if (top == nullptr) return;
        ICardsColumn* target = PointAtAccepting(typeTo == ColumnType::Foundation ? _foundations : _tableaux, top);
        // When no column accepts the card, the hint points back at its own source.
        AddHint(source, target != nullptr ? target : source, top);
        return;
    }
    // Keeps the present list and marks the target of its first hint, so the hints must have been
    // updated before.
    if (typeFrom == ColumnType::Tableau && typeTo == ColumnType::Tableau) {
        ClearEffects();
        if (!_hints.empty() && _hints.front().Move.Target != nullptr) AddPointer(*_hints.front().Move.Target);
        return;
    }
    if (typeFrom == ColumnType::Waste && typeTo == ColumnType::Tableau) {
        _hints.clear();
        if (_waste == nullptr || _waste->TopCard() == nullptr) return;
        Card* top = _waste->TopCard();
        ICardsColumn* target = PointAtAccepting(_tableaux, top);
        AddHint(_waste, target != nullptr ? target : _waste, top);
        return;
    }
    if (typeFrom == ColumnType::Waste && typeTo == ColumnType::Waste) _hints.clear();
}

void HintController::AddSpecialHint(ICardsColumn& toColumn) {
    ClearEffects();
    AddPointer(toColumn);
}

void HintController::AddEffectEmptyTableaux() {
    for (ICardsColumn* tableau : _tableaux) {
        if (tableau->CardsCount() == 0) AddPointer(*tableau);
    }
}

void HintController::AddEffectEmptyTableau(int tableauId) {
    if (_tutorEffects == nullptr) return;
    for (ICardsColumn* tableau : _tableaux) {
        if (tableau->Id() == tableauId) {
            _tutorEffects->CreateTutorEffectForEmptyColumn(tableau->ColumnType(), tableau->Id());
            return;
        }
    }
}

// Handles are destroyed before the list is emptied, since they are the only link to the effects
// made by AddPointer.
void HintController::ClearEffects() {
    if (_tutorEffects != nullptr) {
        for (int handle : _effects) _tutorEffects->DestroyTutorEffect(handle);
    }
    _effects.clear();
}

void HintController::Dispose() {
    NoMoreMovesStage().Clear();
    JokerHint = nullptr;
}

// Raises the event in any game mode, but only if the waste is empty, no tableau has an automatic
// move and some card is left. An entirely empty table stays silent.
void SpiderHintController::UpdateHints() {
    auto model = _hintProvider.GetHint();
    _hints = std::move(model.Hints);
    _hintType = model.HintType;
    if (_hintType != HintType::NoMoves || (_waste != nullptr && _waste->CardsCount() > 0)) return;
    bool allEmpty = true;
    for (ICardsColumn* column : _tableaux) {
        if (auto* tableau = dynamic_cast<Core::Tableau*>(column)) {
            if (tableau->GetAutoMove(Core::MoveType::AutoMove)) return;
        }
        if (column->CardsCount() > 0) allEmpty = false;
    }
    if (!allEmpty) InvokeNoMoreMovesStageExternal();
}

}  // namespace Harrowdeck::GameView
