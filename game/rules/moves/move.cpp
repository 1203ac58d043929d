/*
 * Turns move types and whole moves into readable text, which the executor puts into its exception
 * messages, and compares the piles of two moves by id.
 */
#include "game/rules/moves/move.h"

#include "game/rules/model/cards_column.h"

namespace Harrowdeck::Core {

const char* ToString(MoveType type) {
    switch (type) {
        case MoveType::Move:
            return "Move";
        case MoveType::Open:
            return "Open";
        case MoveType::TurnBack:
            return "TurnBack";
        case MoveType::Distribute:
            return "Distribute";
        case MoveType::AutoMove:
            return "AutoMove";
        case MoveType::WasteReposition:
            return "WasteReposition";
        case MoveType::HintMove:
            return "HintMove";
        case MoveType::SwapBack:
            return "SwapBack";
        case MoveType::AcesBooster:
            return "AcesBooster";
        case MoveType::FacesUp:
            return "FacesUp";
        case MoveType::AutoMoveToFoundation:
            return "AutoMoveToFoundation";
        case MoveType::Undefined:
            return "Undefined";
    }
    // Reached when the value matches no enumerator, which can happen because
    // SerializedMove::MoveType casts a stored integer without checking it.
    return "Undefined";
}

std::string Move::ToString() const {
    // A missing pile prints as -1, so the text can still be built for a move that was rejected for
    // lacking a source or a target.
    return "cards count = " + std::to_string(_cards.size()) +
           ", source id = " + std::to_string(_source != nullptr ? _source->Id() : -1) +
           ", target id = " + std::to_string(Target != nullptr ? Target->Id() : -1) +
           ", moveType = " + Core::ToString(_moveType);
}

// A null pile on either side gives false, so two moves that both lack the pile do not match.
bool MoveExtension::IsSourceTargetForOtherMove(const Move& a, const Move& b) {
    return a.Source() != nullptr && b.Target != nullptr && a.Source()->Id() == b.Target->Id();
}

bool MoveExtension::IsTargetTargetForOtherMove(const Move& a, const Move& b) {
    return a.Target != nullptr && b.Target != nullptr && a.Target->Id() == b.Target->Id();
}

}  // namespace Harrowdeck::Core
