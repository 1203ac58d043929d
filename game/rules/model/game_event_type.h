#pragma once
// The game events the rules engine raises and scoring prices. The codes are
// the keys of the score values in the scoring configuration: stable data.

#include <cstdint>

namespace Harrowdeck::Core::Enums {

enum class GameEventType : std::int32_t {
    None = 0,
    StartGame = 10,
    LoadGame = 11,
    FlipTableauCard = 20,
    UnlockTableauCard = 30,
    FaceUpOpenTableauCard = 40,
    AdditionScore = 50,
    MoveFromFoundationToTableau = 60,
    MoveFromTableauToFoundation = 70,
    MoveFromTableauToTableau = 80,
    MoveFromWasteToFoundation = 90,
    MoveFromWasteToTableau = 100,
    MoveFromTableauToTableauStack = 110,
    MoveAceBoosterToFoundation = 200,
    Undo = 1010,
    UndoFlipTableauCard = 1020,
    UndoUnlockTableauCard = 1030,
    Hint = 1040,
    RecycleWaste = 1050,
    RecycleWasteDraw1 = 1051,
    RecycleWasteDraw3 = 1053,
    ReduceAmount = 1060,
    UndoMoveFromFoundationToTableau = 1160,
    UndoMoveFromTableauToFoundation = 1170,
    UndoMoveFromTableauToTableau = 1180,
    UndoMoveFromWasteToFoundation = 1190,
    UndoMoveFromWasteToTableau = 1200,
    UndoMoveFromTableauToTableauStack = 1210,
    UndoRecycleWaste = 1250,
    UndoRecycleWasteDraw1 = 1251,
    UndoRecycleWasteDraw3 = 1253,
};

}  // namespace Harrowdeck::Core::Enums

namespace Harrowdeck::Scripts::Extensions {

struct GameEventTypeExtensions {
    // Events whose points are remembered for a later undo.
    static bool IsPlayerMove(Core::Enums::GameEventType type);
    // Events that take back the last remembered points.
    static bool IsUndoMove(Core::Enums::GameEventType type);
};

}  // namespace Harrowdeck::Scripts::Extensions

namespace Harrowdeck::Core {
using Enums::GameEventType;
using Scripts::Extensions::GameEventTypeExtensions;
}  // namespace Harrowdeck::Core
