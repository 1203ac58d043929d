/*
 * Keeps one flag, whether undo may be pressed, in step with the table. A finished card move or a
 * created joker refreshes the last move's type and the joker mark, and the flag is then worked out
 * anew from both. Subscribe restores the flag from the stored value; later changes go through
 * SetIsUndoAvailable, which stores them under the save key before raising the event. ShowTooltip
 * reads the same marks to choose its text.
 */
#include "game/screen/undo_helper.h"

#include "engine/ui/rect_transform.h"
#include "game/rules/model/game_base.h"
#include "game/screen/boosters/joker_provider.h"
#include "game/screen/game_screen_vc.h"
#include "game/screen/harrowdeck_local_keys.h"
#include "game/screen/undo_click_provider.h"
#include "game/table/controller/game_controller.h"

namespace Harrowdeck::GameScreen {

// Defaulted here and not in the header, where UndoClickProvider is only declared: the unique_ptr
// member needs the full type.
UndoHelper::UndoHelper() = default;

UndoHelper::~UndoHelper() {
    Unsubscribe();
}

bool UndoHelper::HasMoves() const {
    const auto* game = _window ? _window->Services().Game : nullptr;
    return game && !game->Moves.empty();
}

// With no recorded move the earlier type stays as it was.
void UndoHelper::NoteLastMoveType() {
    const auto* game = _window ? _window->Services().Game : nullptr;
    if (game && !game->Moves.empty()) _lastMoveType = game->Moves.back().MoveType();
}

void UndoHelper::Subscribe(GameScreenVc& window, Engine::UI::RectTransform* anchor) {
    Unsubscribe();
    _window = &window;
    _anchor = anchor;
    const auto& s = window.Services();
    _clickProvider = s.Data ? std::make_unique<UndoClickProvider>(*s.Data) : nullptr;
    if (s.Table) {
        // Both handlers set the type and the joker mark first, because CanUndoLastMove reads them.
        _moveFinished = s.Table->CardsMover().MoveFinished.Subscribe([this] {
            NoteLastMoveType();
            _isLastMoveJoker = false;
            SetIsUndoAvailable(CanUndoLastMove());
        });
    }
    if (s.Jokers) {
        _jokerCreated = s.Jokers->OnJokerCreated().Subscribe([this] {
            NoteLastMoveType();
            _isLastMoveJoker = true;
            SetIsUndoAvailable(CanUndoLastMove());
        });
    }
    NoteLastMoveType();
    // A joker was put down after the last move: the moves before it stay.
    _isLastMoveJoker = s.Game && s.Game->Moves.empty() && s.Game->Stats.MovesCount > 0;
    // A recorded move alone does not open undo: if false was stored, it stays closed after
    // continuing. The flag is assigned directly, so restoring it neither writes to the store nor
    // raises the event.
    const bool stored = _clickProvider && _clickProvider->GetUndoCanBeClickedForKey(s.SaveKey);
    _isUndoAvailable = CanUndoLastMove() && stored;
}

// Both callbacks capture this, so they must end before the helper does; the destructor relies on
// it.
void UndoHelper::Unsubscribe() {
    _moveFinished.Reset();
    _jokerCreated.Reset();
}

void UndoHelper::SetIsUndoAvailable(bool value) {
    if (value == _isUndoAvailable) return;
    _isUndoAvailable = value;
    if (_clickProvider && _window) _clickProvider->SetUndoCanBeClickedForKey(_window->Services().SaveKey, value);
    CanBeClickedChanged.Raise();
}

bool UndoHelper::IsLastMoveBooster() const {
    return _lastMoveType == Core::MoveType::AcesBooster || _lastMoveType == Core::MoveType::FacesUp;
}

bool UndoHelper::CanUndoLastMove() const {
    return HasMoves() && !IsLastMoveBooster() && !_isLastMoveJoker;
}

void UndoHelper::ShowTooltip() const {
    if (!_window) return;
    const auto* game = _window->Services().Game;
    if (!HasMoves() && !(game && game->Stats.JokersCount > 0)) return;
    // The joker is tested first: after a booster move followed by a joker, the joker's hint is the
    // one shown.
    if (_isLastMoveJoker) {
        _window->ShowHint(HarrowdeckLocalKeys::HintCantUndoMovesBeforeJoker, true);
    } else if (_lastMoveType == Core::MoveType::AcesBooster) {
        _window->ShowHint(HarrowdeckLocalKeys::GameScreenBoosterAcesUndoTooltip, true);
    } else if (_lastMoveType == Core::MoveType::FacesUp) {
        _window->ShowHint(HarrowdeckLocalKeys::GameScreenBoosterFaceUpUndoTooltip, true);
    } else if (_anchor) {
        _window->ShowUndoTooltipAtPosition(_anchor->Position(), HarrowdeckLocalKeys::UndoDescription, false);
    }
}

}  // namespace Harrowdeck::GameScreen
