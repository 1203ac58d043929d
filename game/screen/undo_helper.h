#pragma once
// UndoHelper: whether the undo button of the in-app bar may be pressed, and
// why not. Undo is open after a card move; it closes after an undo, after a
// booster move (aces, faces up) and after a joker was put on the table (the
// moves before a joker cannot be taken back). The permission is kept per
// saved game with the undo flag (UndoClickProvider).

#include <memory>

#include "game/rules/moves/move.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"

namespace Engine::UI {
class RectTransform;
}

namespace Harrowdeck::GameScreen {

class GameScreenVc;
class UndoClickProvider;

class UndoHelper {
public:
    UndoHelper();
    ~UndoHelper();
    UndoHelper(const UndoHelper&) = delete;
    UndoHelper& operator=(const UndoHelper&) = delete;

    // Raised when IsUndoAvailable changes.
    Quillfern::Core::Event<> CanBeClickedChanged;

    // Follows the window's game, table and joker provider; the tooltip points at `anchor`.
    void Subscribe(GameScreenVc& window, Engine::UI::RectTransform* anchor);
    void Unsubscribe();

    [[nodiscard]] bool IsUndoAvailable() const { return _isUndoAvailable; }
    // A change is stored for the game's save key and raises CanBeClickedChanged.
    void SetIsUndoAvailable(bool value);
    // A recorded move that is neither a booster move nor hidden behind a joker.
    [[nodiscard]] bool CanUndoLastMove() const;
    [[nodiscard]] bool IsLastMoveBooster() const;
    // Explains a refused press: the joker or booster caption, else the undo bubble.
    void ShowTooltip() const;

private:
    void NoteLastMoveType();
    [[nodiscard]] bool HasMoves() const;

    GameScreenVc* _window = nullptr;
    Engine::UI::RectTransform* _anchor = nullptr;
    std::unique_ptr<UndoClickProvider> _clickProvider;
    bool _isUndoAvailable = false;
    bool _isLastMoveJoker = false;
    Core::MoveType _lastMoveType = Core::MoveType::Move;
    Quillfern::Core::Subscription _moveFinished, _jokerCreated;
};

}  // namespace Harrowdeck::GameScreen
