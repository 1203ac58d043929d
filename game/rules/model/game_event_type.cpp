/*
 * Sorts game events into two sets that do not overlap, for the scoring memory. Each event in the
 * first switch has its Undo counterpart in the second, so a new pair belongs in both.
 */
#include "game/rules/model/game_event_type.h"

namespace Harrowdeck::Scripts::Extensions {

using Core::Enums::GameEventType;

bool GameEventTypeExtensions::IsPlayerMove(GameEventType type) {
    // The events are listed because the codes follow no single offset: 20 pairs with 1020, but 60
    // with 1160 and 1050 with 1250.
    switch (type) {
        case GameEventType::FlipTableauCard:
        case GameEventType::UnlockTableauCard:
        case GameEventType::MoveFromFoundationToTableau:
        case GameEventType::MoveFromTableauToFoundation:
        case GameEventType::MoveFromWasteToFoundation:
        case GameEventType::MoveFromWasteToTableau:
        case GameEventType::MoveFromTableauToTableauStack:
        case GameEventType::RecycleWaste:
        case GameEventType::RecycleWasteDraw1:
        case GameEventType::RecycleWasteDraw3:
            return true;
        default:
            return false;
    }
}

bool GameEventTypeExtensions::IsUndoMove(GameEventType type) {
    switch (type) {
        case GameEventType::UndoFlipTableauCard:
        case GameEventType::UndoUnlockTableauCard:
        case GameEventType::UndoMoveFromFoundationToTableau:
        case GameEventType::UndoMoveFromTableauToFoundation:
        case GameEventType::UndoMoveFromWasteToFoundation:
        case GameEventType::UndoMoveFromWasteToTableau:
        case GameEventType::UndoMoveFromTableauToTableauStack:
        case GameEventType::UndoRecycleWaste:
        case GameEventType::UndoRecycleWasteDraw1:
        case GameEventType::UndoRecycleWasteDraw3:
            return true;
        // Plain Undo and UndoMoveFromTableauToTableau land here, so neither takes points back.
        default:
            return false;
    }
}

}  // namespace Harrowdeck::Scripts::Extensions
