#pragma once
// Applies moves, raises their game events, counts player moves, records
// every applied move in the game's history and undoes the last saved move by
// rebuilding it from the current piles.

#include <optional>

#include "game/rules/model/game_base.h"
#include "game/rules/model/game_event_type.h"
#include "game/rules/moves/move.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Core {

class CoreGameController;

// The game event of a card move between two pile kinds, and of its undo.
class EventTypeProvider {
public:
    static GameEventType GetEventType(Core::ColumnType source, Core::ColumnType target);
    static GameEventType GetUndoEventType(Core::ColumnType source, Core::ColumnType target, bool scoreApplied);
    static GameEventType GetEventType(const Move& move);
    static GameEventType GetUndoEventType(const Move& move);
};

class MoveExecutor {
public:
    MoveExecutor(GameBase& game, CoreGameController& controller);
    ~MoveExecutor();
    MoveExecutor(const MoveExecutor&) = delete;
    MoveExecutor& operator=(const MoveExecutor&) = delete;

    Quillfern::Core::Event<> OnMovesChanged;
    Quillfern::Core::Event<int> OnMovesCountChanged;

    // Throws std::out_of_range for a move type it cannot apply, before anything changes.
    void ApplyMove(Move& move);
    // Undoes a move that GetUndoMove returned; throws std::out_of_range for a type it cannot undo.
    void ApplyUndo(Move& move);
    // The last saved move rebuilt from the piles, removed from the history; nothing
    // when the history is empty or the last entry cannot be rebuilt (it then stays).
    std::optional<Move> GetUndoMove();
    [[nodiscard]] SerializedMove GetSerializedMove(const Move& move) const;
    // Throws std::invalid_argument for an unknown pile id and std::out_of_range for
    // a type that cannot be rebuilt.
    [[nodiscard]] Move GetMoveFromSerialized(const SerializedMove& saved) const;
    [[nodiscard]] std::vector<Card*> GetMoveCards(const SerializedMove& saved, ICardsColumn* source,
                                                  ICardsColumn* target) const;
    void ClearMoves();
    void IncrementMovesCount();
    void Dispose();

private:
    int Invoke(GameEventType type);
    void MoveCards(Move& move);
    void UndoCardMove(Move& move);
    void Distribute(Move& move);
    void UndoDistribute(Move& move);
    void Record(Move& move);
    void InsertScore(const Move& move, int entriesAdded);
    [[nodiscard]] int CountScoreEntries(const SerializedMove& saved) const;

    GameBase& _game;
    CoreGameController& _coreGameController;
    Quillfern::Core::Subscription _gameMovesToken;
};

}  // namespace Harrowdeck::Core
